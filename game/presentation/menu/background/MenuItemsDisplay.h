// The main menu's display of the items the player has met: each item shows only when it is in the pool
// every run starts with or the profile has unlocked it. MainMenuAnimationsController lights them up when
// the menu starts.
#pragma once

#include <vector>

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
    std::vector<engine::Ref<MainMenu_ClickableItem>> items;
    float items_delay = 0.1f, start_delay = 0.5f;  // designer data of the staged showing
    engine::Ref<game::PlaySound> playSound;

    void Read(engine::FieldReader& r) override;

protected:
    void Start() override;
};

}  // namespace game
