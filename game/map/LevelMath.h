// Cell range tests and the two array shuffles of level generation, drawn from the level-generation stream.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "game/foundation/random/GameRandom.h"
#include "game/map/Array2D.h"

namespace game::LevelMath {

using engine::Vec2Int;

inline bool IsInRange(Vec2Int position, int MaxX, int MaxY) {
    return position.x >= 0 && position.y >= 0 && position.x < MaxX && position.y < MaxY;
}
inline bool IsInRange(Vec2Int position, Vec2Int minBounds, Vec2Int maxBounds) {
    return position.x >= minBounds.x && position.y >= minBounds.y && position.x < maxBounds.x &&
           position.y < maxBounds.y;
}
template <class T>
bool IsInRange(Vec2Int position, const Array2D<T>& array) {
    return IsInRange(position, array.GetLength(0), array.GetLength(1));
}

// The position itself when it is in range, else each coordinate clamped into 0 .. Max - 1.
Vec2Int GetNearestInBounds(Vec2Int position, int MaxX, int MaxY);

// Sattolo's shuffle: for n from the last index down to 1, swap n with j drawn in [0, n). No element keeps its
// place and the result is one cycle; an array of length L takes L - 1 draws, shorter than 2 takes none.
// The draws are made on `levelGen`, the level-generation stream's state (RandomStreams::State).
template <class T>
void ShuffleArray(std::vector<T>& array, engine::RandomState& levelGen) {
    for (int n = static_cast<int>(array.size()) - 1; n >= 1; --n) {
        const int j = engine::Random::Range(levelGen, 0, n);
        std::swap(array[n], array[j]);
    }
}
template <class T>
void ShuffleArray(std::vector<T>& array) {
    if (array.size() < 2) return;
    ShuffleArray(array, GameRandom::Streams().State(GameRandom::RandomType::levelGen));
}

// A shuffled copy; the input is left as it was.
template <class T>
std::vector<T> ShuffleArrayCreateNew(const std::vector<T>& inArray) {
    std::vector<T> copy = inArray;
    ShuffleArray(copy);
    return copy;
}

}  // namespace game::LevelMath
