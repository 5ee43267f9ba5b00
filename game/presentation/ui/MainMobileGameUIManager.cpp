// The window manager.
#include "game/presentation/ui/MainMobileGameUIManager.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/core/GameObject.h"
#include "game/meta/achievements/AchievementBuses.h"
#include "game/presentation/ui/CurrencyWidgets.h"
#include "game/presentation/ui/GameUI_AnievementPopup.h"

namespace game {

// Creates windows and popups for the scene and finds its currency counters for other code. The
// static calls go through Instance, which OnEnable sets and OnDisable clears, so without an
// enabled manager they do nothing or return null or an empty list. Awake turns duplicates away and
// connects the achievement bus to the popup. Counters enter and leave curencyUICounters by
// themselves, and the lookups take the list as it stands.
void MainMobileGameUIManager::Read(engine::FieldReader& r) {
    r.Field("holder", holder);
    r.Field("achievementPopup", achievementPopup);
    r.Field("gameplayAchievementHolder", gameplayAchievementHolder);
    r.Field("reviveWindow", reviveWindow);
}

void MainMobileGameUIManager::Awake() {
    if (Instance && Instance != this) {
        // Remembered for OnEnable: should it still run on this object after the first manager has
        // cleared Instance, the duplicate cannot take its place.
        duplicate_ = true;
        world().Destroy(&gameObject());
        return;
    }
    // Reached only past the duplicate check, so one achievement does not bring up a second popup
    // from a duplicate.
    AchievementBuses::ShowPopup.Add(*this, [this](Achievment& a) { ShowAchievementPopup(a); });
}

void MainMobileGameUIManager::ShowAchievementPopup(const Achievment& achievement) {
    // The bus is joined in Awake but Instance is held only while enabled, so a manager that is not
    // the current one ignores the unlock.
    if (Instance != this || !achievementPopup) return;
    engine::GameObject* parent = gameplayAchievementHolder ? gameplayAchievementHolder.Get()
                                 : holder                  ? holder.Get()
                                                           : &gameObject();
    if (auto* popup = world().Instantiate<GameUI_AnievementPopup>(*achievementPopup, parent))
        popup->SetUp(achievement);
}

void MainMobileGameUIManager::OnEnable() {
    if (!duplicate_ && !Instance) Instance = this;
}

void MainMobileGameUIManager::OnDisable() {
    if (Instance == this) Instance = nullptr;
}

engine::GameObject* MainMobileGameUIManager::InstantiateWindow(const engine::Template& window) {
    if (!Instance) return nullptr;
    return Instance->Create(window, Instance->holder ? Instance->holder.Get() : &Instance->gameObject());
}

void MainMobileGameUIManager::OpenReviveWindow() {
    // The decline event stands in for the window whenever none comes up, whether the template or
    // the manager is absent. The template is tested first because the call dereferences it.
    if (!reviveWindow || !InstantiateWindow(*reviveWindow)) ReviveHandOff::OnReviveDeclined.Invoke();
}

std::vector<MainCurencyController::CurencyType> MainMobileGameUIManager::GetActiveCyrencyWindowTypes() {
    std::vector<MainCurencyController::CurencyType> types;
    // Reads the same object state that HideCurencyCounter and ShowCurencyCounter change, so a
    // window can save this list, hide counters and restore them later.
    if (Instance)
        for (const auto& counter : Instance->curencyUICounters)
            if (counter && counter->gameObject().activeSelf()) types.push_back(counter->type);
    return types;
}

CurencyUICounter* MainMobileGameUIManager::GetCurencyCounter(MainCurencyController::CurencyType type) {
    // Hidden counters are matched as well; if they were passed over, ShowCurencyCounter could
    // never bring one back.
    if (Instance)
        for (const auto& counter : Instance->curencyUICounters)
            if (counter && counter->type == type) return counter.Get();
    return nullptr;
}

void MainMobileGameUIManager::HideCurencyCounter(MainCurencyController::CurencyType type) {
    if (CurencyUICounter* counter = GetCurencyCounter(type)) counter->gameObject().SetActive(false);
}

void MainMobileGameUIManager::ShowCurencyCounter(MainCurencyController::CurencyType type) {
    if (CurencyUICounter* counter = GetCurencyCounter(type)) counter->gameObject().SetActive(true);
}

// Not static, because world() needs a component; the static creators reach it through Instance.
engine::GameObject* MainMobileGameUIManager::Create(const engine::Template& window,
                                                    engine::GameObject* parent) {
    return world().Instantiate(window, parent);
}

ENGINE_COMPONENT(MainMobileGameUIManager);

}  // namespace game
