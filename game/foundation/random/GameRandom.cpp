// The seeded streams: setting, finding and seeding their states.
#include "game/foundation/random/GameRandom.h"

#include "engine/core/Log.h"

namespace game {

int RandomStreams::StateHolder::CompareTo(RandomType other) const {
    const auto a = static_cast<std::int32_t>(type), b = static_cast<std::int32_t>(other);
    return a < b ? -1 : (a > b ? 1 : 0);
}

RandomStreams::RandomStreams() = default;

RandomStreams::StateHolder* RandomStreams::Find(RandomType type) {
    for (StateHolder& holder : stateHolders)
        if (holder.Equals(type)) return &holder;
    return nullptr;
}

RandomStreams::StateHolder& RandomStreams::Holder(RandomType type) {
    // A stream never set is seeded from the clock-seeded generator, so two streams first drawn in the same
    // instant still get different sequences.
    StateHolder* holder = Find(type);
    if (!holder) {
        GetNewRandomState(type);
        holder = Find(type);
    }
    last_ = static_cast<std::size_t>(holder - stateHolders.data());
    return *holder;
}

void RandomStreams::LogItemPoolingDraw() {
    engine::Log::Info("Random.ItemPooling");
}

void RandomStreams::SetState(RandomType type, const engine::RandomState& state) {
    // The all-zero state would lock the generator; store what the generator would actually use instead.
    engine::Random normalised(0u);
    normalised.SetState(state);
    if (StateHolder* holder = Find(type))
        holder->state = normalised.GetState();
    else
        stateHolders.emplace_back(type, normalised.GetState());
}

bool RandomStreams::TryFindState(RandomType type, engine::RandomState& state) const {
    for (const StateHolder& holder : stateHolders) {
        if (holder.Equals(type)) {
            state = holder.state;
            return true;
        }
    }
    state = engine::RandomState{};
    return false;
}

engine::RandomState RandomStreams::FindStateOrCreate(RandomType type) {
    if (const StateHolder* holder = Find(type)) return holder->state;
    return GetNewRandomState(type);
}

engine::RandomState RandomStreams::GetNewRandomState(RandomType type) {
    const engine::Random seeded(random.NextUInt());
    SetState(type, seeded.GetState());
    return seeded.GetState();
}

}  // namespace game
