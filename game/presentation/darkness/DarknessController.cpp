// The darkness variant's light list.
#include "game/presentation/darkness/DarknessController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/board/views/Room_GM.h"
#include "game/input/GameLevelInputManager.h"
#include "game/input/InputManager_SO.h"
#include "game/map/GridMap.h"
#include "game/map/LevelMap.h"
#include "game/map/Room.h"
#include "game/presentation/darkness/Datkness_LightItem.h"
#include "game/presentation/darkness/DarknessCover.h"
#include "game/run/explosions/Explosion.h"
#include "game/run/explosions/ExplosionController.h"
#include "game/run/items/Item.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"

namespace game {

void DarknessController::Read(engine::FieldReader& r) {
    r.Field("mousePower", mousePower);
    r.Field("explosionPower", explosionPower);
    r.Field("explosionTime", explosionTime);
    r.Required("cameraCover", cameraCover);
    r.Field("specialRoomPower", specialRoomPower);
    r.Field("secretRoomPower", secretRoomPower);
    r.Field("lightsMaxCount", lightsMaxCount);
}

// Makes the cover, then subscribes to the events that fill the light list. Without a hub it stops
// early: no cover is made and no event is followed.
void DarknessController::Start() {
    curentItemPower = mousePower;
    if (!MainGameLevelMapController) MainGameLevelMapController = game::MainGameLevelMapController::Instance;
    game::MainGameLevelMapController* hub = MainGameLevelMapController.Get();
    if (!hub) return;
    LevelMapRenderer = hub->LevelMapRenderer;
    Camera = hub->cam;
    if (cameraCover && Camera)
        if (engine::GameObject* cover = world().Instantiate(*cameraCover, &Camera->gameObject())) {
            material = cover->GetComponent<DarknessCover>();
            if (material) material->Camera = Camera;
            // The cover stays hidden until OnRenderStart shows it, so nothing is darkened before a
            // board is drawn.
            cover->SetActive(false);
        }
    if (game::LevelMapRenderer* renderer = LevelMapRenderer.Get()) {
        renderer->onRenderStarted.Add(*this, [this] { OnRenderStart(); });
        renderer->onRoomRender.Add(*this, [this](Room_GM& view) { OnRoomRender(view); });
    }
    // Without a player or its items controller, the cursor light keeps the mousePower set above.
    if (Player* player = Player::instance; player && player->itemsController)
        player->itemsController->ActiveItemSwitched.Add(*this, [this](Item* item) { OnItemSwithed(item); });
    hub->onLevelOver.Add(*this, [this] { OnLevelOver(); });
    if (ExplosionController* explosions = ExplosionController::Of(*hub)) {
        explosions->gameObjectExplosionCreated.Add(
            *this, [this](Explosion& e, ExplosionResult* r) { OnExplosion(e, r); });
        explosions->onAfterExplosion_fake.Add(*this,
                                              [this](Explosion& e, ExplosionResult* r) { OnExplosionFake(e, r); });
    }
    // The first array handed over fixes the cover's slots.
    if (material) material->SetVectorArray(DarknessCover::kLightsName, std::vector<engine::Vec4>(lightsMaxCount));
}

void DarknessController::ShowCover(bool shown) {
    if (DarknessCover* cover = material.Get()) cover->gameObject().SetActive(shown);
}

// The cover leaves slots beyond a shorter array untouched, so a full-length array of zeros is
// needed to wipe them all. Running flashes are kept in their own list and go on after a new
// render.
void DarknessController::ClearLIghts() {
    if (material) material->SetVectorArray(DarknessCover::kLightsName, std::vector<engine::Vec4>(lightsMaxCount));
    lights.clear();
}

void DarknessController::OnRenderStart() {
    // Clearing comes first so that the view light added below lands in slot 0; the rooms drawn
    // afterwards are appended behind it, and Update rewrites slot 0 by index.
    ClearLIghts();
    ShowCover(true);
    engine::Vec3 view;
    const auto* input = world().Service<engine::Input>();
    if (input && Camera) {
        const engine::Vec2 pointer = input->mousePosition();
        view = Camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    }
    view.z = 0;
    // The pointer's world position is only a starting value: Update replaces it with the camera's
    // centre or the gamepad's cursor cell when it can.
    lights.emplace_back(view, mousePower);
}

void DarknessController::OnRoomRender(Room_GM& view) {
    const game::MainGameLevelMapController* hub = MainGameLevelMapController.Get();
    const Room* room = hub && hub->LevelMap ? hub->LevelMap->GetRoom(view.position) : nullptr;
    // A room without a type gives no light, so plain rooms stay dark.
    if (!room || !room->type) return;
    lights.emplace_back(view.transform().position(), room->IsSecret() ? secretRoomPower : specialRoomPower);
}

// An item without a light component, or no item, falls back to the plain power. With mousePower 1
// and lightMult 1.5 the result is 1.5; it takes effect only while a gamepad is in use.
void DarknessController::OnItemSwithed(Item* item) {
    const Datkness_LightItem* light = item ? item->GetComponent<Datkness_LightItem>() : nullptr;
    curentItemPower = light ? mousePower * light->lightMult : mousePower;
}

void DarknessController::OnLevelOver() {
    // Only the cover is hidden; the list stays until the next render start clears it.
    ShowCover(false);
}

engine::Vec3 DarknessController::CellCentre(engine::Vec2Int cell) const {
    const game::MainGameLevelMapController* hub = MainGameLevelMapController.Get();
    if (hub && hub->grid) return hub->grid->GetCellCenter(cell);
    // Without a grid, cells count as one world unit wide: cell (2, 3) has its centre at (2.5,
    // 3.5).
    return {cell.x + 0.5f, cell.y + 0.5f, 0};
}

void DarknessController::OnExplosion(Explosion& explosion, ExplosionResult*) {
    // Power grows with range: with explosionPower 0.3, a range of 2 gives 0.3 + 2 x 0.3 = 0.9.
    explosions.push_back({CellCentre(explosion.position), explosionTime,
                          explosionPower + static_cast<float>(explosion.range) * 0.3f});
}

void DarknessController::OnExplosionFake(Explosion&, ExplosionResult* result) {
    if (!result) return;
    // Each cell hit gets its own flash at the base power, whatever the range. Five cells therefore
    // take five of the cover's slots until they expire.
    for (engine::Vec2Int cell : result->areaHit) explosions.push_back({CellCentre(cell), explosionTime, explosionPower});
}

// The closing zero entry is what makes a shrinking list work. If one of two flashes ends behind
// three lights, the array goes from six entries to five, and the terminator now covers the ended
// flash's slot; whatever is left after it is not read. When the array is longer than the cover's
// slots, its tail is cut, so the latest flashes are lost first.
std::vector<engine::Vec4> DarknessController::LightsArray() const {
    std::vector<engine::Vec4> array = lights;
    for (const ExplosionLght& flash : explosions) array.push_back(flash.Vector4());
    array.emplace_back();
    return array;
}

void DarknessController::Update() {
    // Game time, not a fixed step per frame: a flash lasts as long at any frame rate.
    const float step = time().deltaTime;
    for (ExplosionLght& flash : explosions) flash.time -= step;
    // Expired flashes go before the array is built, so a flash is never sent with no time left.
    std::erase_if(explosions, [](const ExplosionLght& flash) { return flash.time <= 0; });
    // The list is empty until the first render start, and slot 0 may only be written once it
    // exists.
    if (!lights.empty()) {
        const InputManager_SO* input = InputManager_SO::Shared(world());
        const game::MainGameLevelMapController* hub = MainGameLevelMapController.Get();
        const GameLevelInputManager* cursor = hub ? hub->GameLevelInputManager.Get() : nullptr;
        // With a gamepad the light sits on the cursor's cell and uses the item's power; otherwise
        // it follows the camera's centre at mousePower, and the item in hand has no effect.
        if (input && cursor && input->curentControlType == InputManager_SO::ControlType::gamepad) {
            engine::Vec3 centre = cursor->curentCellCeneter;
            centre.z = 0;
            lights[0] = {centre, curentItemPower};
        } else if (Camera) {
            const engine::Vec3 at = Camera->transform().position();
            lights[0] = {at.x, at.y, 0, mousePower};
        }
    }
    // Sending the array each frame is cheap when nothing changed: the cover compares it with its
    // slots and keeps its image.
    if (material) material->SetVectorArray(DarknessCover::kLightsName, LightsArray());
}

ENGINE_COMPONENT(DarknessController);
ENGINE_COMPONENT(Datkness_LightItem);

}  // namespace game
