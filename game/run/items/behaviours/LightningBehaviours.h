// The three lightning tools (fake blasts, drawn at once):
//   Technology_1_Behaviour: a line of five cells, across while `isVar1` is set, else up and down; the
//     alternative use turns it (free) and the cursor shows which way it points.
//   Technology_2_Behaviour: the four arms of two cells around the target, without the target itself.
//   Tech_Zero_Behaviour: the ring of cells two steps from the target.
#pragma once

#include "game/run/items/behaviours/BlastBehaviour.h"

namespace game {

class Technology_1_Behaviour : public LightningBehaviour {
public:
    engine::AssetRef<engine::Sprite> bombSelectTileSprite2;  // the cursor while it points up and down
    engine::Vec3 rotationVar1, rotationVar2;                 // the lightning's rotation each way, degrees
    bool isVar1 = false;

    void Read(engine::FieldReader& r) override;
    void OnAlternativeUse(Args& args) override;

protected:
    std::shared_ptr<Explosion> Blast(const Args& args) const override;
    float LightningRotation() const override { return isVar1 ? rotationVar1.z : rotationVar2.z; }
    engine::Sprite* CursorSprite() const override {
        return isVar1 ? bombSelectTileSprite.Get() : bombSelectTileSprite2.Get();
    }
};

class Technology_2_Behaviour : public LightningBehaviour {
public:
    float anim_speed_dif = 1;  // the pulse's speed factor

    void Read(engine::FieldReader& r) override;

protected:
    std::shared_ptr<Explosion> Blast(const Args& args) const override {
        return AimExplosion(args, 2, Explosion::RangeType::cross);
    }
    float CursorSpeed() const override { return anim_speed_dif; }
};

class Tech_Zero_Behaviour : public LightningBehaviour {
protected:
    std::shared_ptr<Explosion> Blast(const Args& args) const override {
        return AimExplosion(args, 2, Explosion::RangeType::circle);
    }
};

}  // namespace game
