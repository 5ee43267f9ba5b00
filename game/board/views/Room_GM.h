// A room view: the object drawn for one room of the board, at the centre of the room's anchor cell. It has a
// base (the floor, tinted with the room's colour), an icon of the room's kind and an animator that plays its
// entry, its hover highlight ("IsSelected") and the shake of an explosion ("Explosion").
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Room_GM : public engine::Component {
public:
    // A base the view may take at random, with its weight.
    class RoomBaseHolder {
    public:
        engine::AssetRef<engine::Sprite> sprite;
        int weight = 1;
        void Read(engine::FieldReader& r);
    };

    engine::Vec2Int position;                          // the anchor cell the view was drawn for
    engine::Ref<engine::SpriteRenderer> baseRenderer;  // own object's when not set
    engine::Ref<engine::SpriteRenderer> iconRenderer;
    engine::Ref<engine::Animator> animator;  // own object's, taken when created; may be absent
    engine::Vec3 defaultIconPos;             // the icon's local position when created
    std::vector<RoomBaseHolder> bases;
    engine::AssetRef<engine::Sprite> default_base;
    int sumOfWeights = 0;  // the total of the bases' weights

    void Read(engine::FieldReader& r) override;

    void SetColor_Base(engine::Color color);
    engine::Color GetColor_Base() const;
    // Shows the icon and puts the default base back.
    void SetIcon(engine::Sprite* icon);
    // Sets the base sprite when the sprite is not null.
    void SetBase(engine::Sprite* sprite);
    // A base drawn by weight from the engine's global generator; the default base when none is reached.
    void SetBase_Random();
    // The hover highlight: the animator's flag "IsSelected".
    void OnSelect(float iconIncreace);
    void OnDeselect(float iconIncreace);

protected:
    // Takes its parts and, unless the old room sprites are asked for, a random base.
    void Awake() override;
    void TakeParts();
};

}  // namespace game
