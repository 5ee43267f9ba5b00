// The level countdown timer: made from a template when a timed level starts, it counts from the moment the
// level has been drawn, shows its time on the HUD's game layer and costs the player one heart when the time
// is up. It may restart on every player action. All timers hold while `isWorkingGlobal` is cleared (dialogs
// and the revive window clear it); the gameplay option that turns timers off keeps every timer from starting.
// The timer's object goes with the end of its level.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"

namespace game {

class BossRush_Timer : public engine::Component {
public:
    struct TimerDamagingArgs {
        bool dealDamage = true;
    };

    static inline bool isWorkingGlobal = true;

    engine::TemplateRef timerText_prefab;
    engine::Ref<engine::GameObject> timerText;  // made on the first start
    // The text key of what the timer shows when its time is up and it has cost a heart, in two lines of half
    // the time's size (its text object's animator, when it has one, pulses then too); empty: the time left,
    // 0, stays shown.
    std::string timeUpText;
    engine::Event<> OnTimerEnd;
    engine::Event<TimerDamagingArgs&> BeforePlayerDamage;
    float targetTime = 0;      // seconds
    float curentTime = 0;      // seconds counted since the last start
    bool isDecending = false;  // the text shows the time left
    bool isWorking = false;
    engine::Color NormalColor{1, 1, 1, 1}, DangerColor{1, 0.3f, 0.3f, 1}, GoldenColor{1, 0.85f, 0.3f, 1};
    float DangerValue = 10;  // seconds
    float goldenPersentage = 0.95f;
    bool resetOnAction = false;

    void Read(engine::FieldReader& r) override;

    // Sets the limit and hooks the timer to the level: it starts when the level has been drawn and goes when
    // the level ends.
    void SetUp(float seconds);
    void StartTImer();
    void StopTimer() { isWorking = false; }
    void ResumeTimer() { isWorking = true; }
    void DeleteTimer();
    void DestroyThis();

    static void StopAllTimer() { isWorkingGlobal = false; }
    static void StartAllTimer() { isWorkingGlobal = true; }
    static bool IsWorking() { return isWorkingGlobal; }

    // The text of a time: rounded to two decimals (half to even), in its shortest form (7.5, 10, 3.25).
    static std::string FormatTime(float seconds);

protected:
    void Update() override;
    void OnDestroy() override { DeleteTimer(); }

private:
    void OnPlayerAction();
    void TimerEnd();
    void UpdateText();
    void ShowTimeUp();

    engine::Ref<engine::Text> text_;  // the text under timerText, found when timerText is made
    int timeFontSize_ = 0;            // the text's own size, for the time
};

}  // namespace game
