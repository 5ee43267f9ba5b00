// The darkness variant of a level (the darkness challenge adds it to the level scene): the board is covered
// by a dark layer lit only around a few points: the player's view (the camera's centre, or the cursor cell
// with a gamepad), every drawn room of a kind, and short flashes where explosions go off.
//
// The controller keeps the light list and hands it every frame to the cover (DarknessCover) as "_Lights":
// slot 0 the view or cursor light, then the drawn rooms in drawing order, then the explosion flashes in the
// order they went off, then one all-zero entry; at most lightsMaxCount slots. The list is rebuilt at every
// render start; the cover shows from render start to level over. A flash lasts explosionTime seconds of game
// time, whatever the frame rate.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"

namespace game {

class DarknessCover;
class Explosion;
class ExplosionResult;
class Item;
class LevelMapRenderer;
class MainGameLevelMapController;
class Room_GM;

class DarknessController : public engine::Component {
public:
    struct ExplosionLght {
        engine::Vec3 position;
        float time = 0;  // seconds left
        float power = 0;
        engine::Vec4 Vector4() const { return {position, power}; }
    };

    engine::Ref<game::LevelMapRenderer> LevelMapRenderer;
    engine::Ref<game::MainGameLevelMapController> MainGameLevelMapController;
    float mousePower = 1;       // the view light
    float curentItemPower = 1;  // the cursor light (a gamepad's), by the item in hand
    float explosionPower = 0.3f;
    float explosionTime = 0.3f;  // seconds
    engine::TemplateRef cameraCover;
    engine::Ref<DarknessCover> material;  // the cover made from cameraCover under the camera
    engine::Ref<engine::Camera> Camera;   // the board hub's camera
    std::vector<engine::Vec4> lights;     // slot 0 the view light, then the drawn rooms
    std::vector<ExplosionLght> explosions;
    float specialRoomPower = 0.6f, secretRoomPower = 0.45f;
    int lightsMaxCount = 30;

    void Read(engine::FieldReader& r) override;

    void OnRenderStart();
    void ClearLIghts();
    void OnRoomRender(Room_GM& view);
    void OnItemSwithed(Item* item);
    void OnLevelOver();
    void OnExplosion(Explosion& explosion, ExplosionResult* result);
    void OnExplosionFake(Explosion& explosion, ExplosionResult* result);
    // The array handed to the cover this frame: the lights, then the flashes, then the terminator.
    std::vector<engine::Vec4> LightsArray() const;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowCover(bool shown);
    engine::Vec3 CellCentre(engine::Vec2Int cell) const;
};

}  // namespace game
