// The base of the strategies that choose a level's secret kinds and have their rules place them, and the set
// of chosen kinds they share.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "game/generation/settings/DoorCells.h"
#include "game/generation/settings/LevelGeneratorParams.h"
#include "game/generation/settings/MinorGenerationParams.h"

namespace game {

class LevelMap;

// The chosen secret kinds: one container per kind, counts added up.
class SecretRoomContainer {
public:
    std::vector<LevelGeneratorParams::RoomTypeContainer> containers;
    // Adds the container's count to the listed container of its kind, or lists a copy of it.
    void Add(const LevelGeneratorParams::RoomTypeContainer& container);
    // Kind id ascending.
    void Sort();
};

class SecretRoomGenerator : public engine::DataAsset {
public:
    // Places the level's secret rooms; false fails the attempt (a kind with the cancel flag was not placed).
    virtual bool AddSecretRooms(LevelMap& map, const LevelGeneratorParams& mainParams,
                                const MinorGenerationParams& minorParams) = 0;

protected:
    // How the last room of each kind is asked for.
    enum class LastRoomTest { ruleApplies, none };
    // Places the chosen kinds in kind order: every room but the last of a kind without the limiter, the last
    // with it (unless limiters are ignored), then runs the overflow patcher. `stop`, when given and set,
    // ends the placing early; with `stopPastOverallLimit` the attempt fails as soon as the limiters' overall
    // count is past its maximum.
    bool PlaceChosenKinds(LevelMap& map, const LevelGeneratorParams& params, const MinorGenerationParams& minor,
                          SecretRoomContainer& chosen, LastRoomTest lastRoomTest, const bool* stop = nullptr);
    // Forgets the error rooms registered by earlier attempts.
    static void ClearErrorRooms();

private:
    // The map's door cells, one list for every rule of a call, brought up to date with the rooms placed
    // before each rule is asked; its storage serves the next call.
    DoorCells doors_;
};

}  // namespace game
