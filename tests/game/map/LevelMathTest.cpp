// Cell helpers and the cycle shuffles of the level-generation stream.
#include <gtest/gtest.h>

#include <numeric>

#include "game/map/LevelMath.h"
#include "tests/game/board/BoardTestKit.h"

namespace {

using engine::Vec2Int;
namespace LevelMath = game::LevelMath;

// Checks the cell helpers on plain numbers, then the shuffles on the seeded level-generation
// stream. The shuffle test saves the stream's state, shuffles, and counts the draws since, because
// one draw more or less would shift every later result of the same seed.
TEST(LevelMathTest, RangesAndNearestCell) {
    EXPECT_TRUE(LevelMath::IsInRange({0, 0}, 3, 3));
    EXPECT_FALSE(LevelMath::IsInRange({3, 0}, 3, 3));
    EXPECT_FALSE(LevelMath::IsInRange({0, -1}, 3, 3));
    // The lower corner is inside and the upper one is outside: x = -2 passes, while x = 0 fails on
    // the next line.
    EXPECT_TRUE(LevelMath::IsInRange({-2, 4}, Vec2Int{-2, 0}, Vec2Int{0, 5}));
    EXPECT_FALSE(LevelMath::IsInRange({0, 4}, Vec2Int{-2, 0}, Vec2Int{0, 5}));
    game::Array2D<int> grid(4, 2);
    EXPECT_TRUE(LevelMath::IsInRange({3, 1}, grid));
    EXPECT_FALSE(LevelMath::IsInRange({1, 2}, grid));
    EXPECT_EQ(LevelMath::GetNearestInBounds({2, 1}, 5, 5), (Vec2Int{2, 1}));
    // Each axis is clamped on its own to 0..4, so -3 becomes 0 and 9 becomes 4.
    EXPECT_EQ(LevelMath::GetNearestInBounds({-3, 9}, 5, 5), (Vec2Int{0, 4}));
}

TEST(LevelMathTest, ShuffleLeavesNoElementInPlaceAndDrawsOncePerStep) {
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        board_tests::SeedLevelGen(seed);
        std::vector<int> two{0, 1};
        LevelMath::ShuffleArray(two);
        // With two elements the swap is the only order that leaves neither in place, so the seed
        // cannot matter.
        EXPECT_EQ(two, (std::vector<int>{1, 0}));

        for (int length : {3, 5, 8}) {
            std::vector<int> in(length);
            std::iota(in.begin(), in.end(), 0);
            const engine::RandomState before = board_tests::LevelGenState();
            const std::vector<int> out = LevelMath::ShuffleArrayCreateNew(in);
            EXPECT_EQ(board_tests::DrawsSince(before), length - 1);
            EXPECT_EQ(in[length - 1], length - 1);  // the input is left alone
            // One single cycle through every element: following it from 0 visits all of them.
            int at = 0, steps = 0;
            do {
                ASSERT_NE(out[at], at);
                at = out[at];
                ++steps;
            } while (at != 0);
            // A shuffle made of several shorter cycles would return to 0 early and give fewer
            // steps than elements.
            EXPECT_EQ(steps, length);
        }
    }
    std::vector<int> one{7};
    const engine::RandomState before = board_tests::LevelGenState();
    LevelMath::ShuffleArray(one);
    std::vector<int> none;
    LevelMath::ShuffleArray(none);
    EXPECT_EQ(board_tests::DrawsSince(before), 0);
}

}  // namespace
