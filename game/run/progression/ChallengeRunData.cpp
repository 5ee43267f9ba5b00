// Reading a challenge.
#include "game/run/progression/ChallengeRunData.h"

#include "engine/core/TypeRegistry.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/items/ItemHolder_SO.h"

namespace game {

// Reads a challenge's id and name as required fields, the id being its key in saves, and its
// campaign, unlock flag and item pool as plain ones.
void ChallengeRunData::Read(engine::FieldReader& r) {
    r.Required("challengeId", challengeId);
    r.Required("Name", Name);
    r.Field("Compain", Compain);
    r.Field("UsesUnlocks", UsesUnlocks);
    r.Field("challengeItemPool", challengeItemPool);
}

ENGINE_ASSET(ChallengeRunData);

}  // namespace game
