// The level countdown timer: its text and colours, the heart it costs when the time is up, a restart on every
// action, the hold of all timers, the gameplay option that turns timers off, and the end of its level.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/board/hub/LevelBuses.h"
#include "game/foundation/options/GamePlayOptions.h"
#include "game/run/level/BossRush_Timer.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "tests/game/run/RunFixture.h"

namespace run_tests {
namespace {

using game::BossRush_Timer;

// The cases sit on the rounding edges. 0.125 and 0.375 are exact in binary, so two decimals meet a
// true tie and the even digit wins: "0.12" but "0.38". 59.999 carries over to "60", and trailing
// zeros and the point are dropped.
TEST(BossRush_TimerTest, TheTextShowsTheTimeRoundedInItsShortestForm) {
    const std::pair<float, const char*> cases[] = {{7.5f, "7.5"},    {10, "10"},       {3.25f, "3.25"},
                                                   {0.125f, "0.12"}, {0.375f, "0.38"}, {59.999f, "60"},
                                                   {0, "0"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(BossRush_Timer::FormatTime(seconds), text) << seconds;
}

class TimerTest : public ::testing::Test, public RunFixture {
protected:
    // The prefab is set here, before a test calls Start, because the timer's text is made from it.
    // The listener counts endings in ends, so a test can tell one ending from none or from two.
    void SetUp() override {
        content.AddTemplate("test/TimerText", R"({"name": "TimerText", "components": [{"type": "Text"}]})");
        world->CreateObject("HUD Layer")->AddComponent<engine::Canvas>();
        timer = world->CreateObject("Timer")->AddComponent<BossRush_Timer>();
        timer->timerText_prefab = content.FindTemplate("test/TimerText");
        timer->OnTimerEnd.Add([this] { ++ends; });
    }
    // The option and the hold of all timers are static and outlive this test's world. Without the
    // reset, a test that set either would leave the timers of later tests standing still.
    void TearDown() override {
        game::GamePlayOptions::data.stopTimers = false;
        BossRush_Timer::StartAllTimer();
    }
    // Sets the timer up and draws the level, which starts it.
    void Start(float seconds) {
        // The length is given before the level is drawn. The end of the drawing is announced by
        // hand, and the text exists by the time Start returns.
        timer->SetUp(seconds);
        SetUpLevel(Map({"a.b", "sOa"}));
        renderer->onRenderEnded.Invoke();
    }
    // Null as long as the timer has made no text, which is what the test with timers turned off
    // looks for.
    engine::Text* Text() {
        return timer->timerText ? timer->timerText->GetComponent<engine::Text>() : nullptr;
    }

    BossRush_Timer* timer = nullptr;
    int ends = 0;
};

TEST_F(TimerTest, ACountdownTurnsFromGoldenToNormalToDangerAndCostsAHeartAtZero) {
    timer->isDecending = true;
    timer->DangerValue = 10;
    Start(60);
    StepSeconds(2);  // 58 left: still above 57
    ASSERT_NE(Text(), nullptr);
    EXPECT_EQ(Text()->color, timer->GoldenColor);
    StepSeconds(2);
    EXPECT_EQ(Text()->color, timer->NormalColor);
    // 2 + 2 + 46.5 seconds are 50.5 of the 60, so 9.5 are left, just under the DangerValue of 10,
    // and no heart has gone yet.
    StepSeconds(46.5);  // 9.5 left
    EXPECT_EQ(Text()->color, timer->DangerColor);
    EXPECT_EQ(Hearts(), "rr");
    // This runs half a second past zero: one heart turns empty, the end is announced once and the
    // text stops at "0" rather than showing a negative time.
    StepSeconds(10);
    EXPECT_EQ(Hearts(), "re");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timer->isWorking);
    EXPECT_EQ(Text()->text(), "0") << "the time left never reads below zero";
    StepSeconds(5);
    EXPECT_EQ(Hearts(), "re") << "the time is up once";
}

TEST_F(TimerTest, AnActionRestartsTheCountWhenTheTimerResetsOnAction) {
    timer->resetOnAction = true;
    Start(10);
    StepSeconds(9.9);
    game::LevelBuses::ActionPerformed.Invoke();
    // Two stretches of 9.9 seconds make 19.8, well past the limit of 10, so no ending here proves
    // that the action set the count back to the start. The last 0.2 brings the second count to
    // 10.1.
    StepSeconds(9.9);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(Hearts(), "rr");
    StepSeconds(0.2);
    EXPECT_EQ(ends, 1);
}

// The player sees why the heart went: the timer says so, smaller so that it fits, until the next move.
TEST_F(TimerTest, WhenTheTimeIsUpAndCostsAHeartItSaysSoUntilTheNextMove) {
    world->CreateObject("Texts")->AddComponent<game::MainLocalizationController>();
    Step();
    game::MainLocalizationController::TryAddToHash({"Timer_TimeUp", "Time is up!"});
    // The timer is given the key, not the words; what it shows is the text registered for that key
    // with the localization controller.
    timer->timeUpText = "Timer_TimeUp";
    timer->resetOnAction = true;
    timer->isDecending = true;
    Start(3);
    ASSERT_NE(Text(), nullptr);
    // Taken while the count is shown, so that it serves both checks: the message must be smaller
    // than this, and the count must come back at exactly this size.
    const int size = Text()->fontSize;
    StepSeconds(3.1);
    EXPECT_EQ(Hearts(), "re");
    EXPECT_EQ(Text()->text(), "Time is up!");
    EXPECT_EQ(Text()->color, timer->DangerColor);
    EXPECT_LT(Text()->fontSize, size);
    StepSeconds(2);
    EXPECT_EQ(Text()->text(), "Time is up!") << "until the next move";
    // No step follows before the text is read, so the timer has to put back the count and the font
    // size while it handles the action, not on its next update.
    game::LevelBuses::ActionPerformed.Invoke();
    EXPECT_EQ(Text()->text(), "3") << "the count again";
    EXPECT_EQ(Text()->fontSize, size);
}

TEST_F(TimerTest, HeldTimersStandStillAndAClearedDamageKeepsTheHearts) {
    // The listener gets the arguments by reference, and clearing dealDamage spares only the heart:
    // OnTimerEnd is still raised, as the count of 1 below shows.
    timer->BeforePlayerDamage.Add([](BossRush_Timer::TimerDamagingArgs& args) { args.dealDamage = false; });
    Start(5);
    StepSeconds(1);
    BossRush_Timer::StopAllTimer();  // a dialog opens
    // The exact comparison of floats is meant: a held timer adds nothing at all. The ten held
    // seconds are not made up later either, so the end comes at 1 + 4.1 = 5.1 counted seconds,
    // just past the 5.
    const float held = timer->curentTime;
    StepSeconds(10);
    EXPECT_EQ(timer->curentTime, held);
    BossRush_Timer::StartAllTimer();
    StepSeconds(4.1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Hearts(), "rr");
}

TEST_F(TimerTest, ItsChangingTextDrawsEveryFrameAndAHeldTimerLetsTheScreenRest) {
    content.AddTemplate("test/ShownTimerText", R"({"name": "TimerText", "components": [
        {"type": "RectTransform", "size": [200, 50]}, {"type": "Text"}]})");
    // The fixture's own template has no RectTransform; this one gives the text an area on the
    // screen, so that its changes cause drawing. It has to replace the other before Start.
    timer->timerText_prefab = content.FindTemplate("test/ShownTimerText");
    Start(30);
    StepSeconds(0.5);  // the rooms have appeared
    const engine::RenderSystem& render = *present->render;
    long drawn = render.framesDrawn();
    Step(10);
    EXPECT_EQ(render.framesDrawn(), drawn + 10) << "the time shown changes every frame";
    EXPECT_EQ(world->SecondsUntilNextFrame(), 0);

    BossRush_Timer::StopAllTimer();
    // Two steps let the last change reach the screen before the frames are counted; after that,
    // thirty steps must draw nothing.
    Step(2);
    drawn = render.framesDrawn();
    Step(30);
    EXPECT_EQ(render.framesDrawn(), drawn) << "a held timer shows the same time";
    EXPECT_GT(world->SecondsUntilNextFrame(), 0.1) << "a driver may wait for input";
    BossRush_Timer::StartAllTimer();
    Step();
    EXPECT_EQ(render.framesDrawn(), drawn + 1);
}

TEST_F(TimerTest, WithTimersTurnedOffALevelPlaysWithoutTextOrDamage) {
    game::GamePlayOptions::data.stopTimers = true;
    Start(1);
    // Three seconds are three times the limit, so a timer that counted at all would have ended and
    // cost a heart.
    StepSeconds(3);
    EXPECT_EQ(Text(), nullptr);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(Hearts(), "rr");
}

TEST_F(TimerTest, TheTimerGoesWithItsLevel) {
    Start(30);
    ASSERT_NE(Text(), nullptr);
    // These references turn false when their objects are destroyed, while the fixture's plain
    // timer pointer does not. After the step below that pointer must not be used; TearDown calls
    // only static functions.
    engine::Ref<engine::GameObject> text = timer->timerText;
    engine::Ref<BossRush_Timer> ref = timer;
    hub->onLevelOver.Invoke();
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(text);
}

}  // namespace
}  // namespace run_tests
