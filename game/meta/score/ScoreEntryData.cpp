// A score line.
#include "game/meta/score/ScoreEntryData.h"

#include "engine/core/TypeRegistry.h"

namespace game {

// Loads a designed score line, in which the name, the value and the kind are required; the stack
// read here is where the behaviour starts.
void ScoreEntryData::Read(engine::FieldReader& r) {
    r.Required("DisplayName", DisplayName);
    r.Field("positive", positive);
    r.Field("specail", specail);
    r.Required("Value", Value);
    r.Field("CurentStack", CurentStack);
    r.Field("Behaviour", Behaviour);
    r.Required("entryType", type);
}

ENGINE_COMPONENT(ScoreEntryData);

}  // namespace game
