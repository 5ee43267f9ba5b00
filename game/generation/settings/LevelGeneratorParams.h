// The generation settings of one level: room counts, dead ends, secret rooms, the give-up chance, the boss,
// special and secret kinds with their counts and chances, the growth strategy, the shape catalogue and an
// optional generation limiter.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace game {

class GenerationLimiter;
class LevelGenerator;
class RoomLayoutPicker;
class RoomType;

class LevelGeneratorParams : public engine::DataAsset {
public:
    class RoomTypeContainer {
    public:
        engine::AssetRef<const game::RoomType> RoomType;
        int count = 1;
        bool cancelGenerationIfNotGenerated = false;
        float chanceToGen = 1.0f;

        void Read(engine::FieldReader& r);
        // Orders containers by their kind's id.
        int CompareTo(const RoomTypeContainer& other) const;
    };

    std::vector<RoomTypeContainer> specailRoomTypes;
    std::vector<RoomTypeContainer> bossRooms;
    std::vector<RoomTypeContainer> secretRooms;
    engine::AssetRef<game::LevelGenerator> LevelGenerator;
    engine::AssetRef<game::RoomLayoutPicker> RoomLayoutPicker;
    engine::AssetRef<game::GenerationLimiter> GenerationLimiter;
    int maxRoomsCount = 0;
    int minDeadEndsCount = 0;
    int secretRoomsCount = 0;
    float giveUpRandomlyChance = 0.5f;

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;

    // The special kinds, each repeated `count` times, in array order.
    std::vector<const game::RoomType*> GetAllTypes() const;
    // The boss kinds, the same way.
    std::vector<const game::RoomType*> GetBossRoomTypes() const;
    // The secret kinds of that name, each repeated `count` times.
    std::vector<const game::RoomType*> GetSecretRoomTypes(const std::string& name) const;
    // The first secret container whose kind has that id, with its count; null and 0 when none.
    const game::RoomType* GetSecretRoomTypes(int id, int& count) const;
};

}  // namespace game
