// The developer commands on what is shown: the command list window and the HUD. They leave the run as it is.
#pragma once

#include <string>

#include "game/tools/commands/DebugCommand.h"

namespace game {

// Shows the host's list window, then hides it on the next press.
class Command_ShowDebugCommands : public DebugCommand {
public:
    bool isShow = true;

    void Read(engine::FieldReader& r) override;
    void DoAction(GameArgs& args) override;
    std::string GetCommandString() const override { return "Show/Hide Debug Commands Window"; }
    bool ChangesRun() const override { return false; }
};

// Sets the HUD's game and menu layers active to `isEnabled`, then flips it: hides, then shows them again.
class Command_SwitchGUI : public DebugCommand {
public:
    bool isEnabled = false;

    void Read(engine::FieldReader& r) override;
    void DoAction(GameArgs& args) override;
    std::string GetCommandString() const override { return "Enable/Disable GUI"; }
    bool ChangesRun() const override { return false; }
};

}  // namespace game
