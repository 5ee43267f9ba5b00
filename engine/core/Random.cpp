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

Random::AtMostChance::AtMostChance(float chance) {
    // The smallest count of passing draws: every draw below it passes, the draw equal to it fails. A NaN
    // chance passes nothing, as the float comparison would.
    std::uint32_t low = 0, high = 1u << 24;
    while (low < high) {
        const std::uint32_t mid = low + (high - low) / 2;
        if (FloatOf(mid, 0.0f, 1.0f) <= chance)
            low = mid + 1;
        else
            high = mid;
    }
    passing_ = low;
}

float Random::Value() {
    return FloatOf(NextUInt() >> 8, 0.0f, 1.0f);
}

}  // namespace engine
