// The shake of an explosion: after a delay the room views of the explosion's area play their hit
// animation ("Explosion") ring by ring, outward from the centre in rings of Manhattan distance, one delay
// apart. How a shake looks is the room views' animation; this controller only sets its timing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/board/hub/IExplosionEvents.h"

namespace game {

class LevelMapRenderer;

class RoomShakeController : public engine::Component {
public:
    // An IExplosionEvents; found in the scene when not set.
    engine::Ref<engine::Component> ExplosionController;
    engine::Ref<game::LevelMapRenderer> LevelMapRenderer;  // the board hub's when not set
    float explosionDelay = 2;  // game seconds before the centre shakes, and between two rings

    void Read(engine::FieldReader& r) override;

    // Starts the shake of one explosion.
    void OnExplosion(const ExplosionArea& explosion);
    engine::Routine ExplosionAnim(ExplosionArea explosion);
    // Plays the hit animation of the room view drawn for that cell.
    void AddShake(engine::Vec2Int tilePos);

protected:
    void Start() override;
};

}  // namespace game
