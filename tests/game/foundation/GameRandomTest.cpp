// The seeded streams: reproducible from a saved state, independent of each other and of the global generator.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/random/GameRandom.h"

namespace {

using game::RandomStreams;
using Type = RandomStreams::RandomType;

engine::RandomState StateFromSeed(std::uint32_t seed) {
    return engine::Random(seed).GetState();
}

std::vector<int> Draws(RandomStreams& streams, Type type, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(streams.Range(type, 0, 1000));
    return out;
}

TEST(GameRandomTest, RestoredStateRepeatsTheDrawsWhateverHappensInBetween) {
    RandomStreams streams;
    streams.SetState(Type::levelGen, StateFromSeed(7));
    const std::vector<int> first = Draws(streams, Type::levelGen, 16);

    streams.SetState(Type::levelGen, StateFromSeed(7));
    for (int i = 0; i < 5; ++i) engine::Random::Global().NextUInt();
    streams.Range(Type::itemPooling, 0, 10);  // the other stream moves on its own
    EXPECT_EQ(Draws(streams, Type::levelGen, 16), first);

    // Each draw is exactly one step of the engine's generator from that state.
    engine::Random reference(7);
    for (int value : first) EXPECT_EQ(value, reference.Range(0, 1000));
}

TEST(GameRandomTest, StreamDrawsLeaveTheGlobalGeneratorAlone) {
    engine::Random& global = engine::Random::Global();
    engine::Random withoutStreams(0u);
    withoutStreams.SetState(global.GetState());

    RandomStreams streams;
    EXPECT_EQ(global.NextUInt(), withoutStreams.NextUInt());
    streams.Range(Type::levelGen, 0, 50);
    streams.Range(Type::levelGen, 0.0f, 1.0f);
    streams.GetNewRandomState(Type::itemPooling);
    EXPECT_EQ(global.NextUInt(), withoutStreams.NextUInt());
}

// The generator's next output depends on the second state word only: output = rotl(s1 * 5, 7) * 9. Inverting
// that gives a state whose first draw is any wanted value.
engine::RandomState StateWhoseFirstDrawIs(std::uint32_t output) {
    const std::uint32_t inverseOf9 = 0x38E38E39u, inverseOf5 = 0xCCCCCCCDu;
    const std::uint32_t rotated = output * inverseOf9;
    const std::uint32_t times5 = (rotated >> 7) | (rotated << 25);
    engine::RandomState state;
    state.s = {1u, times5 * inverseOf5, 2u, 3u};
    return state;
}

TEST(GameRandomTest, BoundsOfBothForms) {
    RandomStreams streams;
    streams.SetState(Type::levelGen, StateFromSeed(3));
    for (int i = 0; i < 20000; ++i) {
        ASSERT_EQ(streams.Range(Type::levelGen, 0, 1), 0);
        const int v = streams.Range(Type::levelGen, -3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        const float f = streams.Range(Type::levelGen, 0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    // The largest draw: the int form stays below its bound, the float form reaches it.
    streams.SetState(Type::levelGen, StateWhoseFirstDrawIs(0xFFFFFFFFu));
    EXPECT_EQ(streams.Range(Type::levelGen, 0, 7), 6);
    streams.SetState(Type::levelGen, StateWhoseFirstDrawIs(0xFFFFFFFFu));
    EXPECT_EQ(streams.Range(Type::levelGen, 0.0f, 1.0f), 1.0f);
    streams.SetState(Type::levelGen, StateWhoseFirstDrawIs(0xFFFFFFFFu));
    EXPECT_EQ(streams.Range(Type::levelGen, -2147483647 - 1, 2147483647), 2147483646);

    // Empty and reversed ranges give their minimum and still advance the stream by one step.
    streams.SetState(Type::levelGen, StateFromSeed(9));
    EXPECT_EQ(streams.Range(Type::levelGen, 4, 4), 4);
    EXPECT_EQ(streams.Range(Type::levelGen, 4, 1), 4);
    engine::Random reference(9);
    reference.NextUInt();
    reference.NextUInt();
    engine::RandomState state;
    ASSERT_TRUE(streams.TryFindState(Type::levelGen, state));
    EXPECT_EQ(state, reference.GetState());
}

TEST(GameRandomTest, HoldersAreCreatedOnceAndOnlyWhenNeeded) {
    RandomStreams streams;
    engine::RandomState state = StateFromSeed(1);
    EXPECT_FALSE(streams.TryFindState(Type::itemPooling, state));
    EXPECT_TRUE(state.IsZero());
    EXPECT_TRUE(streams.StateHolders().empty());

    streams.Range(Type::levelGen, 0, 5);  // the first draw seeds the stream
    ASSERT_EQ(streams.StateHolders().size(), 1u);
    streams.SetState(Type::levelGen, StateFromSeed(2));
    ASSERT_EQ(streams.StateHolders().size(), 1u);
    EXPECT_EQ(streams.StateHolders()[0].state, StateFromSeed(2));

    const engine::RandomState created = streams.FindStateOrCreate(Type::itemPooling);
    EXPECT_FALSE(created.IsZero());
    EXPECT_EQ(streams.FindStateOrCreate(Type::itemPooling), created);
    EXPECT_EQ(streams.StateHolders().size(), 2u);
    EXPECT_TRUE(streams.StateHolders()[1].Equals(Type::itemPooling));
    EXPECT_LT(streams.StateHolders()[0].CompareTo(Type::itemPooling), 0);

    // An all-zero state would stall the generator; the stream stores a usable one instead.
    streams.SetState(Type::levelGen, engine::RandomState{});
    ASSERT_TRUE(streams.TryFindState(Type::levelGen, state));
    EXPECT_FALSE(state.IsZero());
}

TEST(GameRandomTest, OnlyItemPoolDrawsAreLogged) {
    RandomStreams streams;
    engine::LogCapture log;
    streams.Range(Type::levelGen, 0, 5);
    streams.Range(Type::levelGen, 0.0f, 5.0f);
    EXPECT_EQ(log.Count("Random.ItemPooling"), 0);
    streams.Range(Type::itemPooling, 0, 5);
    streams.Range(Type::itemPooling, 0.0f, 5.0f);
    EXPECT_EQ(log.Count("Random.ItemPooling"), 2);
}

TEST(GameRandomTest, StaticFacadeSharesOneSetOfStreams) {
    game::GameRandom::SetState(Type::levelGen, StateFromSeed(11));
    const int a = game::GameRandom::Range(Type::levelGen, 0, 1 << 20);
    game::GameRandom::Streams().SetState(Type::levelGen, StateFromSeed(11));
    EXPECT_EQ(game::GameRandom::Range(Type::levelGen, 0, 1 << 20), a);
}

}  // namespace
