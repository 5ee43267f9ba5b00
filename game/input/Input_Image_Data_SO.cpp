// Input-hint sprites by control type.
#include "game/input/Input_Image_Data_SO.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// Picks the hint sprite for a control type by a linear search over the loaded holders.
void Input_Image_Data_SO::InputImageHolder::Read(engine::FieldReader& r) {
    r.Field("controlType", controlType);
    r.Field("Sprite", Sprite);
}

void Input_Image_Data_SO::Read(engine::FieldReader& r) {
    r.Field("holders", holders);
    r.Field("failSprite", failSprite);
}

bool Input_Image_Data_SO::HasType(InputManager_SO::ControlType type) const {
    for (const auto& h : holders)
        if (h.controlType == type) return true;
    return false;
}

engine::Sprite* Input_Image_Data_SO::TryGetSprite(InputManager_SO::ControlType type) const {
    // A matching holder ends the search whatever its sprite reference holds, so failSprite serves
    // only types that have no holder.
    for (const auto& h : holders)
        if (h.controlType == type) return h.Sprite.Get();
    return failSprite.Get();
}

ENGINE_ASSET(Input_Image_Data_SO);

}  // namespace game
