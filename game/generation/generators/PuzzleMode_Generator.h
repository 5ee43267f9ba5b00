// The puzzle mode's secret-room generator: each level takes a fixed bundle of secret kinds from the pool of
// its board size; every bundle of a pool is used once before any is used again.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "game/generation/generators/SecretRoomGenerator.h"

namespace game {

class PuzzleMode_Generator : public SecretRoomGenerator {
public:
    class RoomGenerationBundle {
    public:
        std::vector<LevelGeneratorParams::RoomTypeContainer> rooms;
        void Read(engine::FieldReader& r);
    };

    std::vector<RoomGenerationBundle> bundles_easy;
    std::vector<RoomGenerationBundle> bundles_normal;
    std::vector<RoomGenerationBundle> bundles_hard;
    // The level-loading steps (progression actions) of the small, normal and large boards.
    engine::AssetRef<engine::DataAsset> small;
    engine::AssetRef<engine::DataAsset> normal;
    engine::AssetRef<engine::DataAsset> large;
    bool generationErr = false;        // stops the placing when set
    RoomGenerationBundle savedBundle;  // the bundle of the level being generated, kept across its attempts
    std::vector<RoomGenerationBundle> curentBundle_easy;
    std::vector<RoomGenerationBundle> curentBundle_normal;
    std::vector<RoomGenerationBundle> curentBundle_hard;

    void Read(engine::FieldReader& r) override;
    bool AddSecretRooms(LevelMap& map, const LevelGeneratorParams& mainParams,
                        const MinorGenerationParams& minorParams) override;
    // The pool of bundles not used yet for the current step's board size (refilled when empty), or null.
    std::vector<RoomGenerationBundle>* GetBundle();
};

}  // namespace game
