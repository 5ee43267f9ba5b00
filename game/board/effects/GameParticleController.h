// Small coloured particles on a cell, in the colour of the room there (the level's base colour, or the
// kind's own), darkened by `offset`; cells without a room take `BackgroundColor`.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game {

class MainGameLevelMapController;

class GameParticleController : public engine::Component {
public:
    static inline GameParticleController* instance = nullptr;

    std::vector<engine::TemplateRef> particleObjs;                             // one is drawn per spawn
    engine::Ref<game::MainGameLevelMapController> mainGameLevelMapController;  // the hub when not set
    engine::Color currentBeseColor{1, 1, 1, 1};  // the current level's base colour
    engine::Color offset{0, 0, 0, 0};            // taken off room colours, channel by channel
    engine::Color BackgroundColor{0.25f, 0.22f, 0.21f, 1};
    float DestroyDelay = 1;  // seconds a particle object lives

    void Read(engine::FieldReader& r) override;

    // A particle object at a world point, tinted with the cell's colour, destroyed after DestroyDelay.
    void SpawnParticle(engine::Vec2Int cell, engine::Vec3 point);
    // The same at the centre of the cell.
    void SpawnParticle(engine::Vec2Int cell);
    engine::Color GetColor(engine::Vec2Int cell) const;
    // Takes the current level's base colour (when a level's drawing has started).
    void OnlevelStart();

protected:
    // The first one becomes the instance; a later one removes its own component.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    const engine::Template* PickTemplate() const;
    // Tints the particle object with the cell's colour and has it destroyed after DestroyDelay.
    void Launch(engine::GameObject& particle, engine::Vec2Int cell);
    engine::Routine DestroyLater(engine::Ref<engine::GameObject> particle);
};

}  // namespace game
