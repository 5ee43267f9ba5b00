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

    std::uint32_t NextUInt() { return Next(state_); }
    // An integer in [min, max - 1]; max <= min gives min. One step per call, whatever the range.
    int Range(int min, int max) { return Range(state_, min, max); }
    // A float in [min, max], both ends reachable. One step per call.
    float Range(float min, float max) { return Range(state_, min, max); }
    // A float in [0, 1], both ends reachable.
    float Value();

    // The same draws made on a state kept elsewhere (the game's seeded streams), inline for the generator's
    // inner loops. The state must not be all zero.
    static std::uint32_t Next(RandomState& state) {
        auto& s = state.s;
        const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
        const std::uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }
    static int Range(RandomState& state, int min, int max) {
        const std::uint32_t draw = Next(state);
        if (max <= min) return min;
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        // Multiply-shift maps the 32-bit draw onto the span without division; spans up to 2^32 fit.
        const std::uint64_t offset = (static_cast<std::uint64_t>(draw) * span) >> 32;
        return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
    }
    static float Range(RandomState& state, float min, float max) { return FloatOf(Next(state) >> 8, min, max); }
    // The float in [min, max] that Range gives for the draw's top 24 bits; 24 bits give every float step and
    // reach both ends exactly.
    static float FloatOf(std::uint32_t bits24, float min, float max) {
        const double u = static_cast<double>(bits24) / 16777215.0;
        return static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - min) * u);
    }

    // "Range(state, 0, 1) <= chance" decided on the integer draw: the same outcome and the same one step as
    // drawing the float and comparing it, without the conversion and division on the draw's path. The float
    // grows with the draw's bits, so the draws that pass are those below a limit found once.
    class AtMostChance {
    public:
        explicit AtMostChance(float chance);
        bool Draw(RandomState& state) const { return (Next(state) >> 8) < passing_; }
        std::uint32_t PassingDraws() const { return passing_; }

    private:
        std::uint32_t passing_;  // how many of the 2^24 draws give a float at most the chance
    };

private:
    static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    RandomState state_;
};

}  // namespace engine
