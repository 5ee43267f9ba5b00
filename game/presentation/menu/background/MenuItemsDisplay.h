// The main menu's display of the items the player has met: each item shows only when it is in the pool
// every run starts with or the profile has unlocked it. MainMenuAnimationsController lights them up when
// the menu starts and moves the menu's animated parts aside ("MoveRight") and back ("Return").
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game {

class ItemHolder_SO;
class UnlockControllerData_SO;
class PlaySound;

class MainMenu_ClickableItem : public engine::Component {
public:
    engine::TemplateRef item;
    engine::AssetRef<game::UnlockControllerData_SO> UnlockControllerData_SO;  // the unlocked-item registry
    engine::AssetRef<ItemHolder_SO> curentPool;

    void Read(engine::FieldReader& r) override;
    // Shows the item when the player has met it; true when shown.
    bool Activate();

protected:
    void Awake() override;

private:
    bool IsUnlocked() const;
};

class MainMenuAnimationsController : public engine::Component {
public:
    std::vector<engine::Ref<engine::Animator>> animators;
    std::vector<engine::Ref<MainMenu_ClickableItem>> items;
    float items_delay = 0.1f, start_delay = 0.5f;  // designer data of the staged showing
    engine::Ref<game::PlaySound> playSound;
    bool soundPlayed = false;

    void Read(engine::FieldReader& r) override;
    void Move_Anim();
    void Return_Anim();

protected:
    void Start() override;

private:
    void Trigger(const char* name);
};

}  // namespace game
