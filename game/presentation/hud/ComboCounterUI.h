// The HUD's room-reward combo: the current combo step as a number.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class PlayerRoomRewardController;

class ComboCounterUI : public engine::Component {
public:
    engine::Ref<engine::Text> ComboText;
    engine::Ref<game::PlayerRoomRewardController> PlayerRoomRewardController;  // the player's, when it starts

    void Read(engine::FieldReader& r) override;
    void UpdateText();

protected:
    void Start() override;
};

}  // namespace game
