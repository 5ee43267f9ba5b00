// Registers the run save's part types under their stored names.
#include "game/foundation/runsave/RunSaveRecords.h"

#include "game/foundation/runsave/GameLevelSaveLoadData.h"

#include "game/foundation/records/RecordTypes.h"

namespace game {

[[maybe_unused]] static const bool registered =
    RecordTypes::Register<GameLevelSaveLoadData, ProgressionSaveData, StatisticsSaveData, ShopSaveData,
                          GoldSaveData, HpSaveData, ItemsSaveData, MagicWand_SaveData,
                          ExplosionAchievementSaveData, NoDamageSaveData, CheatRunSaveData>();

}  // namespace game
