// Timed routines and the frame clock: waits in game and real time, frame phases, stopping, fixed steps.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using engine::Routine;

namespace {

// Routines and frame callbacks write into one trace on the host component, and the tests read the
// order of its entries to tell when each wait ended. The fixture drives a world by hand in frames
// of 0.1 s unless a test sets another length, so every wait can be worked out in whole frames.
// Starting a routine runs it up to its first wait; after that it moves on only while the driver
// steps, and it ends early when its handle or its owner stops it.
class Host : public engine::Component {
public:
    std::vector<std::string> trace;
    int fixed = 0;

    Routine GameSeconds(float s) {
        co_await engine::WaitForSeconds{s};
        trace.push_back("game");
    }
    Routine RealSeconds(float s) {
        co_await engine::WaitForSecondsRealtime{s};
        trace.push_back("real");
    }
    Routine Phases() {
        trace.push_back("begin");
        co_await engine::EndOfFrame{};
        trace.push_back("end-of-frame");
        co_await engine::NextFrame{};
        trace.push_back("next-frame");
        co_await engine::NextFixedStep{};
        trace.push_back("fixed");
    }
    Routine Child() {
        co_await engine::NextFrame{};
        trace.push_back("child");
    }
    Routine Parent() {
        co_await Child();
        trace.push_back("parent");
    }
    struct Guard {
        std::vector<std::string>* t;
        ~Guard() { t->push_back("released"); }
    };
    Routine Forever() {
        // The loop never ends by itself, so g is destroyed only with the coroutine's frame: a
        // "released" entry proves the frame is gone. The Host's trace must still be alive at that
        // moment.
        Guard g{&trace};
        for (;;) co_await engine::NextFrame{};
    }

protected:
    void Update() override { trace.push_back("update"); }
    void LateUpdate() override { trace.push_back("late"); }
    void FixedUpdate() override { ++fixed; }
};

class RoutineTest : public ::testing::Test {
protected:
    // The order of these members matters: the world is built on content and the driver on the
    // world, and they are torn down in reverse.
    engine::Content content{"."};
    engine::World world{content};
    engine::HeadlessDriver driver{world, 0.1f};
    Host* host = world.CreateObject("host")->AddComponent<Host>();
    long Count(const std::string& what) { return std::count(host->trace.begin(), host->trace.end(), what); }
};

TEST_F(RoutineTest, GameTimeWaitsFreezeWhilePausedAndRealTimeWaitsDoNot) {
    world.time().timeScale = 0;
    host->StartCoroutine(host->GameSeconds(0.25f));
    host->StartCoroutine(host->RealSeconds(0.25f));
    driver.Frames(10);
    EXPECT_EQ(Count("game"), 0);
    EXPECT_EQ(Count("real"), 1);
    world.time().timeScale = 1;
    // Two frames give 0.2 s of game time, short of 0.25; the third gives 0.3. The ten paused
    // frames must therefore have added nothing.
    driver.Frames(2);
    EXPECT_EQ(Count("game"), 0);
    driver.Frames(1);
    EXPECT_EQ(Count("game"), 1);
}

TEST_F(RoutineTest, WaitsResumeInTheirFramePhases) {
    driver.Step();
    host->trace.clear();
    host->StartCoroutine(host->Phases());
    EXPECT_EQ(host->trace, (std::vector<std::string>{"begin"}));  // runs at once to its first wait
    driver.Step();
    // The end-of-frame wait ends after this frame's update and late update; the next-frame wait then
    // resumes after the following frame's update, before its late update.
    EXPECT_EQ(host->trace, (std::vector<std::string>{"begin", "update", "late", "end-of-frame"}));
    host->trace.clear();
    driver.Step();
    ASSERT_GE(host->trace.size(), 3u);
    // The trace of this frame is update, next-frame, late, so index 1 lies between the two
    // callbacks.
    EXPECT_EQ(host->trace[1], "next-frame");
    EXPECT_EQ(Count("fixed"), 0);
    driver.Step();  // fixed steps run before update in each frame
    EXPECT_EQ(Count("fixed"), 1);
    // The frame ends with fixed, update, late. It holds several fixed steps, yet the routine
    // resumes in only one of them.
    EXPECT_EQ(host->trace[host->trace.size() - 3], "fixed");
}

TEST_F(RoutineTest, AParentWaitsForItsChildRoutine) {
    host->StartCoroutine(host->Parent());
    driver.Step();
    EXPECT_EQ(Count("child"), 1);
    EXPECT_EQ(Count("parent"), 1);
    auto child = std::find(host->trace.begin(), host->trace.end(), "child");
    // The parent goes on as soon as the child ends, within the same frame; a frame's delay would
    // put "late" between the two entries.
    EXPECT_EQ(*(child + 1), "parent");
}

TEST_F(RoutineTest, RoutinesStopWithTheirOwner) {
    auto h1 = host->StartCoroutine(host->Forever());
    driver.Frames(2);
    EXPECT_TRUE(h1.IsRunning());
    host->SetEnabled(false);
    EXPECT_FALSE(h1.IsRunning());
    EXPECT_EQ(Count("released"), 1);
    host->SetEnabled(true);

    auto h2 = host->StartCoroutine(host->Forever());
    host->gameObject().SetActive(false);
    EXPECT_FALSE(h2.IsRunning());
    host->gameObject().SetActive(true);

    auto h3 = host->StartCoroutine(host->Forever());
    // Disabling and deactivating must stop a routine at once, but destruction is checked only
    // after a step.
    world.Destroy(&host->gameObject());
    driver.Step();
    EXPECT_FALSE(h3.IsRunning());
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, EveryRoutineOfAnOwnerStopsTogether) {
    const std::pair<const char*, std::function<void(Host&)>> ways[] = {
        {"disable", [](Host& h) { h.SetEnabled(false); }},
        {"deactivate", [](Host& h) { h.gameObject().SetActive(false); }},
        {"stop all", [](Host& h) { h.StopAllCoroutines(); }},
    };
    for (const auto& [name, stop] : ways) {
        SCOPED_TRACE(name);
        // Undoes what the previous way left behind, since a routine cannot start on an inactive
        // owner. Clearing the trace makes the count of three belong to this pass alone.
        host->SetEnabled(true);
        host->gameObject().SetActive(true);
        host->trace.clear();
        std::vector<engine::RoutineHandle> handles;
        for (int i = 0; i < 3; ++i) handles.push_back(host->StartCoroutine(host->Forever()));
        driver.Step();
        stop(*host);
        for (auto& h : handles) EXPECT_FALSE(h.IsRunning());
        EXPECT_EQ(Count("released"), 3);
        EXPECT_EQ(world.routines().RunningCount(), 0u);
    }
}

TEST_F(RoutineTest, StartingOnAnInactiveOwnerIsRefused) {
    host->gameObject().SetActive(false);
    engine::LogCapture log;
    auto h = host->StartCoroutine(host->Forever());
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(RoutineTest, StoppingAHandleDestroysTheRoutinesFrame) {
    auto h = host->StartCoroutine(host->Forever());
    h.Stop();
    // No step has run yet: the guard was built when the routine started, and Stop itself must
    // destroy it.
    EXPECT_EQ(Count("released"), 1);
    driver.Step();
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, FixedStepsAverageOnePerFixedDeltaWithoutUnboundedCatchUp) {
    driver.SetFrameDelta(0.05f);
    driver.Frames(100);  // 5 s of frames
    // Frames of 0.05 s with fixed steps of 0.02 s give 2.5 steps each, so 100 frames give 250; the
    // tolerance of one allows for a remainder carried over.
    EXPECT_NEAR(host->fixed, 250, 1);
    const int before = host->fixed;
    driver.Step(1.0f);  // one long frame: the catch-up is capped
    // Without a cap, one second would take 50 steps.
    const int caught = host->fixed - before;
    EXPECT_GT(caught, 0);
    EXPECT_LE(caught, 17);
}

TEST_F(RoutineTest, TimeScaleScalesDeltaButNotUnscaledDelta) {
    world.time().timeScale = 0.5f;
    driver.Step(0.1f);
    EXPECT_FLOAT_EQ(world.time().deltaTime, 0.05f);
    EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, 0.1f);
    EXPECT_EQ(world.time().frameCount, 1);
}

}  // namespace
