// The profile's win streak as the run and the menu see it: a won run extends it; a lost, abandoned or
// restarted run breaks it; the menu shows it (a signed count: wins in a row, or losses in a row below 0). The lifetime statistics (MainStatisticsCollector) implement it; without them nothing is kept.
#pragma once

#include "engine/core/World.h"

namespace game {

class IWinStreak {
public:
    virtual ~IWinStreak() = default;
    virtual void AddWinstreak() = 0;
    virtual void RemoveWinstreak() = 0;
    virtual int GetWinstreak() const = 0;

    // The win streak of the running game (the persistent scene included), or null.
    static IWinStreak* Find(const engine::World& world) { return world.FindObjectOfType<IWinStreak>(true); }
};

}  // namespace game
