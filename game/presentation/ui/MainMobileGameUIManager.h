// The scene's window manager: the place under which windows are created. Windows are not stacked or
// tracked; each one closes itself. It shows the popup of every achievement unlocked while it is there:
// `achievementPopup` (a GameUI_AnievementPopup template) under `gameplayAchievementHolder`.
//
//   auto* shop = MainMobileGameUIManager::InstantiateWindow<ShopWindow>(*shopTemplate);   // null: no manager
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game {

class Achievment;

class MainMobileGameUIManager : public engine::Component {
public:
    // The scene's manager: the first one wins, a later one removes its own object.
    static inline MainMobileGameUIManager* Instance = nullptr;

    engine::Ref<engine::GameObject> holder;  // the parent of created windows; own object when not set
    engine::TemplateRef achievementPopup;    // none: no popups
    engine::Ref<engine::GameObject> gameplayAchievementHolder;  // the popups' parent; `holder` when not set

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
