// The board hub: creation, level set-up, the level input's actions and the end of a level.
#include "game/board/hub/MainGameLevelMapController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Tilemap.h"
#include "engine/ui/EventSystem.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/GameMapSizeController.h"
#include "game/board/hub/GameRoomCounter.h"
#include "game/board/hub/GameSelectTileController.h"
#include "game/board/hub/GameTilemapController.h"
#include "game/board/hub/ILevelPlayer.h"
#include "game/board/hub/LevelBuses.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/generation/driver/LevelGenerationController.h"
#include "game/input/GameLevelInputManager.h"
#include "game/map/GridMap.h"
#include "game/map/LevelMap.h"

namespace game {

using engine::Vec2Int;

// Sets a level up and ends it, and passes the level input on to the player. Set-up takes a
// generated or given map through the unlock grid, the counters and the first uncovering, then
// resets the cursor and centres the camera; drawing is a separate call on the renderer. The flags
// `levelOver_` and `victoryPending_` decide which end of a level counts, and a new set-up resets
// both. A victory waits in a routine that FinishLevel, a death or the next set-up can stop.
void MainGameLevelMapController::Read(engine::FieldReader& r) {
    r.Field("LevelMapRenderer", LevelMapRenderer);
    r.Field("LevelGenerationController", LevelGenerationController);
    r.Field("GameMapRoomUnlockController", GameMapRoomUnlockController);
    r.Field("GameRoomCounter", GameRoomCounter);
    r.Field("GameLevelInputManager", GameLevelInputManager);
    r.Field("GameSelectTileController", GameSelectTileController);
    r.Field("GameTilemapController", GameTilemapController);
    r.Field("GameMapSizeController", GameMapSizeController);
    r.Field("grid", grid);
    r.Field("selectTile", selectTile);
    r.Field("cam", cam);
    r.Field("victoryText", victoryText);
}

// The newest hub takes over `Instance` and has the older one destroyed. LevelMapRenderer and grid
// get no lookup here, so they must come from the scene's fields.
void MainGameLevelMapController::Awake() {
    isSetUpComplete = false;
    if (Instance && Instance != this) world().Destroy(Instance);
    Instance = this;

    FillFromChildren(LevelGenerationController);
    FillFromChildren(GameMapRoomUnlockController);
    FillFromChildren(GameRoomCounter);
    FillFromChildren(GameLevelInputManager);
    FillFromChildren(GameSelectTileController);
    FillFromChildren(GameTilemapController);
    FillFromChildren(GameMapSizeController);
    if (!cam) cam = engine::Camera::Main(world());

    // The listener named by the input manager goes first, then one on the manager's own object.
    // Without either, the hub still works but no input action reaches the player.
    if (game::GameLevelInputManager* input = GameLevelInputManager.Get()) {
        InputListener* listener =
            input->Listener ? input->Listener.Get() : input->GetComponent<InputListener>();
        if (listener) {
            listener->OnAccept.Add(*this, [this] { SwitchActiveItem(); });
            listener->OnActivate.Add(*this, [this] { UseCurentItem(); });
            listener->OnTrinketUse.Add(*this, [this] { UseTrinket(); });
            listener->OnAlternativeAction.Add(*this, [this] { UseCurentItem_Alt(); });
        }
    }
}

void MainGameLevelMapController::Start() {
    ILevelPlayer* player = world().FindObjectOfType<ILevelPlayer>(true);
    // The reference holds a Component, so the interface pointer is cast across to it and Player()
    // casts it back. Both casts give null for null, which is why callers test Player() before use.
    player_ = dynamic_cast<engine::Component*>(player);
    if (player) player->AddAfterDeathListener(*this, [this] { OnPlayerDeath(); });
    LevelBuses::OnVictory.Add(*this, [this] { OnVictory(); });
}

void MainGameLevelMapController::OnDestroy() {
    // A replaced hub may be destroyed after the new one has registered, so it must not clear an
    // `Instance` that is no longer its own.
    if (Instance == this) Instance = nullptr;
}

ILevelPlayer* MainGameLevelMapController::Player() const {
    return dynamic_cast<ILevelPlayer*>(player_.Get());
}

// --- set-up ---

std::shared_ptr<LevelMap> MainGameLevelMapController::GenerateLevelMap() {
    game::LevelGenerationController* generation = LevelGenerationController.Get();
    if (!generation) {
        engine::Log::Error("The board hub has no LevelGenerationController");
        return nullptr;
    }
    if (std::shared_ptr<game::LevelMap> map = generation->Generate()) return map;
    engine::Log::Error("Level generation failed; generating again with the limiters off");
    if (std::shared_ptr<game::LevelMap> map = generation->Generate(true)) return map;
    engine::Log::Error("Level generation failed with the limiters off too: the level cannot be played");
    return nullptr;
}

bool MainGameLevelMapController::SetUpLevel() {
    std::shared_ptr<game::LevelMap> map = GenerateLevelMap();
    // Leaving here keeps the previous map, flags and counters, because only the overload called
    // below replaces them.
    if (!map) {
        SetUpFailed.Invoke();
        return false;
    }
    SetUpLevel(std::move(map), true);
    return true;
}

void MainGameLevelMapController::SetUpLevel(std::shared_ptr<game::LevelMap> level,
                                            bool invokeCompleteEveents) {
    if (!level) return;
    // A victory still waiting from the previous level must stop first, or its wait would run out
    // and end the new level as won. Stopping the routine does not reset the flag, and a flag left
    // true would make OnVictory ignore the new level's victory.
    victoryRoutine_.Stop();
    victoryPending_ = false;
    levelOver_ = false;
    SetBoardShown(true);
    LevelMap = std::move(level);
    // The counters are rebuilt on the new, all-covered grid before the start's uncovering, so that every
    // roomUnlocked of the new level reaches the new level's counters.
    if (auto* unlock = GameMapRoomUnlockController.Get()) unlock->CreateGrid(*LevelMap);
    if (auto* counter = GameRoomCounter.Get()) counter->SetUp(*LevelMap);
    if (auto* unlock = GameMapRoomUnlockController.Get()) unlock->UnlockRoomsOnStart(*LevelMap);
    // Listeners run before the cursor is reset and the camera is moved, so they cannot count on
    // either yet.
    if (invokeCompleteEveents) {
        isSetUpComplete = true;
        SetUpComplete.Invoke();
    }
    if (auto* input = GameLevelInputManager.Get()) input->SetCurentTilePosition(Vec2Int::None());
    // The cursor tile follows the reset cursor (hidden), also when the cursor was reset already.
    if (auto* cursor = GameSelectTileController.Get()) cursor->UpdateSelectTile();
    if (cam && grid) {
        // With cells one unit wide starting at 0, a width of 5 gives (0 + 5) * 0.5 = 2.5, the
        // centre of cell 2; a width of 4 gives 2.0, the corner between cells 1 and 2.
        const Vec2Int size = GameMapSizeController ? GameMapSizeController->curentMapSize
                                                   : Vec2Int{LevelMap->LevelX, LevelMap->LevelY};
        // The middle of the board: on an odd size the centre of its middle cell; on an even size the
        // corner between the middle cells, so that the board is never shown half a cell off centre.
        engine::Vec3 centre = (grid->CellToWorld({0, 0}) + grid->CellToWorld(size)) * 0.5f;
        // Only the depth comes from the middle cell: the camera stands 10 units off the board's
        // plane, while x and y keep the values averaged above.
        centre.z = grid->GetCellCenter({size.x / 2, size.y / 2}).z - 10;
        cam->transform().SetPosition(centre);
    }
}

void MainGameLevelMapController::RestartLevel() {
    if (ILevelPlayer* player = Player()) player->HealToFullRedHP();
    // The old views go, and a drawing that runs stops, before the map they belong to is replaced.
    if (auto* renderer = LevelMapRenderer.Get()) renderer->ClearAll();
    // SetUpLevel has already put the new map in `LevelMap`, so that map is drawn; after a failed
    // set-up nothing is drawn.
    if (SetUpLevel() && LevelMapRenderer) LevelMapRenderer->StartRenderMap(LevelMap);
}

// Switches the background tilemap and the cursor tile only; the room views are the renderer's to
// clear.
void MainGameLevelMapController::SetBoardShown(bool shown) {
    if (auto* tilemaps = GameTilemapController.Get(); tilemaps && tilemaps->beckgroundTilemap)
        tilemaps->beckgroundTilemap->gameObject().SetActive(shown);
    if (auto* cursor = GameSelectTileController.Get(); cursor && cursor->selectTile)
        cursor->selectTile->SetActive(shown);
}

// --- the level input's actions ---

Vec2Int MainGameLevelMapController::CursorCell() const {
    // Without an input manager the player is handed Vec2Int::None(), the same value a freshly
    // reset cursor has, so the item actions must accept it.
    return GameLevelInputManager ? GameLevelInputManager->CurentTileMousePosition : Vec2Int::None();
}

void MainGameLevelMapController::SwitchActiveItem() {
    if (ILevelPlayer* player = Player()) player->SwitchActiveItem(*this, CursorCell());
}

void MainGameLevelMapController::UseCurentItem() {
    // A tap on a HUD control is not a use on the board, even with a cell selected.
    const auto* input = world().Service<engine::Input>();
    const auto* events = world().Service<engine::EventSystem>();
    // Only the first touch is tested, and with no touch at all, as with a key press, the use goes
    // straight through. A touch that stands for the mouse is looked up under pointer id -1, a real
    // one under its finger id.
    if (input && events && input->touchCount() > 0) {
        const engine::Touch& first = input->GetTouch(0);
        if (events->IsPointerOverGameObject(first.fromMouse ? -1 : first.fingerId)) return;
    }
    if (ILevelPlayer* player = Player()) player->UseCurentItem(*this, CursorCell());
}

void MainGameLevelMapController::UseCurentItem_Alt() {
    if (ILevelPlayer* player = Player()) player->UseCurentItem_Alt(*this, CursorCell());
}

// --- the end of a level ---

void MainGameLevelMapController::OnVictory() {
    // The victory bus may be raised again during the wait or after the end; a second routine would
    // raise the end events twice.
    if (levelOver_ || victoryPending_) return;
    victoryPending_ = true;
    victoryRoutine_ = StartCoroutine(VictoryRoutine());
}

engine::Routine MainGameLevelMapController::VictoryRoutine() {
    if (victoryText) victoryText->SetActive(true);
    // The wait is 2 seconds when there is a text to read and 1 second otherwise. Stopping the
    // routine during it means EndLevelAsWon is not reached.
    co_await engine::WaitForSeconds{victoryText ? 2.0f : 1.0f};
    EndLevelAsWon();
}

void MainGameLevelMapController::FinishLevel() {
    // A pending victory does not block this call: it is overtaken, and its routine is stopped so
    // that the level does not end a second time.
    if (levelOver_) return;
    victoryRoutine_.Stop();
    EndLevelAsWon();
}

void MainGameLevelMapController::EndLevelAsWon() {
    // The flags are settled before the events, so listeners already see the level as over, and a
    // death caused by one of them is ignored.
    victoryPending_ = false;
    levelOver_ = true;
    if (victoryText) victoryText->SetActive(false);
    SetBoardShown(false);
    onLevelOver.Invoke();
    onVictory.Invoke();
}

// Defeat raises onDefeat but not onLevelOver and leaves the board shown, so code that must react
// to both ends has to listen to both events.
void MainGameLevelMapController::OnPlayerDeath() {
    if (levelOver_) return;
    // A death during the victory's wait ends the run: the pending victory is dropped.
    victoryRoutine_.Stop();
    victoryPending_ = false;
    if (victoryText) victoryText->SetActive(false);
    levelOver_ = true;
    onDefeat.Invoke();
}

ENGINE_COMPONENT(MainGameLevelMapController);

}  // namespace game
