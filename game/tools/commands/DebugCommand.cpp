// The developer commands' base: gathering the run's pieces and the list line.
#include "game/tools/commands/DebugCommand.h"

#include "engine/core/Fields.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/foundation/runsave/CheatRunMark.h"
#include "game/presentation/hud/GameUIController.h"
#include "game/run/player/Player.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

// Reads a command's key, gathers the objects it works on when it is requested and builds its line
// for the list.
void DebugCommand::Read(engine::FieldReader& r) { r.Field("KeyToPress", KeyToPress); }

void DebugCommand::RequestAction(DebugCommandsController* commandsController) {
    GameArgs args;
    // Fetched anew for each request, since these objects can change between levels; DoAction must
    // test the ones it uses.
    args.main = MainGameLevelMapController::Instance;
    args.player = Player::instance;
    args.progression = GameProgressionController::Instance;
    args.ui = GameUIController::Instance;
    args.controller = commandsController;
    // Marked before the action, so the mark is in place even if the action leaves the level.
    if (ChangesRun()) CheatRunMark::MarkCheatUsed(GetCommandString());
    DoAction(args);
}

std::string DebugCommand::GetString() const {
    return std::string(engine::KeyName(KeyToPress)) + ": " + GetCommandString();
}

}  // namespace game
