// The transition screen: the strip built from a campaign, the fades with their three events, skips at every
// point of a transition, a new transition over a running one, and the background border.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/presentation/ui/BackgroundBorderController.h"
#include "game/presentation/windows/ScreenTransitionController.h"
#include "game/presentation/windows/TransitionRoom.h"
#include "tests/game/run/ProgressionFixture.h"

namespace run_tests {
namespace {

using game::ScreenTransitionController;

class ScreenTransitionTest : public ::testing::Test, public ProgressionFixture {
protected:
    void SetUp() override {
        Play();
        FinishTransition();  // the first step's transition
        Screen().FadeInStarted.Add([this] { Note("in started"); });
        Screen().FadeInEnded.Add([this] { Note("opaque"); });
        Screen().FadeOutEnded.Add([this] { Note("out ended"); });
    }
    void Note(const std::string& what) {
        char at[16];
        std::snprintf(at, sizeof at, "%.2f", game.world->time().time - start);
        events.push_back(what + " " + at);
    }
    // Runs frames of 1/60 s until the time since the fade started.
    void RunTo(double seconds) {
        game.driver->RunUntil([&] { return game.world->time().time - start >= seconds - 1e-6; });
    }
    void Fade() {
        start = game.world->time().time;
        Screen().StartFadeIn(1, "Next");
    }

    double start = 0;
    std::vector<std::string> events;
};

TEST_F(ScreenTransitionTest, TheStripHasARoomPerStepButTheLastThenTheBossRoom) {
    const std::vector<game::TransitionRoom*> rooms = Screen().StripRooms();
    // Steps 0 and 1 take rooms from the strip's table (step 1 has none); step 2 is the last.
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0]->room->color, (engine::Color{1, 0, 0, 1})) << "the colour of step 0's level";
    EXPECT_EQ(rooms[1]->room->color, (engine::Color{1, 1, 1, 1})) << "the boss room is not tinted";
    EXPECT_EQ(Screen().youAreHere->parent(), &rooms[0]->gameObject()) << "the first step's marker";
}

TEST_F(ScreenTransitionTest, SkipsNeverLoseTheEndOfTheFadeIn) {
    struct Case {
        double skipAt;  // seconds into the transition; < 0: no skip
        std::vector<std::string> expected;
    };
    // Fade-in 0.25 s, 0.5 s opaque, fade-out 0.25 s (and a frame or two between the parts).
    const Case cases[] = {
        {-1, {"in started 0.00", "opaque 0.25", "out ended 1.02"}},
        {0.1, {"in started 0.00", "opaque 0.25", "out ended 0.52"}},   // during the fade-in: no wait
        {0.5, {"in started 0.00", "opaque 0.25", "out ended 0.78"}},   // while opaque: the fade-out begins
        {0.9, {"in started 0.00", "opaque 0.25", "out ended 1.02"}},   // during the fade-out: nothing
        {1.5, {"in started 0.00", "opaque 0.25", "out ended 1.02"}}};  // after the end: nothing
    for (const Case& c : cases) {
        events.clear();
        Fade();
        if (c.skipAt >= 0) {
            RunTo(c.skipAt);
            Screen().CancelFadeOut();
        }
        RunTo(1.6);
        EXPECT_EQ(events, c.expected) << "skip at " << c.skipAt;
        EXPECT_FALSE(Screen().CanvasGroup->gameObject().activeSelf());
    }
}

TEST_F(ScreenTransitionTest, ANewTransitionOverARunningOneReplacesIt) {
    Fade();
    RunTo(0.5);  // opaque
    Screen().StartFadeIn(2, "Other");
    RunTo(3);
    // The second fade goes on from the full opacity; the first one ends no more.
    EXPECT_EQ(events, (std::vector<std::string>{"in started 0.00", "opaque 0.25", "in started 0.50",
                                                "opaque 0.52", "out ended 1.28"}));
    EXPECT_EQ(Screen().levelNameText->text(), "Other");
}

TEST(BackgroundBorderTest, TheDefaultBorderShowsUntilAnotherReplacesIt) {
    engine::Content content(".");
    content.AddTemplate("test/Plain", R"({"name": "Plain"})");
    content.AddTemplate("test/Dark", R"({"name": "Dark", "components": [{"type": "BackgroundBorderObject",
        "darkness": "Shade"}], "children": [{"name": "Shade"}]})");
    engine::World world(content);
    engine::HeadlessDriver driver(world);
    auto* border = world.CreateObject("Border")->AddComponent<game::BackgroundBorderController>();
    border->default_prefab = content.FindTemplate("test/Plain");
    driver.Step();
    ASSERT_TRUE(border->curentBorder);
    engine::Ref<engine::GameObject> plain = border->curentBorder;
    border->TrySetDarkBackgorund(true);  // no darkness: nothing changes

    game::BackgroundBorderController::SetNewBorder(content.FindTemplate("test/Plain"));
    EXPECT_EQ(border->curentBorder, plain) << "the border shown stays";
    game::BackgroundBorderController::SetNewBorder(content.FindTemplate("test/Dark"));
    driver.Step();
    EXPECT_FALSE(plain) << "replaced";
    engine::GameObject* shade = border->curentBorder->FindChild("Shade");
    ASSERT_NE(shade, nullptr);
    EXPECT_FALSE(shade->activeSelf()) << "a border starts light";
    border->TrySetDarkBackgorund(true);
    EXPECT_TRUE(shade->activeSelf());
    world.Shutdown();
}

}  // namespace
}  // namespace run_tests
