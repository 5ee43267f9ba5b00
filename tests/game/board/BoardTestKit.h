// Small fixtures for board and generation tests: shapes and kinds made in code, and maps drawn as text.
//
// A map is drawn top row first, with north (+y) up: row 0 of the text is y = height - 1. Each character
// names a room anchored on that cell through the legend; '.' is an empty cell and '+' a cell covered by a
// large room anchored elsewhere (the builder skips it).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/foundation/random/GameRandom.h"
#include "game/map/LevelMap.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace board_tests {

using engine::Vec2Int;

// Owns shapes and kinds for the length of a test.
class Kit {
public:
    // A one-cell shape with exits named by the letters N (+y), E (+x), S (-y), W (-x); blocked exits the
    // same.
    game::Room_Figure& Cell(const std::string& exits, const std::string& blocked = "");
    game::Room_Figure& Shape(std::vector<Vec2Int> tiles, std::vector<Vec2Int> exits,
                             std::vector<Vec2Int> blocked = {});
    game::RoomType& Kind(int id, const std::string& name, bool secret = false, bool specialFigure = false);

    struct Legend {
        const game::Room_Figure* figure;
        const game::RoomType* type = nullptr;
        int distance = 0;
    };
    // A sized map (LevelX/LevelY as drawn) with a room for every legend character, placed row by row.
    std::unique_ptr<game::LevelMap> Map(const std::vector<std::string>& rows,
                                        const std::map<char, Legend>& legend) const;

private:
    std::vector<std::unique_ptr<game::Room_Figure>> figures_;
    std::vector<std::unique_ptr<game::RoomType>> kinds_;
};

// The offsets of direction letters.
Vec2Int Direction(char letter);

// Puts the level-generation stream into the state seeded from a number.
inline void SeedLevelGen(std::uint32_t seed) {
    game::GameRandom::SetState(game::GameRandom::RandomType::levelGen, engine::Random(seed).GetState());
}
inline engine::RandomState LevelGenState() {
    return game::GameRandom::FindStateOrCreate(game::GameRandom::RandomType::levelGen);
}
// How many draws moved the level-generation stream from `before` to now (up to a limit; -1 beyond it).
int DrawsSince(const engine::RandomState& before, int limit = 10000);

}  // namespace board_tests
