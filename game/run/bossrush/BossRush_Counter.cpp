// The boss rush's label.
#include "game/run/bossrush/BossRush_Counter.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/run/bossrush/BossRushController.h"

namespace game {

// Keeps the label hidden from Awake until a rush hands itself over through SetUp, then redraws it
// from the rush's own counters whenever a board is finished.
void BossRush_Counter::Read(engine::FieldReader& r) {
    r.Field("text", text);
}

void BossRush_Counter::Awake() {
    if (!text) text = GetComponentInChildren<engine::Text>(true);
    gameObject().SetActive(false);
}

void BossRush_Counter::SetUp(BossRushController& controller) {
    bossRushController = &controller;
    // Both listeners are added with this component as their owner, and the label itself keeps no
    // count.
    controller.anyLevelFinished.Add(*this, [this] { UpdateText(); });
    controller.OnComplete.Add(*this, [this] { StartCoroutine(CompleteCo()); });
    gameObject().SetActive(true);
    UpdateText();
}

void BossRush_Counter::UpdateText() {
    const BossRushController* controller = bossRushController.Get();
    if (!controller || !text) return;
    text->SetText(std::to_string(controller->completedLevels) + "/" + std::to_string(controller->maxLevels));
}

engine::Routine BossRush_Counter::CompleteCo() {
    // Waits in real time, so a slowed or paused game clock does not hold the finished label on
    // screen.
    co_await engine::WaitForSecondsRealtime{1};
    gameObject().SetActive(false);
}

ENGINE_COMPONENT(BossRush_Counter);

}  // namespace game
