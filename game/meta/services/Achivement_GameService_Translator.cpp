// The achievements' provider identifiers.
#include "game/meta/services/Achivement_GameService_Translator.h"

#include <set>

#include "engine/core/TypeRegistry.h"
#include "game/meta/achievements/Achievment.h"

namespace game {

// Maps achievements to provider identifiers through a list read from content. Validate reports
// empty and repeated identifiers, while the lookup walks the list in order and stops at the first
// match, so the order decides when an achievement is listed twice.
void Achivement_GameService_Translator::IdHOlder::Read(engine::FieldReader& r) {
    r.Required("achievment", achievment);
    r.Required("id", id);
}

void Achivement_GameService_Translator::Read(engine::FieldReader& r) {
    r.Field("translator", translator);
}

void Achivement_GameService_Translator::Validate(engine::ContentProblems& problems) const {
    std::set<std::string> ids;
    for (const IdHOlder& holder : translator) {
        // Empty identifiers never enter the set, so two empty entries give two "empty" problems
        // and no "listed twice".
        if (holder.id.empty()) Problem(problems, "translator", "an entry has an empty provider identifier");
        else if (!ids.insert(holder.id).second)
            Problem(problems, "translator", "the provider identifier " + holder.id + " is listed twice");
    }
}

bool Achivement_GameService_Translator::TryGetAchId_GameServices(const Achievment* achievment,
                                                                 std::string& id) const {
    // The null test in the loop keeps a null achievement from matching an entry whose own
    // reference is null.
    for (const IdHOlder& holder : translator)
        if (achievment && holder.achievment.Get() == achievment) {
            id = holder.id;
            return true;
        }
    id.clear();
    return false;
}

ENGINE_ASSET(Achivement_GameService_Translator);

}  // namespace game
