// The lightning tools.
#include "game/run/items/behaviours/LightningBehaviours.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// Supplies the settings of the lightning tools and the turning of the line tool. isVar1 is the one
// piece of state: the blast's direction, the cursor sprite and the lightning's rotation all read
// it, so they stay in step.
void Technology_1_Behaviour::Read(engine::FieldReader& r) {
    LightningBehaviour::Read(r);
    r.Field("bombSelectTileSprite2", bombSelectTileSprite2);
    r.Field("rotationVar1", rotationVar1);
    r.Field("rotationVar2", rotationVar2);
    r.Field("isVar1", isVar1);
}

std::shared_ptr<Explosion> Technology_1_Behaviour::Blast(const Args& args) const {
    return AimExplosion(args, 2, isVar1 ? Explosion::RangeType::line_h : Explosion::RangeType::line_v);
}

void Technology_1_Behaviour::OnAlternativeUse(Args& args) {
    // The flip has to precede the cursor refresh, which picks its sprite by isVar1. No charge is
    // touched here.
    isVar1 = !isVar1;
    OnTilePosChnaged(args);
    ItemUsed_Alt.Invoke();
}

void Technology_2_Behaviour::Read(engine::FieldReader& r) {
    LightningBehaviour::Read(r);
    r.Field("anim_speed_dif", anim_speed_dif);
}

ENGINE_COMPONENT(Technology_1_Behaviour);
ENGINE_COMPONENT(Technology_2_Behaviour);
ENGINE_COMPONENT(Tech_Zero_Behaviour);

}  // namespace game
