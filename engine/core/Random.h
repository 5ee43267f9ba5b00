// A small deterministic generator (xoshiro128**) with a readable and writable state of four 32-bit words.
// The engine's global generator is one of these; the game's seeded streams swap their states through it.
// Draws use integer arithmetic only, so the same state gives the same draws on every machine and build.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

struct RandomState {
    std::array<std::uint32_t, 4> s{};
    bool IsZero() const { return (s[0] | s[1] | s[2] | s[3]) == 0; }
    bool operator==(const RandomState&) const = default;
};

class Random {
public:
    Random();  // seeded from the clock
    explicit Random(std::uint32_t seed) { InitState(seed); }

    // The process-wide global generator, for cosmetic randomness.
    static Random& Global();

    // Seeds the state from one 32-bit number (splitmix); never yields the all-zero state.
    void InitState(std::uint32_t seed);
    RandomState GetState() const { return state_; }
    // An all-zero state would lock the generator at zero; it is replaced by the state seeded from 0.
    void SetState(const RandomState& state);

    std::uint32_t NextUInt();
    // An integer in [min, max - 1]; max <= min gives min. One step per call, whatever the range.
    int Range(int min, int max);
    // A float in [min, max], both ends reachable. One step per call.
    float Range(float min, float max);
    // A float in [0, 1], both ends reachable.
    float Value();

private:
    RandomState state_;
};

}  // namespace engine
