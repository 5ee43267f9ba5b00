// GamePlayOptions: the holder of the "GamePlayOptions" record (gameplay and accessibility switches). Every
// part of the game reads the switches through the static record `data`:
//
//     if (GamePlayOptions::data.useAltIcons) ...
//
// `data` takes the loaded record (or the defaults of a new one) at the wake step of the first profile set-up
// and keeps it for the rest of the process: a later reload of the profile does not replace it, and the next
// save writes it back. Put the holder under the profile store's object in the boot scene.
#pragma once

#include "game/foundation/profile/ProfileRecords.h"
#include "game/foundation/profile/SaveLoadComponent.h"

namespace game {

class GamePlayOptions : public SaveLoadComponent<GamePlayOptionSaveData> {
public:
    static constexpr const char* saveName_GamePlayOptions = "GamePlayOptions";

    static inline GamePlayOptionSaveData data;  // the record every reader uses
    static inline bool hasData = false;         // `data` was taken from a profile
    // Set while a timed run is played: its levels are made in easy mode, the same for every player, and the
    // player's own choice stays as it is stored.
    static inline bool easyModeForRun = false;

    static bool IsEasyMode() { return easyModeForRun || data.easyMode; }

    void SetUp(SaveLoadController&) override { saveName = saveName_GamePlayOptions; }
    void OnAwake(SaveLoadController& store) override;
    void Save_SaveData(SaveLoadController& store) override;

protected:
    void OnDestroy() override;

private:
    bool owner_ = false;  // this holder gave `data` its record
};

}  // namespace game
