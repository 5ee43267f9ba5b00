// xoshiro128** with splitmix32 seeding.
#include "engine/core/Random.h"

#include <chrono>

namespace engine {

namespace {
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

float Random::Value() {
    // 24 bits give every float step of [0, 1] and reach both ends exactly.
    const std::uint32_t bits = NextUInt() >> 8;
    return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

}  // namespace engine
