// The shake of an explosion: after a delay the room views of the explosion's area play their hit
// animation ring by ring, outward from the centre in rings of Manhattan distance, one delay apart.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/board/IExplosionEvents.h"

namespace game {

class LevelMapRenderer;

class RoomShakeController : public engine::Component {
public:
    // A shaking room, as a tween would keep it (the animators play the shake; nothing makes these).
    class ShakeObjeckHolder {
    public:
        engine::Vec2Int tilePos;
        engine::Vec3 originalPos;
        engine::Transform* shakeObject = nullptr;
        float shakeDuration = 0, shakeCoolDown = 0, shakeAmount = 0;
    };

    std::vector<ShakeObjeckHolder> shakeObjects;
    engine::Ref<engine::Component>
        ExplosionController;  // an IExplosionEvents; found in the scene when not set
    engine::Ref<game::LevelMapRenderer> LevelMapRenderer;  // the board hub's when not set
    // The look of a shake is the room views' animation; these amounts are kept for designers and not read.
    float shakeDuration = 1, shakeDurationMultPerRange = 1.3f, shakeAmount = 0.7f,
          shameAmmountMultPerRange = 1.3f, shakeCoolDown = 0;
    float explosionDelay = 2;  // game seconds before the centre shakes, and between two rings

    void Read(engine::FieldReader& r) override;

    // Starts the shake of one explosion.
    void OnExplosion(const ExplosionArea& explosion);
    engine::Routine ExplosionAnim(ExplosionArea explosion);
    // Plays the hit animation of the room view drawn for that cell (the two factors are not used).
    void AddShake(engine::Vec2Int tilePos, float shame_ammount_mult, float shake_dur_mult);

protected:
    void Start() override;
};

}  // namespace game
