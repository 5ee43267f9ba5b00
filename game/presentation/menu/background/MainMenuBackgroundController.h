// The main menu's drifting boards: every `tryToGenDelay` seconds a layer is drawn by its cumulative
// `appearValue` and one of the board templates is sent across the screen in that layer's direction, speed,
// size, dimming and drawing order. The opening spawns fill the screen at once from `startPositions`; later
// ones come in from `spawnPositions`, which do not repeat until few are left. Cosmetic: the engine's global
// random generator, nothing saved.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game {

class MainMenuBackgroundController : public engine::Component {
public:
    struct FloatLayer {
        engine::Vec3 direction{0, 1, 0};
        int orderLayer = 0;  // drawing order taken off the board's
        float speed = 1;
        float destroyDelay = 30;  // seconds
        engine::Vec3 size{1, 1, 1};
        engine::Color color{0, 0, 0, 0};  // taken off the board's colours
        float appearValue = 1;            // cumulative threshold in 0..1

        void Read(engine::FieldReader& r);
    };

    std::vector<engine::Ref<engine::GameObject>> spawnPositions, startPositions;  // marker objects
    std::vector<engine::Ref<engine::GameObject>> tempPositions;  // the positions not yet taken
    std::vector<engine::TemplateRef> gmLevels;                   // FloatingLevel templates
    engine::TemplateRef Floater;                                 // a FloatInDirection template
    std::vector<FloatLayer> floatingLevels;
    float tryToGenDelay = 3;
    float delay = 0;
    int spawnCountOnStart = 0;
    int minPositionsCountToRefresh = 0;
    bool isStart = true;

    void Read(engine::FieldReader& r) override;

    void TrySpawnLevel();
    void SpawnLevel(const FloatLayer& layer);
    engine::Vec3 GetSpawnPosition();
    // The layer a draw of r in [0, 1] picks: the first whose appearValue is at least r, or null.
    const FloatLayer* LayerFor(float r) const;

protected:
    void Start() override;
    void FixedUpdate() override;
};

// A floating mote of the background: it drifts and turns, and once past `despawnPoint` comes back at
// `spawnPoint`'s height.
class SpaceParticle : public engine::Component {
public:
    engine::Ref<engine::GameObject> despawnPoint, spawnPoint;
    engine::Vec3 PositionVelocity, RotationVelocity;  // a second; rotation in degrees about z
    bool isMovingDown = false;

    void Read(engine::FieldReader& r) override;

protected:
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace game
