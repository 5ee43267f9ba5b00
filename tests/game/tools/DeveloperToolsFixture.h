// The shipped game as a developer build plays it: the command host of the boot scene with its keys, the
// level scene's cheats, over a test campaign (ShippedRunFixture).
#pragma once

#include <string>

#include "engine/input/Key.h"
#include "game/foundation/profile/ProfileRecords.h"
#include "tests/game/run/ShippedRunFixture.h"

namespace tools_tests {

// A key pressed and released in a running shipped game, a frame each.
void PressKey(run_tests::ShippedRunFixture& game, engine::Key key);

class DeveloperToolsFixture : public run_tests::ShippedRunFixture {
public:
    DeveloperToolsFixture() : ShippedRunFixture(engine::Content::Developer::Include) {}

    void Press(engine::Key key) { PressKey(*this, key); }
    // The text of the command list window, or "" without one.
    std::string CommandList() const;
    bool CommandListShown() const;
    // The stored "Cheats" record of the profile in play.
    game::CheatsData& Cheats() const;
    // Stores the switches, then quits and starts the game again: the next level scene applies them.
    void RelaunchWithCheats(bool infHP, bool infGold, bool showRooms);
    // The secret rooms of the level whose views are drawn while they are still covered.
    int CoveredSecretRoomsDrawn() const;
    int Gold() const;
    int Hearts() const;
};

}  // namespace tools_tests
