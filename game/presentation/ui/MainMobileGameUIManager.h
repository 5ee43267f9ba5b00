// The scene's window manager: the place under which windows are created. Windows are not stacked or
// tracked; each one closes itself. It shows the popup of every achievement unlocked while it is there:
// `achievementPopup` (a GameUI_AnievementPopup template) under `gameplayAchievementHolder`. It opens the
// revive window (`reviveWindow`) for the player's hearts when the last one is gone; a scene without that
// template declines the revive at once. The wallet's counters register with it, so that windows can show,
// hide and find them by currency.
//
//   auto* shop = MainMobileGameUIManager::InstantiateWindow<ShopWindow>(*shopTemplate);   // null: no manager
//   MainMobileGameUIManager::HideCurencyCounter(MainCurencyController::CurencyType::money);
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/meta/wallet/MainCurencyController.h"
#include "game/run/player/ReviveHandOff.h"

namespace game {

class Achievment;
class CurencyUICounter;

class MainMobileGameUIManager : public engine::Component, public IReviveWindow {
public:
    // The scene's manager: the first one wins, a later one removes its own object.
    static inline MainMobileGameUIManager* Instance = nullptr;

    engine::Ref<engine::GameObject> holder;  // the parent of created windows; own object when not set
    engine::TemplateRef achievementPopup;    // none: no popups
    engine::Ref<engine::GameObject> gameplayAchievementHolder;  // the popups' parent; `holder` when not set
    engine::TemplateRef reviveWindow;  // a ReviveWindowController; none: a revive is declined at once
    std::vector<engine::Ref<CurencyUICounter>> curencyUICounters;  // registered counters, in order

    void Read(engine::FieldReader& r) override;

    // A new window from the template under the holder; null when there is no manager.
    static engine::GameObject* InstantiateWindow(const engine::Template& window);
    template <class T>
    static T* InstantiateWindow(const engine::Template& window) {
        engine::GameObject* o = InstantiateWindow(window);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // A new window under a parent of the caller's choice; null when there is no manager.
    template <class T>
    static T* InstantiateWindow(const engine::Template& window, engine::GameObject* parent) {
        engine::GameObject* o = Instance ? Instance->Create(window, parent) : nullptr;
        return o ? o->GetComponent<T>() : nullptr;
    }

    // The currencies of the registered counters that are shown, in list order (none without a manager).
    static std::vector<MainCurencyController::CurencyType> GetActiveCyrencyWindowTypes();
    // Hide or show the first registered counter of the currency; nothing without a manager.
    static void HideCurencyCounter(MainCurencyController::CurencyType type);
    static void ShowCurencyCounter(MainCurencyController::CurencyType type);
    // The first registered counter of the currency, or null.
    static CurencyUICounter* GetCurencyCounter(MainCurencyController::CurencyType type);

    // The player's hearts ran out: the revive window opens under the holder.
    void OpenReviveWindow() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowAchievementPopup(const Achievment& achievement);
    engine::GameObject* Create(const engine::Template& window, engine::GameObject* parent);
    bool duplicate_ = false;
};

}  // namespace game
