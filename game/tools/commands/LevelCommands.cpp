// The developer commands on the level and the run.
#include "game/tools/commands/LevelCommands.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/run/campaign/ProgressionAction.h"
#include "game/run/level/GameVictoryController.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

// Carries out the developer commands that act on a level or a run by calling the level, victory
// and progression controllers handed over in GameArgs. Each DoAction checks the parts it needs
// first and does nothing when one is missing. The Read methods load the base command's fields
// before their own.
void Command_GenerateNewLevel::DoAction(GameArgs& args) {
    if (args.main) args.main->RestartLevel();
}

void Command_ShowRooms::Read(engine::FieldReader& r) {
    DebugCommand::Read(r);
    r.Field("isShow", isShow);
}

void Command_ShowRooms::DoAction(GameArgs& args) {
    LevelMapRenderer* renderer = args.main ? args.main->LevelMapRenderer.Get() : nullptr;
    if (!renderer) return;
    if (isShow)
        renderer->RenderNotUnlockedAllSecretRooms();
    else
        renderer->DeleteNotUnlockedSecretRooms();
    // Flipped only once a renderer was found, so a press without one does not use up a turn: true
    // draws, the following false deletes.
    isShow = !isShow;
}

void Command_WinLevel::DoAction(GameArgs& args) {
    if (args.progression && args.main) GameVictoryController::InvokeVictory();
}

void Command_WinRun::Read(engine::FieldReader& r) {
    DebugCommand::Read(r);
    r.Field("onVictory", onVictory);
}

void Command_WinRun::DoAction(GameArgs& args) {
    if (!args.progression || !args.main) return;
    // The level's victory comes first, then the campaign step on the same progression; with no
    // step set, only the level is won.
    GameVictoryController::InvokeVictory();
    if (ProgressionAction* victory = onVictory.Get()) victory->DoAction(*args.progression, args.main);
}

void Command_WinToEnd::Read(engine::FieldReader& r) {
    DebugCommand::Read(r);
    r.Field("actionsToSkip", actionsToSkip);
}

void Command_WinToEnd::DoAction(GameArgs& args) {
    if (!args.progression) return;
    // Replaces the count instead of adding to it, so 8 leads to the same step from wherever the
    // campaign stands.
    args.progression->actionCount = actionsToSkip;
    args.progression->LoadNextStep();
}

ENGINE_COMPONENT(Command_GenerateNewLevel);
ENGINE_COMPONENT(Command_ShowRooms);
ENGINE_COMPONENT(Command_WinLevel);
ENGINE_COMPONENT(Command_WinRun);
ENGINE_COMPONENT(Command_WinToEnd);

}  // namespace game
