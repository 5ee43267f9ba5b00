// The profile's win streak as the run sees it: a won run extends it; a lost, abandoned or restarted run
// breaks it. The lifetime statistics (MainStatisticsCollector) implement it; without them nothing is kept.
#pragma once

#include "engine/core/World.h"

namespace game {

class IWinStreak {
public:
    virtual ~IWinStreak() = default;
    virtual void AddWinstreak() = 0;
    virtual void RemoveWinstreak() = 0;

    // The win streak of the running game (the persistent scene included), or null.
    static IWinStreak* Find(const engine::World& world) { return world.FindObjectOfType<IWinStreak>(true); }
};

}  // namespace game
