// The game's two reproducible random streams: level generation and item pools.
// Each stream keeps its own generator state (the engine's four-word state), which the run save stores and
// restores. Drawing from a stream never touches the engine's global generator, and global draws never touch a
// stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

namespace game {

// The streams and their states. `GameRandom` is the process-wide instance of this; tests use their own.
class RandomStreams {
public:
    enum class RandomType : std::int32_t { levelGen = 0, itemPooling = 1 };

    class StateHolder {
    public:
        StateHolder(RandomType type_, const engine::RandomState& state_) : type(type_), state(state_) {}
        int CompareTo(RandomType other) const;
        bool Equals(RandomType other) const { return type == other; }

        RandomType type;
        engine::RandomState state;
    };

    RandomStreams();

    // An integer in [min, max - 1]; max <= min gives min. Each draw advances the stream by one step.
    int Range(RandomType type, int min, int max) { return Draw(type, min, max); }
    // A float in [min, max], both ends reachable. One step per draw.
    float Range(RandomType type, float min, float max) { return Draw(type, min, max); }

    // The stream's state itself (seeded on first use), for a loop that draws many times in a row with the
    // engine's draws: it stays valid until a stream that has no holder yet is added. The holder last drawn
    // from is tried first, as generation draws thousands of times a level from one stream.
    engine::RandomState& State(RandomType type) {
        return last_ < stateHolders.size() && stateHolders[last_].type == type ? stateHolders[last_].state
                                                                               : Holder(type).state;
    }

    // Overwrites the stream's state, adding its holder when it has none.
    void SetState(RandomType type, const engine::RandomState& state);
    // The stream's state and true; an all-zero state and false when the stream has never been used.
    bool TryFindState(RandomType type, engine::RandomState& state) const;
    // The stream's state, seeding the stream first when it has none.
    engine::RandomState FindStateOrCreate(RandomType type);
    // Seeds the stream afresh from the clock-seeded generator and returns the new state.
    engine::RandomState GetNewRandomState(RandomType type);

    const std::vector<StateHolder>& StateHolders() const { return stateHolders; }

private:
    StateHolder* Find(RandomType type);
    // The stream's holder, seeded on first use.
    StateHolder& Holder(RandomType type);
    static void LogItemPoolingDraw();
    // Draws on the stream's own state, so the global generator is untouched; the draw is inline.
    template <class T>
    T Draw(RandomType type, T min, T max) {
        if (type == RandomType::itemPooling) LogItemPoolingDraw();
        return engine::Random::Range(State(type), min, max);
    }

    std::vector<StateHolder> stateHolders;  // states are never all zero (SetState stores a usable one)
    std::size_t last_ = 0;                      // the holder of the latest draw
    engine::Random random;                  // seeded from the clock; seeds streams that were never set
};

// The process-wide streams, reached statically as the rest of the game expects.
class GameRandom {
public:
    using RandomType = RandomStreams::RandomType;
    using StateHolder = RandomStreams::StateHolder;

    static int Range(RandomType type, int min, int max) { return Streams().Range(type, min, max); }
    static float Range(RandomType type, float min, float max) { return Streams().Range(type, min, max); }
    static void SetState(RandomType type, const engine::RandomState& state) {
        Streams().SetState(type, state);
    }
    static bool TryFindState(RandomType type, engine::RandomState& state) {
        return Streams().TryFindState(type, state);
    }
    static engine::RandomState FindStateOrCreate(RandomType type) {
        return Streams().FindStateOrCreate(type);
    }
    static engine::RandomState GetNewRandomState(RandomType type) {
        return Streams().GetNewRandomState(type);
    }

    static RandomStreams& Streams() {
        static RandomStreams streams;
        return streams;
    }
};

}  // namespace game
