// The developer commands on what is shown.
#include "game/tools/commands/ViewCommands.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/hud/GameUIController.h"
#include "game/tools/commands/DebugCommandsController.h"

namespace game {

// Toggles the command list window and the HUD layers. Each command keeps a flag with the state its
// next press will apply, sets it on the objects it finds and then inverts it; Read can give the
// flag another starting value.
void Command_ShowDebugCommands::Read(engine::FieldReader& r) {
    DebugCommand::Read(r);
    r.Field("isShow", isShow);
}

void Command_ShowDebugCommands::DoAction(GameArgs& args) {
    if (!args.controller) return;
    if (engine::GameObject* window = args.controller->textWindow.Get()) window->SetActive(isShow);
    isShow = !isShow;
}

void Command_SwitchGUI::Read(engine::FieldReader& r) {
    DebugCommand::Read(r);
    r.Field("isEnabled", isEnabled);
}

void Command_SwitchGUI::DoAction(GameArgs& args) {
    if (!args.ui) return;
    // Both layers get the same value before the flip, so they switch together, and a missing layer
    // does not keep the other from switching.
    if (engine::GameObject* game = args.ui->GameUI_Holder.Get()) game->SetActive(isEnabled);
    if (engine::GameObject* menu = args.ui->MenuUI_Holder.Get()) menu->SetActive(isEnabled);
    isEnabled = !isEnabled;
}

ENGINE_COMPONENT(Command_ShowDebugCommands);
ENGINE_COMPONENT(Command_SwitchGUI);

}  // namespace game
