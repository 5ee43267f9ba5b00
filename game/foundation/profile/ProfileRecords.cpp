// Registers the profile's record types under their stored names.
#include "game/foundation/profile/ProfileRecords.h"

#include "game/foundation/records/RecordTypes.h"

namespace game {

// Registration runs as this variable is initialized, with no explicit call; a new record type must
// join this list or register itself in its own source, as GameFullaveData does.
[[maybe_unused]] static const bool registered =
    RecordTypes::Register<SaveData, AchievementSaveData, ChallengesSaveData, GameOptionSaveData,
                          GamePlayOptionSaveData, CheatsData, TriggerSaveData, WeeklyRunSaveData,
                          DailyRunSaveData, StatsSaveData, MobileStatsSaveData, CurrencySaveData,
                          ItemBoxSaveData, PreperationWindowSaveData, PresentSaveData>();

}  // namespace game
