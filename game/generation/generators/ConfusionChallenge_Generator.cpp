// Kinds drawn at random for the confusion challenge.
#include "game/generation/generators/ConfusionChallenge_Generator.h"

#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/generation/generators/MultipleStarts_RoomGenerator.h"
#include "game/generation/settings/GenerationContext.h"
#include "game/generation/settings/SecretRoomGenerationRule.h"
#include "game/map/RoomType.h"

namespace game {

// Picks a random kind for each secret room and leaves the placing to the base generator.
// AddSecretRooms first collects the kinds whose rules accept the map, then draws from them until
// the wanted number is reached or no candidate is left, and passes the resulting list to
// PlaceChosenKinds. Each draw becomes its own entry with a count of 1.
void ConfusionChallenge_Generator::Read(engine::FieldReader& r) {
    r.Required("rooms", rooms);
    r.Field("bossRush_level", bossRush_level);
    r.Field("portalRoom", portalRoom);
}

bool ConfusionChallenge_Generator::AddSecretRooms(LevelMap& map, const LevelGeneratorParams& mainParams,
                                                  const MinorGenerationParams& minorParams) {
    struct Candidate {
        const RoomType* kind;
        int remaining;
    };
    std::vector<Candidate> candidates;
    size_t usable = rooms.size();
    // The last entry is dropped on this level, but a list with a single entry keeps it so that
    // there is still something to draw.
    if (rooms.size() > 1 && bossRush_level &&
        GenerationContext::Current().GetCurentLevelId() == bossRush_level->id)
        --usable;
    for (size_t i = 0; i < usable; ++i) {
        // Of returns null for a kind without a placement rule, and such a kind does not become a
        // candidate.
        SecretRoomGenerationRule* rule = SecretRoomGenerationRule::Of(rooms[i].RoomType.Get());
        if (rule && rule->CanTryGenerate(map, mainParams, 1))
            candidates.push_back({rooms[i].RoomType.Get(), rooms[i].count});
    }
    if (portalRoom && dynamic_cast<const MultipleStarts_RoomGenerator*>(mainParams.LevelGenerator.Get()))
        std::erase_if(candidates, [&](const Candidate& c) { return c.kind == portalRoom.Get(); });
    ClearErrorRooms();

    SecretRoomContainer chosen;
    for (int i = 0; i < minorParams.secretRoomsCount && !candidates.empty(); ++i) {
        const int index = engine::Random::Global().Range(0, static_cast<int>(candidates.size()));
        Candidate& candidate = candidates[index];
        LevelGeneratorParams::RoomTypeContainer container;
        container.RoomType.Set(candidate.kind);
        container.count = 1;
        // The kind has already been drawn, so its entry gets a chance of 1.
        container.chanceToGen = 1;
        // The cancel flag comes from the first entry naming the kind, so if a kind is listed
        // twice, the first entry's flag counts for both.
        for (const auto& entry : rooms) {
            if (entry.RoomType.Get() == candidate.kind) {
                container.cancelGenerationIfNotGenerated = entry.cancelGenerationIfNotGenerated;
                break;
            }
        }
        chosen.Add(container);
        // A kind leaves the draw once its count is used up: with counts 2 and 1 and five rooms
        // wanted, the loop ends after three draws. The erase invalidates the candidate reference,
        // so it must stay the last use.
        if (--candidate.remaining <= 0) candidates.erase(candidates.begin() + index);
    }
    return PlaceChosenKinds(map, mainParams, minorParams, chosen, LastRoomTest::none);
}

ENGINE_ASSET(ConfusionChallenge_Generator);

}  // namespace game
