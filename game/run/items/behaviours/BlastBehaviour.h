// The base of the blasting items (the bombs and the three lightning tools): usable on any cell of the board,
// with an animated cursor sprite while usable (and, unless said, charged), and the dig test of the cursor
// tile replaced by "on the board" while selected. A subclass gives the blast and what follows it.
#pragma once

#include "engine/core/Assets.h"
#include "engine/graphics/Sprite.h"
#include "game/run/items/behaviours/BoardBehaviour.h"

namespace game {

class BlastBehaviour : public BoardBehaviour {
public:
    engine::AssetRef<engine::Sprite> bombSelectTileSprite;
    float anim_dif_mult = 1;
    float anim_speed_mult = 1;

    void Read(engine::FieldReader& r) override;

    bool CanUse(Args& args) override { return IsInMapRange(args); }
    void OnSelected(Args& args) override;
    void OnDeselected(Args& args) override;
    void OnTilePosChnaged(Args& args) override;

protected:
    // Whether the cursor sprite also asks for a charge left.
    virtual bool CursorNeedsCharge() const { return true; }
    // The cursor sprite while usable, and the pulse's speed factor.
    virtual engine::Sprite* CursorSprite() const { return bombSelectTileSprite.Get(); }
    virtual float CursorSpeed() const { return anim_speed_mult; }
};

// The lightning tools: a fake blast (drawn at once, no visual) and a lightning object on the cell for a
// while.
class LightningBehaviour : public BlastBehaviour {
public:
    engine::TemplateRef lightningObject;
    float destroyLightningTime = 0.5f;

    void Read(engine::FieldReader& r) override;
    void OnUse(Args& args) override;

protected:
    virtual std::shared_ptr<Explosion> Blast(const Args& args) const = 0;
    virtual float LightningRotation() const { return 0; }
};

}  // namespace game
