// Choosing the secret kinds of a normal level.
#include "game/generation/generators/QueueGrowth_SecretRoomGenerator.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "game/foundation/random/GameRandom.h"

namespace game {

bool QueueGrowth_SecretRoomGenerator::AddSecretRooms(LevelMap& map, const LevelGeneratorParams& data,
                                                     const MinorGenerationParams& changedParams) {
    const int target = changedParams.secretRoomsCount;
    ClearErrorRooms();
    // Passes over the containers, each chosen by its chance and possibly again in a later pass, until the
    // count is reached. When no container can ever add a room the passes would never end: the attempt fails
    // instead, as it does after a bound of passes that only vanishing chances could reach.
    const bool canAdd = std::any_of(data.secretRooms.begin(), data.secretRooms.end(),
                                    [](const auto& c) { return c.count > 0 && c.chanceToGen > 0; });
    SecretRoomContainer& chosen = chosen_;
    chosen.containers.clear();
    int sum = 0;
    for (int pass = 0; sum < target; ++pass) {
        if (!canAdd || pass == kMaxChoosingPasses) return false;
        for (const auto& container : data.secretRooms) {
            const float r = GameRandom::Range(GameRandom::RandomType::levelGen, 0.0f, 1.0f);
            if (r <= container.chanceToGen) {
                chosen.Add(container);
                sum += container.count;
                if (sum >= target) break;
            }
        }
    }
    return PlaceChosenKinds(map, data, changedParams, chosen, LastRoomTest::ruleApplies);
}

ENGINE_ASSET(QueueGrowth_SecretRoomGenerator);

}  // namespace game
