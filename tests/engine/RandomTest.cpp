// The global generator: reproducible from its state, never stuck at zero, bounded ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Random.h"

namespace {

TEST(RandomTest, SameStateGivesTheSameDrawsAndZeroStateIsNeverUsed) {
    engine::Random a(42);
    const engine::RandomState s = a.GetState();
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(a.Range(-5, 100));
    a.SetState(s);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Range(-5, 100), first[i]);

    engine::Random z(1);
    z.SetState(engine::RandomState{});
    EXPECT_FALSE(z.GetState().IsZero());
    EXPECT_NE(z.NextUInt() | z.NextUInt(), 0u);
}

TEST(RandomTest, RangesAreBoundedAndEmptyRangesGiveTheirMinimum) {
    engine::Random r(3);
    for (int i = 0; i < 20000; ++i) {
        const int v = r.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        const float f = r.Range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    // The widest range: the top is left out, and the span of 2^32 - 1 does not overflow.
    engine::Random w(12345);
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    for (int expected : {-1628816192, -1707039187, 2085409343}) {
        const int v = w.Range(lo, hi);
        EXPECT_LT(v, hi);
        EXPECT_EQ(v, expected);
    }
}

TEST(RandomTest, KnownSequenceIsTheSameOnEveryMachine) {
    // Fixed expectations: a change here changes every seeded level of the game.
    engine::Random r(12345);
    EXPECT_EQ(r.NextUInt(), 518667457u);
    EXPECT_EQ(r.NextUInt(), 440444462u);
    EXPECT_EQ(r.NextUInt(), 4232892992u);
    EXPECT_EQ(r.NextUInt(), 3757857622u);
    engine::Random q(12345);
    EXPECT_EQ(q.Range(0, 100), 12);
    EXPECT_EQ(q.Range(-50, 50), -40);
}

// Generation tests an exit's give-up chance on the integer draw; it must decide every draw as the float
// comparison does, or the levels of every seed change.
TEST(RandomTest, AChanceTestedOnTheIntegerDrawDecidesAsTheFloatComparison) {
    const float chances[] = {0.0f, 0.5f, 0.3f, 0.75f, 1.0f, std::nextafter(1.0f, 0.0f), 1e-8f, -0.5f, 2.0f,
                             std::numeric_limits<float>::quiet_NaN()};
    for (const float chance : chances) {
        SCOPED_TRACE(chance);
        const engine::Random::AtMostChance test(chance);
        // Every one of the 2^24 draws: those below the limit pass, the others fail.
        std::uint32_t passing = 0;
        for (std::uint32_t bits = 0; bits < (1u << 24); ++bits)
            if (engine::Random::FloatOf(bits, 0.0f, 1.0f) <= chance) ++passing;
        ASSERT_EQ(test.PassingDraws(), passing);
        if (passing > 0) {
            EXPECT_LE(engine::Random::FloatOf(passing - 1, 0.0f, 1.0f), chance);
        }
        if (passing < (1u << 24)) {
            EXPECT_FALSE(engine::Random::FloatOf(passing, 0.0f, 1.0f) <= chance);
        }
        // Drawn from a state: the same outcome and the same next state as drawing the float.
        engine::RandomState a = engine::Random(7).GetState(), b = a;
        for (int i = 0; i < 2000; ++i) {
            ASSERT_EQ(test.Draw(a), engine::Random::Range(b, 0.0f, 1.0f) <= chance);
            ASSERT_EQ(a, b);
        }
    }
}

}  // namespace
