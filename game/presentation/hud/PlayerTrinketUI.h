// The HUD's trinket tile: the trinket's picture, shown while the player holds one; tapping it uses the
// trinket.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class PlayerTrinketController;

class PlayerTrinketUI : public engine::Component {
public:
    engine::Ref<game::PlayerTrinketController> PlayerTrinketController;  // the player's, when it starts
    engine::Ref<engine::Image> item;
    engine::Ref<engine::GameObject> holder;  // shown while a trinket is held
    engine::Ref<engine::Button> button;      // own object's when not set

    void Read(engine::FieldReader& r) override;
    void UpdateUI();

protected:
    void Start() override;
};

}  // namespace game
