// CheatsSaveLoadDataHolder: the holder of the profile record "Cheats" (the switches of infinite hearts,
// infinite gold and the covered secret rooms drawn). Its record type lives with the other profile records, so
// a player's build keeps a stored record unread and unchanged.
#pragma once

#include "game/foundation/profile/ProfileRecords.h"
#include "game/foundation/profile/SaveLoadComponent.h"

namespace game {

class CheatsSaveLoadDataHolder : public SaveLoadComponent<CheatsData> {
public:
    static constexpr const char* SaveDataName = "Cheats";

    void SetUp(SaveLoadController&) override { saveName = SaveDataName; }
};

}  // namespace game
