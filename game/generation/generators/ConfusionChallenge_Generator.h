// The confusion challenge's secret-room generator: each secret room's kind is drawn with equal chances among
// the kinds whose rules apply to the board. The kind draws use the engine's global generator, so the same
// saved stream state may give other kinds.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "game/generation/generators/SecretRoomGenerator.h"

namespace game {

class ConfusionChallenge_Generator : public SecretRoomGenerator {
public:
    std::vector<LevelGeneratorParams::RoomTypeContainer> rooms;  // the kinds it may use, with counts
    engine::AssetRef<engine::DataAsset>
        bossRush_level;                           // the level (LevelData) where the last kind is not used
    engine::AssetRef<const RoomType> portalRoom;  // a kind left out on multiple-start boards

    void Read(engine::FieldReader& r) override;
    bool AddSecretRooms(LevelMap& map, const LevelGeneratorParams& mainParams,
                        const MinorGenerationParams& minorParams) override;
};

}  // namespace game
