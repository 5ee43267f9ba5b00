// The level fixture of the board's tests with a real player: hearts (3 slots, 2 red to start), gold (capped
// at 99) with the room reward (1 + 0, 1, 2 by combo, combo up to 4), the inventory (3 active slots, the test
// pickaxe) and the trinket holder; a HUD and a sound controller; and test item templates "test/<Name>" with
// fixed charges, so that tuning the shipped items breaks no test.
#pragma once

#include "game/run/items/Item.h"
#include "game/run/items/ItemEffect.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerGoldController.h"
#include "game/run/player/PlayerHPController.h"
#include "game/run/player/PlayerItemsController.h"
#include "game/run/player/PlayerRoomRewardController.h"
#include "game/run/player/PlayerTrinketController.h"
#include "tests/game/board/LevelFixture.h"

namespace run_tests {

using engine::Vec2Int;

// A passive effect that counts its hooks.
class CountingEffect : public game::ItemEffect {
public:
    int added = 0, removed = 0;
    void OnEffectAdd(Args&) override { ++added; }
    void OnEffectRemove(Args&) override { ++removed; }
};

class RunFixture : public board_tests::LevelFixture {
public:
    RunFixture();

    // A fresh copy of a test item template under the inventory, as a grant makes it (not yet added).
    game::Item* Copy(const std::string& name);
    // Copies the template and adds it to the inventory.
    game::Item* Grant(const std::string& name);
    game::Item::ItemExternalEventArgs Args(Vec2Int cell = {0, 0}) const { return items->ExternalArgs(cell); }
    // A tap on the cell: the cursor goes there, then the level input activates (a use of the selected item).
    void Dig(Vec2Int cell);
    // The hearts as letters: r red, e empty, b blue.
    std::string Hearts() const;

    game::Player* thePlayer = nullptr;
    game::PlayerHPController* hearts = nullptr;
    game::PlayerGoldController* gold = nullptr;
    game::PlayerRoomRewardController* reward = nullptr;
    game::PlayerItemsController* items = nullptr;
    game::PlayerTrinketController* trinket = nullptr;
};

}  // namespace run_tests
