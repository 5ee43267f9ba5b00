// The menu's show: the drifting boards' layers and positions, the intro, the credits roll and the display of
// the items met.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/menu/background/FloatingBoards.h"
#include "game/presentation/menu/background/MainMenuBackgroundController.h"
#include "tests/game/presentation/PresentationWorld.h"
#include "tests/game/presentation/menu/MenuFixture.h"

namespace presentation_tests {
namespace {

using game::MainMenuBackgroundController;

// A background of three layers (told apart by speed) over five spawn positions; a one-room board.
class BackgroundTest : public testing::Test {
protected:
    // Builds the scene from JSON text. The board and floater templates are added first because the
    // scene refers to them by name, and the position objects P0 to P4 stand at x 0, 10, 20, 30 and
    // 40, so x alone tells them apart. The two delays of 1000 keep the controller from spawning
    // during the short tests, which leaves the boards to the tests' own calls.
    BackgroundTest() {
        w.content->AddTemplate("test/Floater", R"({"name": "Floater", "components": [{"type": "FloatInDirection"}]})");
        w.content->AddTemplate("test/Board", R"({"name": "Board", "components": [{"type": "FloatingLevel"}],
            "children": [{"name": "Room", "components": [{"type": "SpriteRenderer", "sortingOrder": 1, "color": "#ffffff"},
                                                        {"type": "Room_GM_TypeHolder"}]}]})");
        std::string spawns, objects;
        for (int i = 0; i < 5; ++i) {
            // The separator goes before every entry but the first, giving "Background/P0",
            // "Background/P1" and so on with no trailing comma, which JSON does not allow.
            spawns += std::string(i ? ", " : "") + "\"Background/P" + std::to_string(i) + "\"";
            objects += std::string(i ? ", " : "") + R"({"name": "P)" + std::to_string(i) + R"(", "position": [)" +
                       std::to_string(10 * i) + ", 0, 0]}";
        }
        // appearValue is a running upper bound, not a share: 0.5, 0.8 and 1.0 give the layers 50,
        // 30 and 20 percent of the draws. The list must therefore stay in rising order.
        w.Scene("Background", R"({"objects": [{"name": "Background", "components": [{"type": "MainMenuBackgroundController",
            "spawnPositions": [)" + spawns + R"(], "startPositions": [], "gmLevels": ["test/Board"], "Floater": "test/Floater",
            "tryToGenDelay": 1000, "delay": 1000, "minPositionsCountToRefresh": 2, "floatingLevels": [
              {"speed": 1, "appearValue": 0.5, "destroyDelay": 2, "color": [0.5, 0.5, 0.5, 0], "orderLayer": 10},
              {"speed": 2, "appearValue": 0.8}, {"speed": 3, "appearValue": 1.0}]}], "children": [)" + objects + "]}]}");
        w.Load("Background");
        w.Frames(1);
        background = w.world->FindObjectOfType<MainMenuBackgroundController>();
    }
    std::vector<game::FloatInDirection*> Floaters() const { return w.world->FindObjectsOfType<game::FloatInDirection>(); }

    PresentationWorld w;
    MainMenuBackgroundController* background = nullptr;
};

TEST_F(BackgroundTest, EachLayerTakesItsShareOfTheSpawnsAndALastLayerBelowOneLeavesSomeOut) {
    // A fixed seed makes the 400 draws the same on each run, so the counts below cannot fail by
    // chance.
    engine::Random::Global().InitState(2024);
    // No frame passes between the spawns, so no board reaches the end of its life before it is
    // counted.
    for (int i = 0; i < 400; ++i) background->TrySpawnLevel();
    std::map<float, int> bySpeed;
    for (auto* f : Floaters()) ++bySpeed[f->speed];
    // 400 draws times 0.5 is 200; the next layers get 400 times 0.3, which is 120, and 400 times
    // 0.2, which is 80.
    EXPECT_NEAR(bySpeed[1], 200, 40) << "the first layer up to 0.5";
    EXPECT_NEAR(bySpeed[2], 120, 35) << "the second from 0.5 to 0.8";
    EXPECT_NEAR(bySpeed[3], 80, 30);

    // The bound belongs to the lower layer: 0.5 still gives the first one and 0.51 the second.
    for (auto [r, speed] : {std::pair{0.0f, 1.0f}, {0.5f, 1.0f}, {0.51f, 2.0f}, {1.0f, 3.0f}})
        EXPECT_EQ(background->LayerFor(r)->speed, speed) << r;
    // Lowers the last bound from 1.0 to 0.9, which leaves the draws above 0.9 without a layer.
    background->floatingLevels.back().appearValue = 0.9f;
    EXPECT_EQ(background->LayerFor(0.95f), nullptr) << "a draw past the last layer spawns nothing";
}

TEST_F(BackgroundTest, PositionsDoNotRepeatUntilFewAreLeftAndBoardsAreDimmedDriftAndEnd) {
    std::set<float> taken;
    for (int i = 0; i < 3; ++i) taken.insert(background->GetSpawnPosition().x);
    EXPECT_EQ(taken.size(), 3u) << "three boards take distinct positions";
    // Each call takes a position out of the list: five less three leaves two.
    EXPECT_EQ(background->tempPositions.size(), 2u);
    background->GetSpawnPosition();  // two left: the list is refilled first
    // Two left meets minPositionsCountToRefresh, so the list goes back to five and this call takes
    // one of them.
    EXPECT_EQ(background->tempPositions.size(), 4u);

    // Names the first layer directly instead of drawing it, so the colour, order, speed and
    // lifetime checked below are known.
    background->SpawnLevel(background->floatingLevels[0]);
    w.Frames(1);
    ASSERT_EQ(Floaters().size(), 1u);
    auto* room = w.world->FindObjectOfType<engine::SpriteRenderer>();
    // The room is white, so the layer's 0.5 gives 1.0 times 0.5.
    EXPECT_FLOAT_EQ(room->color.r, 0.5f);
    // The layer's order is subtracted from the sprite's own: 1 less 10 is -9, which puts the board
    // behind.
    EXPECT_EQ(room->sortingOrder, -9);
    const float startY = room->transform().position().y;
    w.RunFor(1);
    EXPECT_NEAR(room->transform().position().y - startY, 1.0f, 0.05f) << "one unit a second, upwards";
    // Brings the board's age to a little over 2.1 seconds, past the layer's destroyDelay of 2.
    // `room` must not be used after this, as its object is gone.
    w.RunFor(1.1);
    EXPECT_TRUE(Floaters().empty()) << "gone after its layer's delay";
}

// Does not launch in a constructor, because the intro test needs a launch that stops at the intro
// while the credits test wants the menu.
class MenuShowTest : public testing::Test {
protected:
    MenuFixture f;
};

TEST_F(MenuShowTest, TheIntroPlaysItsFramesAndOpensTheMenu) {
    f.Launch(false);
    ASSERT_EQ(f.SceneName(), "Intro");
    // Taken once the intro is already loaded, so the duration measured below leaves out the boot.
    const double start = f.world->time().unscaledTime;
    std::vector<std::string> shown;
    f.driver->RunUntil(
        [&] {
            // Runs again and again while the intro plays. A frame is added only when it differs
            // from the last one noted, so a frame that stays up for many steps gives one entry,
            // and one that came back later would give another.
            for (const char* frame : {"Intro/Frame1", "Intro/Frame2", "Intro/Frame3"})
                if (engine::GameObject* o = f.Find(frame); o && o->activeSelf() && (shown.empty() || shown.back() != frame))
                    shown.push_back(frame);
            return f.SceneName() == "MainMenu";
        },
        60 * 15);
    EXPECT_EQ(shown, (std::vector<std::string>{"Intro/Frame1", "Intro/Frame2", "Intro/Frame3"}));
    EXPECT_EQ(f.SceneName(), "MainMenu");
    // Three frames of 3.2 seconds make 9.6; the tolerance covers the step size and the scene
    // change.
    EXPECT_NEAR(f.world->time().unscaledTime - start, 3 * 3.2, 0.2) << "each frame for its time";
}

TEST_F(MenuShowTest, TheCreditsRollToTheirEndAndTheBackActionOrTheExitEndThemAtOnce) {
    f.Launch();
    f.Click("Menu/Main/Buttons/Credits");
    engine::GameObject* credits = f.Find("Menu/CreditsHolder/Credits");
    ASSERT_NE(credits, nullptr);
    // The credits are opened three times, once for each way they can end: the back action, the
    // exit control and the roll running out. Each time the object must be gone from the scene, not
    // just hidden, since Find() would still return a hidden one.
    f.Press(engine::Key::Escape);
    EXPECT_EQ(f.Find("Menu/CreditsHolder/Credits"), nullptr) << "back ends the credits";
    EXPECT_EQ(f.Screen(), "MainMenu") << "and leaves the menu where it was";

    f.Click("Menu/Main/Buttons/Credits");
    f.Click("Menu/CreditsHolder/Credits/Exit");
    EXPECT_EQ(f.Find("Menu/CreditsHolder/Credits"), nullptr);

    f.Click("Menu/Main/Buttons/Credits");
    // Longer frames let the whole roll pass in fewer steps.
    f.driver->SetFrameDelta(0.1f);
    EXPECT_TRUE(f.driver->RunUntil([&] { return f.Find("Menu/CreditsHolder/Credits") == nullptr; }, 400));
    EXPECT_GT(f.world->time().time, 12) << "the roll takes its time";
}

}  // namespace
}  // namespace presentation_tests
