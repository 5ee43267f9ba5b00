// The rooms fixture (a level with a real player, pools, the shop and the treasure room) under a run's
// progression, so that effects find the run's shop and pools, with helpers for passive items made of one
// effect: "fx/<name>" templates built from an effect's component description, gained and lost through the
// inventory. The engine's global generator is seeded, so chance effects draw the same on every run.
#pragma once

#include <string>

#include "game/run/progression/GameProgressionController.h"
#include "tests/game/run/RoomsFixture.h"

namespace run_tests {

class EffectsFixture : public RoomsFixture {
public:
    EffectsFixture();

    // A passive item template "fx/<name>" with the effect (a component description such as
    // R"({"type": "YumHeartEffect", "redHeart": "test/Red"})"; none when empty), made once: a later call with
    // the name gives the template made first.
    const engine::Template* EffectItem(const std::string& name, const std::string& effect);
    // A fresh copy of it, gained through the inventory.
    game::Item* Gain(const std::string& name, const std::string& effect);
    // The item lost through the inventory.
    void Lose(game::Item* item) { items->RemoveItem(item, Args()); }
    // The hearts as letters (r red, e empty, b blue), set.
    void SetHearts(const std::string& letters);
    // A level's start: the board set up on the map, the level started, the board drawn.
    void StartLevel(std::shared_ptr<game::LevelMap> map);
    // Damage requested from the player's hearts; what was applied.
    int Hit(int damage = 1);

    game::GameProgressionController* progression = nullptr;
};

}  // namespace run_tests
