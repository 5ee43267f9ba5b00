// The strip-room lookup of the transition screen.
#include "game/run/campaign/LevelToTransitionObject.h"

#include "engine/core/TypeRegistry.h"
#include "game/run/campaign/ProgressionAction.h"

namespace game {

// Loads the table that pairs step actions with strip rooms and answers lookups by scanning its
// entries in order and comparing action pointers.
void LevelToTransitionObject::InterpreterData::Read(engine::FieldReader& r) {
    r.Required("action", action);
    r.Required("TransitionRoom", TransitionRoom);
}

void LevelToTransitionObject::Read(engine::FieldReader& r) {
    r.Required("interpreterDatas", interpreterDatas);
    r.Required("bossRoom", bossRoom);
    r.Field("defaultRoom", defaultRoom);
}

const engine::Template* LevelToTransitionObject::GetTransitionRoom(const ProgressionAction* action) const {
    for (const InterpreterData& data : interpreterDatas)
        if (data.action.Get() == action) return data.TransitionRoom.Get();
    // An entry found above wins even when its room is null, so defaultRoom does not stand in for
    // it.
    return action && action->needTransition ? defaultRoom.Get() : nullptr;
}

ENGINE_ASSET(LevelToTransitionObject);

}  // namespace game
