// DebugCommand: the base of the developer commands. Each command is a component under the command host
// (DebugCommandsController), bound to a key (`KeyToPress`); the host calls RequestAction when the key goes
// down, which gathers the run's pieces (GameArgs) and runs the command. A command that changes the run (all
// of them but the view commands) marks the run as a cheat run first.
//
//   class Command_HealToFull : public DebugCommand {
//       void DoAction(GameArgs& args) override { if (args.player) ...heal... }
//       std::string GetCommandString() const override { return "Heal To Full"; }
//   };
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/input/Key.h"

namespace game {

class DebugCommandsController;
class GameProgressionController;
class GameUIController;
class MainGameLevelMapController;
class Player;

class DebugCommand : public engine::Component {
public:
    // The current instance of each piece of the run, or null.
    class GameArgs {
    public:
        MainGameLevelMapController* main = nullptr;
        Player* player = nullptr;
        GameProgressionController* progression = nullptr;
        GameUIController* ui = nullptr;
        DebugCommandsController* controller = nullptr;
    };

    engine::Key KeyToPress = engine::Key::None;

    void Read(engine::FieldReader& r) override;

    virtual void DoAction(GameArgs& args) = 0;
    virtual std::string GetCommandString() const = 0;
    // Whether the command changes the run (and so makes it a cheat run); the view commands do not.
    virtual bool ChangesRun() const { return true; }

    // Builds the arguments from the current pieces and the given host, then runs DoAction.
    void RequestAction(DebugCommandsController* commandsController);
    // The list window's line: the key's name + ": " + the command string.
    std::string GetString() const;
};

}  // namespace game
