// The error room's view: a room view whose base and icon keep changing, one change every
// `iconUpdateDelaySeconds`. The changes are cosmetic and draw from the engine's global generator, so how
// long a level is played never changes the levels that follow it (daily and weekly runs must give every
// player the same levels).
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/graphics/Sprite.h"
#include "game/board/views/Room_GM.h"

namespace game {

class ErrorRoom_GM : public Room_GM {
public:
    std::vector<engine::AssetRef<engine::Sprite>> possibleSprites;  // for the base
    std::vector<engine::AssetRef<engine::Sprite>> possibleIcons;    // for the icon
    float iconUpdateDelaySeconds = 0.1f;
    float curentDelay = 0;

    void Read(engine::FieldReader& r) override;

protected:
    void Update() override;
};

}  // namespace game
