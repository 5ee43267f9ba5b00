// Explosions: the shapes' areas, digging, the events and the queued visuals.
#include "game/run/explosions/ExplosionController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/GameTilemapController.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/map/LevelMap.h"
#include "game/run/explosions/DestroyLater.h"
#include "game/run/explosions/TileFigures.h"

namespace game {

using engine::Vec2Int;

// --- Explosion ---

std::vector<Vec2Int> Explosion::GetCircleGlobal() const {
    // Each shape reads `range` as the reach from the centre, not as a width: range 1 gives 9 cells
    // for the filled square and 3 for a line.
    switch (type) {
        case RangeType::square:
            return TileFigures::GetSquare_Filled(range, position);
        case RangeType::circle:
            return TileFigures::GetCircle(range, position);
        case RangeType::cross:
            return TileFigures::GetCross_Poked(range, position);
        case RangeType::circle_filled:
            return TileFigures::GetCircle_Filled(range, position);
        case RangeType::line_h:
            return TileFigures::GetLine_Horizontal(range, position);
        case RangeType::line_v:
            return TileFigures::GetLine_Vertical(range, position);
    }
    // Reached when `type` holds none of the six values. The area is then empty, so nothing is dug,
    // though a real explosion is still queued and its events still run.
    return {};
}

// The explosion must already be owned by a shared_ptr, or shared_from_this() throws. The order is:
// its own before-callback, the controller's before-event, the dig, the queueing, the controller's
// after-event, its own after-callback. With no controller set, none of these run.
void Explosion::Explode() {
    if (!ExplosionController) return;
    onBeforeExplosion.Invoke(*this);
    std::shared_ptr<ExplosionResult> result = ExplosionController->Explode(shared_from_this());
    // The visual is made later from the controller's Update, so `explosionObject` is still unset
    // here. The result is the same object that waits in the queue, so a change made to its
    // `unlockPositions` alters which rooms get drawn.
    onAfterExplosion.Invoke(*this, *result);
}

void Explosion::Explode_Fake() {
    if (!ExplosionController) return;
    // This is the explosion's own callback and runs before the area is computed, so it can still
    // change range, type or position. Only the controller's before-event is left out of a fake
    // explosion.
    onBeforeExplosion.Invoke(*this);
    std::shared_ptr<ExplosionResult> result = ExplosionController->Explode_Fake(shared_from_this());
    onAfterExplosion.Invoke(*this, *result);
}

// Independent of any explosion's `type`: the answer is the filled square even where the real area
// would be a ring or a line.
std::vector<Vec2Int> ExplosionDataHolder_SO::GetExplosionRange(int range, Vec2Int pos) {
    return TileFigures::GetSquare_Filled(range, pos);
}

// --- the queue ---

bool ExplosionController::ExplosionQueue::Get(std::shared_ptr<Explosion>& explosion,
                                              std::shared_ptr<ExplosionResult>& result) {
    if (entries_.empty()) {
        // Both outputs are cleared, so a caller that reuses its pointers does not keep the
        // previous entry alive or show it twice.
        explosion.reset();
        result.reset();
        return false;
    }
    std::tie(explosion, result) = std::move(entries_.front());
    entries_.pop_front();
    return true;
}

// --- the controller ---

void ExplosionController::Read(engine::FieldReader& r) {
    r.Field("data", data);
    r.Field("GameMapRoomUnlockController", GameMapRoomUnlockController);
    r.Field("LevelMapRenderer", LevelMapRenderer);
    r.Field("GameTilemapController", GameTilemapController);
    r.Field("delaySec", delaySec);
}

ExplosionController* ExplosionController::Of(const MainGameLevelMapController& main) {
    return main.GetComponentInChildren<ExplosionController>(true);
}

void ExplosionController::Start() {
    TakeBoardParts();
}

// Fills only the references that are still empty, so those set through Read win over the hub's. It
// can be called repeatedly: when no hub exists yet it changes nothing, and the next call tries
// again.
void ExplosionController::TakeBoardParts() {
    if (!main) main = MainGameLevelMapController::Instance;
    MainGameLevelMapController* hub = main.Get();
    if (!hub) return;
    if (!GameMapRoomUnlockController) GameMapRoomUnlockController = hub->GameMapRoomUnlockController;
    if (!LevelMapRenderer) LevelMapRenderer = hub->LevelMapRenderer;
    if (!GameTilemapController) GameTilemapController = hub->GameTilemapController;
}

std::shared_ptr<ExplosionResult> ExplosionController::Dig(const Explosion& explosion, bool drawAtOnce) {
    TakeBoardParts();  // an explosion may go off before the controller's first frame
    auto result = std::make_shared<ExplosionResult>();
    result->areaHit = explosion.GetCircleGlobal();
    game::GameMapRoomUnlockController* unlock = GameMapRoomUnlockController.Get();
    const LevelMap* map = main ? main->LevelMap.get() : nullptr;
    // Without the unlock grid or a map, the result still carries the full `areaHit`, with no
    // unlock positions and a count of zero. Callers therefore get a usable result, never null.
    if (!unlock || !map) return result;
    // The covered cells are collected before the loop uncovers anything, so the list describes the
    // board as it was before this explosion. CreateExplosionPrefab relies on it later to find the
    // rooms to draw.
    result->unlockPositions = unlock->GetLockedRoomsPos(result->areaHit);
    for (Vec2Int cell : result->unlockPositions) {
        Room* room = map->GetRoom(cell);
        if (!room) {
            // Markers are set during the dig for real explosions too; only the drawing of rooms
            // waits for the queue.
            if (GameTilemapController) GameTilemapController->SetMarker(cell);
            continue;
        }
        // A refused unlock is neither counted nor drawn here, so `secretRoomsUnlocked` can be
        // lower than the number of covered cells that have a room.
        if (!unlock->TryUnlockRoom(*room)) continue;
        ++result->secretRoomsUnlocked;
        if (drawAtOnce && LevelMapRenderer) LevelMapRenderer->RenderRoom(*room);
    }
    return result;
}

std::shared_ptr<ExplosionResult> ExplosionController::Explode(const std::shared_ptr<Explosion>& explosion) {
    onBeforeExplosion.Invoke(*explosion, nullptr);  // listeners may enlarge it: the area comes after
    std::shared_ptr<ExplosionResult> result = Dig(*explosion, false);
    // Queued before the after-event, so an explosion that a listener sets off in response is shown
    // after this one. The queue's shared pointers keep both objects alive until then.
    queue.Add(explosion, result);
    onAfterExplosion.Invoke(*explosion, result.get());
    return result;
}

std::shared_ptr<ExplosionResult> ExplosionController::Explode_Fake(
    const std::shared_ptr<Explosion>& explosion) {
    // Rooms are drawn inside the dig and nothing is queued, so `explosionObject` stays empty and
    // gameObjectExplosionCreated is not raised for a fake explosion.
    std::shared_ptr<ExplosionResult> result = Dig(*explosion, true);
    onAfterExplosion_fake.Invoke(*explosion, result.get());
    return result;
}

void ExplosionController::Update() {
    if (curentDelay > 0 || !queue.IsEmpty()) world().RequestFrame();  // explosions shown one after another
    // The frame that uses up the delay still returns, and the next one shows the explosion. With a
    // delay of 0.2 and frames of 0.125 s, the value goes 0.2, 0.075, -0.05, and the third frame
    // after the last visual takes the next entry.
    if (curentDelay > 0) {
        curentDelay -= time().deltaTime;
        return;
    }
    std::shared_ptr<Explosion> explosion;
    std::shared_ptr<ExplosionResult> result;
    if (!queue.Get(explosion, result)) return;
    CreateExplosionPrefab(*explosion, *result);
    // Assigned rather than added, so the overshoot below zero is dropped and does not shorten the
    // next gap.
    curentDelay = delaySec;
}

void ExplosionController::CreateExplosionPrefab(Explosion& explosion, ExplosionResult& result) {
    game::LevelMapRenderer* renderer = LevelMapRenderer.Get();
    // The visual is optional: without the data or its prefab, the rooms below are still drawn and
    // the event is still raised.
    if (renderer && data && data->ExplosionPrefab) {
        engine::GameObject* visual =
            renderer->CreateObject(*data->ExplosionPrefab, explosion.position, explosion.size);
        result.explosionObject = visual;
        // The routine runs on this controller, not on the visual. One second outlasts the default
        // delay of 0.2 s, so several visuals can be on the board together.
        if (visual) StartCoroutine(DestroyLater(visual, 1.0f));
    }
    const LevelMap* map = main ? main->LevelMap.get() : nullptr;
    std::vector<const Room*> drawn;  // a large room with several cells in the area is drawn once
    for (Vec2Int cell : result.unlockPositions) {
        const Room* room = map ? map->GetRoom(cell) : nullptr;
        if (!room || !renderer || std::find(drawn.begin(), drawn.end(), room) != drawn.end()) continue;
        drawn.push_back(room);
        renderer->RenderRoom(*room);
    }
    gameObjectExplosionCreated.Invoke(explosion, &result);
}

void ExplosionController::AddAfterExplosionListener(const engine::Object& owner,
                                                    std::function<void(const ExplosionArea&)> listener) {
    // One relay serves both events. A real explosion raises one of them and a fake one the other,
    // so the listener hears each explosion once.
    auto relay = [listener = std::move(listener)](Explosion& explosion, ExplosionResult* result) {
        // Passes the whole shape, including cells that were already uncovered, rather than just
        // the dug ones.
        listener({explosion.position, explosion.range, result ? result->areaHit : std::vector<Vec2Int>{}});
    };
    onAfterExplosion.Add(owner, relay);
    onAfterExplosion_fake.Add(owner, relay);
}

ENGINE_COMPONENT(ExplosionController);
ENGINE_ASSET(ExplosionDataHolder_SO);

}  // namespace game
