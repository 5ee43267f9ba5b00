// The cursor tile's pulse.
#include "game/board/views/SelecTileAnim.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace game {

void SelecTileAnim::Read(engine::FieldReader& r) {
    r.Field("dif", dif);
    r.Field("dif_mult", dif_mult);
    r.Field("start", start);
    r.Field("speed", speed);
    r.Field("speed_mult", speed_mult);
}

float SelecTileAnim::Lerp_Func(double gameTime) const {
    // The whole seconds are removed in double, before the cast, so the pulse stays smooth at large
    // game times.
    const float t = static_cast<float>(gameTime - std::floor(gameTime)) - 0.5f;
    // The speeds scale the height of the curve, while its period stays one second. At a product of
    // 3 the peak of 1.5 is cut to 1, giving a flat top.
    return engine::Clamp((0.5f - 2 * t * t) * speed * speed_mult, 0, 1);
}

void SelecTileAnim::Update() {
    const float grow = dif * dif_mult * Lerp_Func(time().time);
    transform().localScale = {start.x + grow, start.y + grow, start.z};
    world().RequestFrame();  // the cursor pulses while it is shown
}

ENGINE_COMPONENT(SelecTileAnim);

}  // namespace game
