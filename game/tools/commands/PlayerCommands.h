// The developer commands on the player: items given, active items charged, gold given, hearts healed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "game/tools/commands/DebugCommand.h"

namespace game {

// Gives the player a fresh copy of each listed item, in order.
class Command_AddItems : public DebugCommand {
public:
    std::vector<engine::TemplateRef> itemsToAdd;
    bool useCustomName = false;
    std::string CustomName;

    void Read(engine::FieldReader& r) override;
    void DoAction(GameArgs& args) override;
    // "Add Items:" directly followed by the items' names joined with " + ", or the custom name.
    std::string GetCommandString() const override;
};

// One charge to each of the player's active items.
class Command_ChargeItems : public DebugCommand {
public:
    void DoAction(GameArgs& args) override;
    std::string GetCommandString() const override { return "Charge Active Items"; }
};

class Command_GiveGold : public DebugCommand {
public:
    int GoldToAdd = 0;

    void Read(engine::FieldReader& r) override;
    void DoAction(GameArgs& args) override;
    std::string GetCommandString() const override { return "Give " + std::to_string(GoldToAdd) + " Gold"; }
};

// Every red heart container filled.
class Command_HealToFull : public DebugCommand {
public:
    void DoAction(GameArgs& args) override;
    std::string GetCommandString() const override { return "Heal To Full"; }
};

}  // namespace game
