// The run's answers to level generation.
#include "game/run/progression/RunGenerationContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/foundation/options/GamePlayOptions.h"
#include "game/generation/driver/LevelGenerationController.h"
#include "game/run/campaign/LevelData.h"
#include "game/run/campaign/ProgressionAction.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerHPController.h"
#include "game/run/progression/GameProgressionController.h"
#include "game/run/progression/ITutorialLevelSource.h"

namespace game {

// Answers level generation's questions by looking up the live run on each call, so nothing is
// cached between levels. Start installs the component as the generation's context and OnDestroy
// takes it out again. Between the two, each getter falls back to a neutral answer when its
// controller is absent: an empty id, a null pointer, no rooms or the base class's hearts.
ENGINE_COMPONENT(RunGenerationContext);

void RunGenerationContext::Start() {
    if (auto* generation = world().FindObjectOfType<LevelGenerationController>(true))
        generation->SetContext(this);
}

void RunGenerationContext::OnDestroy() {
    // Clears the context on every generation controller found, so that none is left pointing at
    // this destroyed component.
    for (auto* generation : world().FindObjectsOfType<LevelGenerationController>(true))
        generation->SetContext(nullptr);
}

int RunGenerationContext::GetWorkingHp() const {
    // The player exists only at some moments of a scene's life, so both the instance and its
    // hearts controller are tested before the base default is used.
    if (Player::instance && Player::instance->playerHPController)
        return Player::instance->playerHPController->GetWorkingHp();
    return GenerationContext::GetWorkingHp();
}

bool RunGenerationContext::IsEasyMode() const {
    return GamePlayOptions::IsEasyMode();
}

std::string RunGenerationContext::GetCurentLevelId() const {
    const GameProgressionController* progression = GameProgressionController::Instance;
    // No progression and a progression without a current level both lead to the empty id.
    const LevelData* level = progression ? progression->GetCurentLevel() : nullptr;
    // The run plays copies of its campaign's levels, which keep the asset id of their original.
    return level ? static_cast<const engine::DataAsset*>(level)->id : std::string();
}

const engine::DataAsset* RunGenerationContext::GetPreviousAction() const {
    const GameProgressionController* progression = GameProgressionController::Instance;
    return progression ? progression->GetPreviousAction() : nullptr;
}

const GridMap* RunGenerationContext::GetBoardGrid() const {
    const MainGameLevelMapController* hub = MainGameLevelMapController::Instance;
    return hub ? hub->grid.Get() : nullptr;
}

// An empty list means that no tutorial source was found or that it has no rooms to place.
std::vector<HandPlacedRoom> RunGenerationContext::GetTutorialRooms() const {
    const ITutorialLevelSource* levels = ITutorialLevelSource::Find(world());
    return levels ? levels->GetTutorialRooms() : std::vector<HandPlacedRoom>{};
}

}  // namespace game
