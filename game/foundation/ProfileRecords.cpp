// Registers the profile's record types under their stored names.
#include "game/foundation/ProfileRecords.h"

#include "game/foundation/RecordTypes.h"

namespace game {

[[maybe_unused]] static const bool registered =
    RecordTypes::Register<SaveData, AchievementSaveData, ChallengesSaveData, GameOptionSaveData,
                          GamePlayOptionSaveData, CheatsData, TriggerSaveData, WeeklyRunSaveData,
                          DailyRunSaveData, StatsSaveData, MobileStatsSaveData, CurrencySaveData,
                          ItemBoxSaveData, PreperationWindowSaveData, PresentSaveData>();

}  // namespace game
