// A room view: the object drawn for one room of the board, at the centre of the room's anchor cell.
//
// Minimal for now: the anchor cell it was drawn for and its two sprite renderers. The board renderer's
// owner completes it (icon, colour, random bases, selection animation).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Room_GM : public engine::Component {
public:
    engine::Vec2Int position;  // the anchor cell the view was drawn for
    engine::Ref<engine::SpriteRenderer> baseRenderer;
    engine::Ref<engine::SpriteRenderer> iconRenderer;

    void Read(engine::FieldReader& r) override;

    // Sets the base sprite when the sprite is not null.
    void SetBase(engine::Sprite* sprite);
    void SetIcon(engine::Sprite* sprite);
};

}  // namespace game
