// The countdown timer: set-up, counting, the heart it costs, and its text.
#include "game/run/level/BossRush_Timer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/LevelBuses.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/foundation/options/GamePlayOptions.h"
#include "game/run/player/IGameHud.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerHPController.h"

namespace game {

void BossRush_Timer::Read(engine::FieldReader& r) {
    r.Required("timerText_prefab", timerText_prefab);
    r.Field("timeUpText", timeUpText);
    r.Field("isDecending", isDecending);
    r.Field("NormalColor", NormalColor);
    r.Field("DangerColor", DangerColor);
    r.Field("GoldenColor", GoldenColor);
    r.Field("DangerValue", DangerValue);
    r.Field("goldenPersentage", goldenPersentage);
    r.Field("resetOnAction", resetOnAction);
}

// Nothing counts yet after this call: the drawn board starts the timer through StartTImer.
void BossRush_Timer::SetUp(float seconds) {
    targetTime = seconds;
    curentTime = 0;
    if (MainGameLevelMapController* main = MainGameLevelMapController::Instance) {
        if (main->LevelMapRenderer)
            main->LevelMapRenderer->onRenderEnded.Add(*this, [this] { StartTImer(); });
        main->onLevelOver.Add(*this, [this] { DestroyThis(); });
        main->onDefeat.Add(*this, [this] { DestroyThis(); });
    }
    // The flag is looked at only here, so it must be set before SetUp; changing it later neither
    // adds nor removes the hook.
    if (resetOnAction) LevelBuses::ActionPerformed.Add(*this, [this] { OnPlayerAction(); });
}

void BossRush_Timer::StartTImer() {
    // With the option on, `isWorking` stays false and the text is never made, so Update returns at
    // once. A player action comes through here too and cannot start the timer either.
    if (GamePlayOptions::data.stopTimers) {
        isWorkingGlobal = true;
        isWorking = false;
        return;
    }
    if (timerText) {  // again: the text's own animation restarts
        timerText->SetActive(false);
        timerText->SetActive(true);
    }
    isWorking = true;
    curentTime = 0;
    // The text is made once and reused by later starts. Its font size is read now, before
    // ShowTimeUp can halve it, so that UpdateText can restore it.
    if (!timerText && timerText_prefab) {
        timerText = world().Instantiate(*timerText_prefab, IGameHud::GameLayer(world()));
        if (timerText) text_ = timerText->GetComponentInChildren<engine::Text>(true);
        if (text_) timeFontSize_ = text_->fontSize;
    }
    UpdateText();
}

// A full restart, not a resume: with a limit of 10 s and 7 s counted, the player has 10 s again.
// It also revives a timer that has already run out.
void BossRush_Timer::OnPlayerAction() {
    isWorking = false;
    StartTImer();
}

void BossRush_Timer::Update() {
    // Both flags must be set: one belongs to this timer, the other to all timers. `curentTime` is
    // kept while either is cleared, so counting goes on from where it stopped.
    if (!isWorking || !isWorkingGlobal) return;
    world().RequestFrame();  // the time shown changes
    curentTime += time().deltaTime;
    UpdateText();
    if (curentTime >= targetTime) TimerEnd();  // after the text: what time up shows stays
}

void BossRush_Timer::TimerEnd() {
    // Cleared first, so the next Update does not charge another heart, and before the events, so a
    // listener that starts the timer again is not undone.
    isWorking = false;
    TimerDamagingArgs args;
    // Listeners get `args` by reference and can clear `dealDamage`. Then no heart is requested and
    // the time-up text is not shown, but OnTimerEnd is still raised.
    BeforePlayerDamage.Invoke(args);
    if (args.dealDamage && Player::instance && Player::instance->playerHPController) {
        PlayerHPController::HpEventArgs damage(1, &gameObject());
        Player::instance->playerHPController->RequestTakeDamage(damage);
        ShowTimeUp();
    }
    OnTimerEnd.Invoke();
}

// The player sees why a heart went: the timer says so until the next move starts it again.
void BossRush_Timer::ShowTimeUp() {
    engine::Text* text = text_.Get();
    if (!text || timeUpText.empty()) return;
    text->color = DangerColor;
    // Integer half of the time's size, at least 1: 48 gives 24, and 1 gives 1 instead of 0.
    text->fontSize = std::max(1, timeFontSize_ / 2);
    text->SetText(MainLocalizationController::GetString(timeUpText));
    if (auto* pulse = timerText ? timerText->GetComponentInChildren<engine::Animator>(true) : nullptr)
        pulse->SetTrigger("Activate");
}

void BossRush_Timer::UpdateText() {
    engine::Text* text = text_.Get();
    if (!text) return;
    float shown = curentTime;
    engine::Color color = NormalColor;
    if (isDecending) {
        // The last frame's step can overshoot the limit: time left reads 0, never a negative time.
        shown = std::max(0.0f, targetTime - curentTime);
        // With a limit of 60 s and 0.95, the text is golden from 60 down to 57 s left, normal down
        // to 10, then in the danger colour. Golden is tested first, so a 5 s limit still opens
        // golden although it lies below `DangerValue`.
        if (shown >= targetTime * goldenPersentage)
            color = GoldenColor;
        else if (shown < DangerValue)
            color = DangerColor;
    } else if (curentTime > DangerValue) {
        // Counting up, `DangerValue` is compared with the time passed, and there is no golden
        // phase.
        color = DangerColor;
    }
    text->color = color;
    // Undoes the halved size of the time-up text when the timer runs again; 0 means no size was
    // read.
    if (timeFontSize_ > 0) text->fontSize = timeFontSize_;
    text->SetText(FormatTime(shown));
}

std::string BossRush_Timer::FormatTime(float seconds) {
    // Exact halves go to the even digit: 0.125 becomes 0.12 and 0.375 becomes 0.38.
    const double rounded = std::nearbyint(static_cast<double>(seconds) * 100.0) / 100.0;  // half to even
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
    std::string text = buffer;
    // Two decimals are always printed, so the trimming stops at the point at the latest and 10.00
    // becomes "10", not "1". A tiny negative such as -0.001 ends as "-0", which is returned as
    // "0".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

// The text sits under the HUD's layer, not under this object, so it has to be destroyed
// separately; OnDestroy calls this.
void BossRush_Timer::DeleteTimer() {
    if (timerText) world().Destroy(timerText.Get());
    timerText.Reset();
    text_.Reset();
}

void BossRush_Timer::DestroyThis() {
    world().Destroy(&gameObject());
}

ENGINE_COMPONENT(BossRush_Timer);

}  // namespace game
