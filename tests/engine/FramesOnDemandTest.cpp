// Frames on demand: a still scene reaches the backend once, any change of what it shows (or a redraw or a
// screenshot asked for) draws again, the world tells a driver how long it may wait for input, and a frame
// redrawn only where it changed has the pixels of one drawn whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ads/ScriptedAdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlOffscreenRenderer.h"
#include "engine/services/ScriptedGameServices.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/PresentationFixture.h"

namespace engine_tests {
namespace {

// 320 x 320 pixels, 32 pixels per unit: a red sprite, a rotated green one and a text over them.
const char* kScene = R"({"objects": [
  {"name": "Camera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#000000"}]},
  {"name": "Red", "position": [-2, 2, 0], "components": [{"type": "SpriteRenderer", "sprite": "sprites/Red"}]},
  {"name": "Green", "position": [2, -2, 0], "rotation": 30,
   "components": [{"type": "SpriteRenderer", "sprite": "sprites/Green"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [320, 320]}], "children": [
    {"name": "Label", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
       "position": [100, 120], "size": [200, 40]},
      {"type": "Text", "text": "3 left", "fontSize": 24}]}]}
]})";

class FramesOnDemandTest : public ::testing::Test {
protected:
    PresentationFixture f;
    long Drawn() const { return f.present->render->framesDrawn(); }
    engine::Transform& Moved(const char* path) { return f.Find(path)->transform(); }
    // The scene past its first frame's change, with the scripted game services and ads installed.
    void LoadStillWithServices() {
        f.Load(kScene);
        f.Step(2);
        f.driver->RunFor(0.3);
        engine::InstallGameServices(*f.world, services);
        engine::InstallAds(*f.world, ads);
    }
    std::shared_ptr<engine::ScriptedGameServices> services = std::make_shared<engine::ScriptedGameServices>();
    std::shared_ptr<engine::ScriptedAdNetwork> ads = std::make_shared<engine::ScriptedAdNetwork>();
};

TEST_F(FramesOnDemandTest, AStillSceneIsDrawnOnceAndEveryVisibleChangeDrawsAFrame) {
    f.Load(kScene);
    f.Step();
    ASSERT_EQ(Drawn(), 1);
    f.Step(30);
    EXPECT_EQ(Drawn(), 1) << "nothing changed";

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a move", [&] { Moved("Red").localPosition.x += 0.5f; }},
        {"a scale", [&] { Moved("Green").localScale = {2, 2, 1}; }},
        {"a colour", [&] { f.Find("Red")->GetComponent<engine::SpriteRenderer>()->color = {1, 1, 0, 1}; }},
        {"a text", [&] { f.Find("Canvas/Label")->GetComponent<engine::Text>()->SetText("2 left"); }},
        {"an object hidden", [&] { f.Find("Green")->SetActive(false); }},
        {"the camera moved", [&] { Moved("Camera").localPosition.y += 1; }},
        {"the screen resized", [&] { f.present->headlessScreen->SetResolution(400, 300, false); }},
    };
    for (const auto& [what, change] : changes) {
        const long before = Drawn();
        change();
        f.Step();
        EXPECT_EQ(Drawn(), before + 1) << what;
        f.Step(10);
        EXPECT_EQ(Drawn(), before + 1) << what << " is drawn once";
    }
}

TEST_F(FramesOnDemandTest, ARedrawOrAScreenshotAskedForDrawsAnUnchangedFrame) {
    f.Load(kScene);
    f.Step(3);
    f.world->RequestRedraw();  // as a window event does
    f.Step();
    EXPECT_EQ(Drawn(), 2);
    f.present->render->RequestScreenshot(f.folder.path() / "shot.png");
    f.Step();
    EXPECT_EQ(Drawn(), 3);
    f.Step(5);
    EXPECT_EQ(Drawn(), 3);
}

// Hosts the routines of a test.
class Host : public engine::Component {};

TEST_F(FramesOnDemandTest, TheWorldTellsHowLongADriverMayWaitForInput) {
    f.folder.Write("assets/anim/Pop.json", R"({"type": "AnimatorController", "id": "anim/Pop",
        "triggers": [{"name": "Pop", "kind": "shake", "amount": 0.1, "duration": 0.5}]})");
    f.Load(kScene);
    engine::World& world = *f.world;
    f.Step(2);
    f.driver->RunFor(0.3);  // the first frame's change is past
    EXPECT_EQ(world.SecondsUntilNextFrame(), std::numeric_limits<double>::infinity()) << "a still scene";

    // A visible change asks for frames a moment longer, in case more follow.
    Moved("Red").localPosition.x += 1;
    f.Step();
    EXPECT_EQ(world.SecondsUntilNextFrame(), 0);
    f.driver->RunFor(0.2);
    EXPECT_EQ(world.SecondsUntilNextFrame(), 0);
    f.driver->RunFor(0.1);
    EXPECT_GT(world.SecondsUntilNextFrame(), 1e9);

    // Timed routines wake the world on time, in real seconds: game seconds pass at the time scale.
    auto* host = f.Find("Red")->AddComponent<Host>();
    world.time().timeScale = 0.5f;
    host->StartCoroutine([]() -> engine::Routine { co_await engine::WaitForSeconds{2}; }());
    host->StartCoroutine([]() -> engine::Routine { co_await engine::WaitForSecondsRealtime{3}; }());
    f.Step();
    EXPECT_NEAR(world.SecondsUntilNextFrame(), 3 - 1.0 / 60, 1e-3) << "the real-time wait comes first";
    world.time().timeScale = 1;
    EXPECT_NEAR(world.SecondsUntilNextFrame(), 2 - 0.5 / 60, 1e-3) << "at full speed the game wait does";
    world.time().timeScale = 0;
    EXPECT_NEAR(world.SecondsUntilNextFrame(), 3 - 1.0 / 60, 1e-3) << "paused, game seconds never come";
    world.time().timeScale = 1;
    host->StopAllCoroutines();
    world.RequestFrameIn(0.25);  // a timer of the game's own
    EXPECT_NEAR(world.SecondsUntilNextFrame(), 0.25, 1e-9);
    f.Step();

    // Whatever moves or is read every frame keeps frames coming until it ends.
    auto* animator = f.Find("Green")->AddComponent<engine::Animator>();
    animator->controller.Set(f.content->assets().Get<engine::AnimatorController>("anim/Pop"));
    struct Busy {
        const char* what;
        std::function<void()> start, stop;
    } busy[] = {
        {"an animation", [&] { animator->SetTrigger("Pop"); }, [&] { f.driver->RunFor(0.6); }},
        {"a routine of every frame",
         [&] {
             host->StartCoroutine([]() -> engine::Routine {
                 for (;;) co_await engine::NextFrame{};
             }());
         },
         [&] { host->StopAllCoroutines(); }},
        {"a key held", [&] { f.present->scripted->KeyDown(engine::Key::R); },
         [&] { f.present->scripted->KeyUp(engine::Key::R); }},
    };
    for (const Busy& b : busy) {
        b.start();
        f.Step(2);
        EXPECT_EQ(world.SecondsUntilNextFrame(), 0) << b.what;
        b.stop();
        f.driver->RunFor(0.3);  // input and a change keep frames coming a moment longer
        EXPECT_GT(world.SecondsUntilNextFrame(), 1e9) << b.what << " has ended";
    }
}

// Shows a letter of its line at once and one more every tenth of a second, from its Update, asking for no
// frame.
class Typist : public engine::Component {
public:
    engine::Text* text = nullptr;
    std::string line;
    void Update() override {
        for (since_ += time().deltaTime; since_ >= 0.1f && shown_ < line.size(); since_ -= 0.1f)
            text->SetText(line.substr(0, ++shown_));
    }

private:
    float since_ = 0.1f;
    size_t shown_ = 0;
};

// Hides its object once shown for two seconds, counted in its Update; asks for a frame at that time.
class TimedHide : public engine::Component {
public:
    void Update() override {
        shownFor_ += time().unscaledDeltaTime;
        if (shownFor_ >= 2) gameObject().SetActive(false);
        else world().RequestFrameIn(2 - shownFor_);
    }

private:
    double shownFor_ = 0;
};

TEST_F(FramesOnDemandTest, AWindowRestsOnAStillSceneAndShowsWhatChangesByItselfOrOnTime) {
    f.Load(kScene);
    f.Step(2);
    f.driver->RunFor(0.3);  // the first frame's change is past
    const long still = Drawn();
    EXPECT_LE(f.driver->RunAsWindow(10), 31) << "a still scene wakes only to keep the clock";
    EXPECT_EQ(Drawn(), still);

    auto* typist = f.Find("Canvas/Label")->AddComponent<Typist>();
    typist->text = f.Find("Canvas/Label")->GetComponent<engine::Text>();
    typist->line = "a line typed slowly";  // 19 letters: 1.9 s
    EXPECT_GE(f.driver->RunAsWindow(2), 110) << "frames come at the frame rate while letters appear";
    EXPECT_EQ(typist->text->text(), typist->line);
    f.driver->RunAsWindow(1);
    EXPECT_LE(f.driver->RunAsWindow(10), 31) << "the typed line stands still";

    f.Find("Green")->AddComponent<TimedHide>();
    f.driver->RunAsWindow(1.9);
    EXPECT_TRUE(f.Find("Green")->activeSelf());
    const long beforeHide = Drawn();
    EXPECT_LE(f.driver->RunAsWindow(0.1 + 1.0 / 60), 3) << "the window waits for the timer";
    EXPECT_FALSE(f.Find("Green")->activeSelf()) << "the timer ends on time";
    EXPECT_EQ(Drawn(), beforeHide + 1);
}

// Calls its function in its first Update, as the game asks a service during a frame.
class Asker : public engine::Component {
public:
    std::function<void()> ask;
    void Update() override {
        if (ask) std::exchange(ask, nullptr)();
    }
};

TEST_F(FramesOnDemandTest, AServiceAnswerStillToComeAsksForTheFrameThatBringsIt) {
    LoadStillWithServices();
    bool answered = false;
    const std::pair<const char*, std::function<void()>> asks[] = {
        {"a sign-in", [&] { services->Authenticate([&](engine::SignInStatus) { answered = true; }); }},
        {"the ads' start", [&] { ads->Init("key", [&](bool, const std::string&) { answered = true; }); }},
    };
    for (const auto& [what, ask] : asks) {
        answered = false;
        f.Find("Red")->AddComponent<Asker>()->ask = ask;
        f.Step();  // the asker starts and asks
        ASSERT_FALSE(answered) << what;
        EXPECT_EQ(f.world->SecondsUntilNextFrame(), 0) << what;
        f.Step();
        EXPECT_TRUE(answered) << what;
        f.driver->RunFor(0.3);
        EXPECT_GT(f.world->SecondsUntilNextFrame(), 1e9) << what << " has been answered";
    }
}

TEST_F(FramesOnDemandTest, AnAnswerAskedForInsideAnAnswerComesOnTheFrameAfterIt) {
    LoadStillWithServices();
    engine::InstallGameServices(*f.world, services);  // installed again: still one system, answering once
    std::vector<std::string> heard;
    services->Authenticate([&](engine::SignInStatus) {
        heard.push_back("signed in");
        services->ReportScore(5, "board", [&](bool) { heard.push_back("reported"); });
    });
    ads->Init("key", [&](bool, const std::string&) { heard.push_back("ads started"); });
    f.Step();
    std::vector<std::string> first = heard;
    std::ranges::sort(first);  // the two services answer in the order of their systems
    EXPECT_EQ(first, (std::vector<std::string>{"ads started", "signed in"}));
    EXPECT_EQ(f.world->SecondsUntilNextFrame(), 0) << "the report is still to come";
    f.Step();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard.back(), "reported");
}

TEST(FramesOnDemandPixelsTest, AFrameRedrawnWhereItChangedHasThePixelsOfOneDrawnWhole) {
    // One world draws the scene, then moves the red sprite and turns the green one: the off-screen surface
    // keeps its last frame, so only the changed area is drawn again. The other draws the changed scene whole.
    auto change = [](PresentationFixture& f) {
        f.Find("Red")->transform().localPosition = {-1.5f, 1.25f, 0};
        f.Find("Green")->transform().localRotation = 75;
        f.Find("Canvas/Label")->GetComponent<engine::Text>()->SetText("2 left");
    };
    PresentationFixture partial, whole;
    auto partialOut = std::make_shared<engine::SdlOffscreenRenderer>(engine::Vec2Int{320, 320});
    auto wholeOut = std::make_shared<engine::SdlOffscreenRenderer>(engine::Vec2Int{320, 320});
    partial.Load(kScene, partialOut);
    partial.Step();
    change(partial);
    partial.Step();
    whole.Load(kScene, wholeOut);
    change(whole);
    whole.Step();
    int differing = 0;
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 320; ++x)
            if (!(partialOut->Pixel(x, y) == wholeOut->Pixel(x, y))) ++differing;
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace engine_tests
