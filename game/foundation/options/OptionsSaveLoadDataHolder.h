// OptionsSaveLoadDataHolder: the "Options" holder (volumes, screen, language). The options window edits its
// record; the localization reads the saved language from it.
#pragma once

#include "game/foundation/profile/ProfileRecords.h"
#include "game/foundation/profile/SaveLoadComponent.h"

namespace game {

class OptionsSaveLoadDataHolder : public SaveLoadComponent<GameOptionSaveData> {
public:
    static constexpr const char* optionsName = "Options";
    static constexpr float defaultSoundVolume = GameOptionSaveData::defaultSoundVolume;
    static constexpr float defaultMusicVolume = GameOptionSaveData::defaultMusicVolume;

    void SetUp(SaveLoadController&) override { saveName = optionsName; }
};

}  // namespace game
