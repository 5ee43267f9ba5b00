// The secret-room generator of normal runs: it chooses kinds from the level's secret containers by their
// chances until the attempt's secret-room count is reached, and has their rules place them.
#pragma once

#include "game/generation/generators/SecretRoomGenerator.h"

namespace game {

class QueueGrowth_SecretRoomGenerator : public SecretRoomGenerator {
public:
    static constexpr int kMaxChoosingPasses = 1000;

    bool AddSecretRooms(LevelMap& map, const LevelGeneratorParams& data,
                        const MinorGenerationParams& changedParams) override;

private:
    SecretRoomContainer chosen_;  // the latest attempt's kinds; the storage serves the next attempt
};

}  // namespace game
