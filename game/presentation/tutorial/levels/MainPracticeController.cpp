// Practice levels.
#include "game/presentation/tutorial/levels/MainPracticeController.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/GameTilemapController.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/generation/driver/LevelGenerationController.h"
#include "game/map/LevelMap.h"
#include "game/map/Room.h"
#include "game/map/RoomType.h"
#include "game/run/campaign/LevelData.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerHPController.h"

namespace game {

// Runs practice levels in a loop, each built around one kind of secret room. LoadLevel records the
// chosen index and LoadSavedLevel rebuilds the board from it, again after every victory. The
// renderer's start and end events drive renderEnded, which blocks loading during a draw and starts
// ShowSecretRooms once it is over.
void MainPracticeController::Read(engine::FieldReader& r) {
    r.Required("levelDatas", levelDatas);
    r.Required("typeToHide", typeToHide);
    r.Field("MainGameLevelMapController", MainGameLevelMapController);
    // The two lists are matched by index, so three levels need exactly three kinds.
    if (levelDatas.size() != typeToHide.size())
        r.Error("typeToHide", "needs one kind for each of the " + std::to_string(levelDatas.size()) + " levels");
}

void MainPracticeController::Awake() {
    if (!MainGameLevelMapController)
        MainGameLevelMapController = world().FindObjectOfType<game::MainGameLevelMapController>(true);
}

void MainPracticeController::Start() {
    game::MainGameLevelMapController* hub = MainGameLevelMapController.Get();
    if (!hub) return;
    // The saved index is not advanced, so a win brings a new board of the same practice level.
    hub->onVictory.Add(*this, [this] { LoadSavedLevel(); });
    if (LevelMapRenderer* renderer = hub->LevelMapRenderer.Get()) {
        renderer->onRenderEnded.Add(*this, [this] {
            renderEnded = true;
            ShowSecretRooms();
        });
        renderer->onRenderStarted.Add(*this, [this] { renderEnded = false; });
    }
    PlayerHPController* hearts = Player::instance ? Player::instance->playerHPController.Get() : nullptr;
    // Healing after each hit keeps the hearts from wearing down over repeated levels.
    if (hearts)
        hearts->afterTakeDamage.Add(*this, [hearts](PlayerHPController::HpEventArgs&) { hearts->HealToFullRedHP(); });
    // Comes last so that the render listeners above already hear the first level's events.
    LoadLevel(0);
}

void MainPracticeController::LoadLevel(int levelId) {
    // Returning before savedId changes keeps the index matched to the board being drawn, whose
    // secret rooms ShowSecretRooms will look up by it.
    if (!renderEnded) return;
    savedId = levelId;
    LoadSavedLevel();
}

void MainPracticeController::LoadSavedLevel() {
    game::MainGameLevelMapController* hub = MainGameLevelMapController.Get();
    if (!renderEnded || !HasLevel() || !hub) return;
    const LevelData* level = savedId < static_cast<int>(levelDatas.size()) ? levelDatas[savedId].Get() : nullptr;
    if (!level) return;
    LevelChosen.Invoke(savedId);
    if (hub->LevelMapRenderer) hub->LevelMapRenderer->ClearAll();
    // The parameters go in and the old board is cleared before SetUpLevel; when that returns
    // false, nothing is rendered and levelStarted is not raised.
    if (hub->LevelGenerationController) hub->LevelGenerationController->LevelGeneratorParams = level->generatorParams;
    if (hub->GameTilemapController) hub->GameTilemapController->ClearAll();
    if (!hub->SetUpLevel()) return;
    if (hub->LevelMapRenderer) hub->LevelMapRenderer->StartRenderMap(hub->LevelMap);
    hub->levelStarted.Invoke();
}

void MainPracticeController::ShowSecretRooms() {
    game::MainGameLevelMapController* hub = MainGameLevelMapController.Get();
    if (!renderEnded || !HasLevel() || !hub || !hub->LevelMap) return;
    const RoomType* practised = typeToHide[savedId].Get();
    for (const std::shared_ptr<Room>& room : hub->LevelMap->rooms) {
        // Opens the secret rooms of other kinds and leaves the practised kind for the player to
        // find. Types are compared by pointer, so both sides must refer to the same RoomType
        // object.
        if (!room->IsSecret() || room->type == practised) continue;
        if (hub->GameMapRoomUnlockController) hub->GameMapRoomUnlockController->TryUnlockRoom(*room);
        if (hub->LevelMapRenderer) hub->LevelMapRenderer->RenderRoom_Unsafe(*room);
    }
}

ENGINE_COMPONENT(MainPracticeController);

}  // namespace game
