// Fixtures for generation tests: a small catalogue made in code (every one-cell door set), a generator and
// parameters around it, and the shipped content loaded once.
#pragma once

#include <memory>

#include "engine/core/Content.h"
#include "game/generation/generators/QueueGrowth_LevelGenerator.h"
#include "game/generation/generators/QueueGrowth_SecretRoomGenerator.h"
#include "game/generation/settings/LevelGeneratorParams.h"
#include "game/generation/settings/RoomLayoutPicker.h"
#include "tests/game/board/BoardTestKit.h"

namespace generation_tests {

using engine::Vec2Int;

// The shipped content, loaded once for the test binary.
engine::Content& ShippedContent();

// A one-cell catalogue with every door set, and growth parameters over it.
struct GrowthFixture {
    GrowthFixture();

    board_tests::Kit kit;
    game::RoomLayoutPicker picker;
    game::RoomType& start = kit.Kind(2, "Start");
    game::Room_Figure& cross = kit.Cell("NESW");
    game::QueueGrowth_LevelGenerator generator;
    game::QueueGrowth_SecretRoomGenerator secretGenerator;
    game::LevelGeneratorParams params;

    static game::LevelGeneratorParams::RoomTypeContainer Container(const game::RoomType& kind, int count = 1,
                                                                   float chance = 1, bool cancel = false);
};

}  // namespace generation_tests
