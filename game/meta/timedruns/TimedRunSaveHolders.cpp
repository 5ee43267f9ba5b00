// The timed runs' attempt records.
#include "game/meta/timedruns/TimedRunSaveHolders.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_COMPONENT(WeeklyRunSaveDataHolder);
ENGINE_COMPONENT(DailyRunSaveDataHolder);

}  // namespace game
