// xoshiro128** with splitmix32 seeding.
#include "engine/core/Random.h"

#include <chrono>

namespace engine {

namespace {
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint32_t SplitMix32(std::uint32_t& x) {
    std::uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}
}  // namespace

Random::Random() {
    auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    InitState(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

Random& Random::Global() {
    static Random global;
    return global;
}

void Random::InitState(std::uint32_t seed) {
    std::uint32_t x = seed;
    for (auto& w : state_.s) w = SplitMix32(x);
    if (state_.IsZero()) state_.s[0] = 1;
}

void Random::SetState(const RandomState& state) {
    if (state.IsZero()) {
        InitState(0);
        return;
    }
    state_ = state;
}

std::uint32_t Random::NextUInt() {
    auto& s = state_.s;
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

int Random::Range(int min, int max) {
    const std::uint32_t draw = NextUInt();
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-shift maps the 32-bit draw onto the span without division; spans up to 2^32 fit.
    const std::uint64_t offset = (static_cast<std::uint64_t>(draw) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

float Random::Value() {
    // 24 bits give every float step of [0, 1] and reach both ends exactly.
    const std::uint32_t bits = NextUInt() >> 8;
    return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

float Random::Range(float min, float max) {
    const double u = static_cast<double>(NextUInt() >> 8) / 16777215.0;
    return static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - min) * u);
}

}  // namespace engine
