// The error room view's flicker.
#include "game/board/errorroom/ErrorRoom_GM.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace game {

// Swaps the room view's base and icon for random picks from two sprite lists, at a fixed delay
// counted down in Update.
void ErrorRoom_GM::Read(engine::FieldReader& r) {
    Room_GM::Read(r);
    r.Field("possibleSprites", possibleSprites);
    r.Field("possibleIcons", possibleIcons);
    r.Field("iconUpdateDelaySeconds", iconUpdateDelaySeconds);
}

void ErrorRoom_GM::Update() {
    world().RequestFrame();  // the icons keep changing while the room is shown
    // The delay starts at 0, so the first update already changes the sprites. At 0.1 s and 0.04 s
    // frames it runs 0.06, 0.02, -0.02, and the fourth frame changes them.
    if (curentDelay > 0) {
        curentDelay -= time().deltaTime;
        return;
    }
    curentDelay = iconUpdateDelaySeconds;
    engine::Random& random = engine::Random::Global();
    if (!possibleSprites.empty())
        SetBase(possibleSprites[random.Range(0, static_cast<int>(possibleSprites.size()))].Get());
    if (!possibleIcons.empty())
        SetIcon(possibleIcons[random.Range(0, static_cast<int>(possibleIcons.size()))].Get());
}

ENGINE_COMPONENT(ErrorRoom_GM);

}  // namespace game
