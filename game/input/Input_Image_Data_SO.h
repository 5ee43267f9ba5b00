// The input-hint sprites of one hint: a sprite per control type, and the sprite shown when none matches.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/graphics/Sprite.h"
#include "game/input/InputManager_SO.h"

namespace game {

class Input_Image_Data_SO : public engine::DataAsset {
public:
    struct InputImageHolder {
        InputManager_SO::ControlType controlType = InputManager_SO::ControlType::keyboardMouse;
        engine::AssetRef<engine::Sprite> Sprite;
        void Read(engine::FieldReader& r);
    };
    std::vector<InputImageHolder> holders;
    engine::AssetRef<engine::Sprite> failSprite;

    void Read(engine::FieldReader& r) override;

    bool HasType(InputManager_SO::ControlType type) const;
    // The first holder's sprite for the type, else `failSprite`.
    engine::Sprite* TryGetSprite(InputManager_SO::ControlType type) const;
};

}  // namespace game
