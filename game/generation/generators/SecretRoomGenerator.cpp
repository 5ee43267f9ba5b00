// Placing the chosen secret kinds with their rules.
#include "game/generation/generators/SecretRoomGenerator.h"

#include <algorithm>

#include "game/generation/generators/OverflowLevelMapPatcher.h"
#include "game/generation/settings/GenerationLimiter.h"
#include "game/generation/settings/IErrorRoomRegistry.h"
#include "game/generation/settings/SecretRoomGenerationRule.h"
#include "game/map/RoomType.h"

namespace game {

// Merging keeps one entry per kind, which PlaceChosenKinds relies on to find a kind's last room.
// Counts of 2 and 1 become 3, while the chance and the cancel flag stay those of the container
// added first.
void SecretRoomContainer::Add(const LevelGeneratorParams::RoomTypeContainer& container) {
    for (auto& listed : containers) {
        if (listed.RoomType == container.RoomType) {
            listed.count += container.count;
            return;
        }
    }
    containers.push_back(container);
}

void SecretRoomContainer::Sort() {
    std::stable_sort(containers.begin(), containers.end(),
                     [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
}

bool SecretRoomGenerator::PlaceChosenKinds(LevelMap& map, const LevelGeneratorParams& params,
                                           const MinorGenerationParams& minor, SecretRoomContainer& chosen,
                                           LastRoomTest lastRoomTest, const bool* stop) {
    chosen.Sort();
    doors_.Start(map);
    // The door list is brought up to date before each single room, because the room placed just
    // before may have changed which cells lie behind doors.
    auto placeOne = [&](SecretRoomGenerationRule& rule, bool useLimiter) {
        doors_.Update(map);
        return rule.PlaceRooms(map, doors_, params, 1, useLimiter);
    };
    for (const auto& container : chosen.containers) {
        // The flag is read once per kind, so a kind already begun is finished. Leaving the loop
        // this way still runs the patcher and returns true.
        if (stop && *stop) break;
        SecretRoomGenerationRule* rule = SecretRoomGenerationRule::Of(container.RoomType.Get());
        const bool cancel = container.cancelGenerationIfNotGenerated;
        // With a count of 3, two rooms are placed here without the limiter and the third below
        // with it. A rule that does not apply skips the room without failing the attempt, even
        // when the cancel flag is set; only a failed placement does that.
        for (int i = 0; i < container.count - 1; ++i) {
            if (!rule || !rule->CanTryGenerate(map, params, 1)) continue;
            if (!placeOne(*rule, false) && cancel) return false;
        }
        if (container.count < 1 || !rule) continue;
        // With the test set to none, the last room goes to the rule without asking first, so a
        // rule that cannot place it may fail the attempt through the cancel flag.
        if (lastRoomTest == LastRoomTest::ruleApplies && !rule->CanTryGenerate(map, params, 1)) continue;
        // The limiter checks a kind once, on its last room.
        if (!placeOne(*rule, !minor.ignoreLimiters) && cancel) return false;
        if (minor.stopPastOverallLimit && !minor.ignoreLimiters && params.GenerationLimiter &&
            !params.GenerationLimiter->IsCorrect_Overall())
            return false;
    }
    // The patcher runs last because it discards recorded cells that hold a room by now, and it can
    // only know them once all kinds are placed.
    OverflowLevelMapPatcher::PatchLevelMap(map, params, params.RoomLayoutPicker.Get(), minor);
    return true;
}

void SecretRoomGenerator::ClearErrorRooms() {
    if (IErrorRoomRegistry* registry = IErrorRoomRegistry::Registered) registry->ClearErrorRooms();
}

}  // namespace game
