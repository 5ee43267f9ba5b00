// The developer commands on the level and the run: a new board, the covered secret rooms drawn or removed,
// the level won, the run won, steps skipped.
#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "game/tools/commands/DebugCommand.h"

namespace game {

class ProgressionAction;

// A new board for the level (the hearts healed, as every restart of a level does).
class Command_GenerateNewLevel : public DebugCommand {
public:
    void DoAction(GameArgs& args) override;
    std::string GetCommandString() const override { return "Generate New Level"; }
};

// Draws every secret room not yet uncovered, then removes those drawings on the next press.
class Command_ShowRooms : public DebugCommand {
public:
    bool isShow = true;

    void Read(engine::FieldReader& r) override;
    void DoAction(GameArgs& args) override;
    std::string GetCommandString() const override { return "Show/Hide not unlocked rooms"; }
};

class Command_WinLevel : public DebugCommand {
public:
    void DoAction(GameArgs& args) override;
    std::string GetCommandString() const override { return "Win Level"; }
};

// Wins the level, then runs the campaign's victory step.
class Command_WinRun : public DebugCommand {
public:
    engine::AssetRef<ProgressionAction> onVictory;

    void Read(engine::FieldReader& r) override;
    void DoAction(GameArgs& args) override;
    std::string GetCommandString() const override { return "Win Run"; }
};

// Jumps to step `actionsToSkip` of the campaign and takes it.
class Command_WinToEnd : public DebugCommand {
public:
    int actionsToSkip = 8;

    void Read(engine::FieldReader& r) override;
    void DoAction(GameArgs& args) override;
    std::string GetCommandString() const override { return "SkipToEnd"; }
};

}  // namespace game
