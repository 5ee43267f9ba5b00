// The achievements that other parts of the game unlock.
#include "game/meta/achievements/kinds/GrantedAchievements.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_ASSET(Achievement_ItemUnlock);
ENGINE_ASSET(Achievement_BeatWeeklyScore);

}  // namespace game
