// Reading the volumes from the "Options" record.
#include "game/presentation/sound/OptionVolumes.h"

#include "game/foundation/options/OptionsSaveLoadDataHolder.h"
#include "game/foundation/profile/SaveLoadController.h"

namespace game {

namespace {

// Reads either volume through one helper that takes a pointer to the record's field, so sound and
// music follow the same rules for a missing store or record.
std::optional<float> OptionsVolume(float GameOptionSaveData::*field, float fallback) {
    SaveLoadController* store = SaveLoadController::Instance;
    if (!store) return std::nullopt;
    OptionsSaveLoadDataHolder* options = nullptr;
    // Both a store without the options component and a component without saved data fall through
    // to the default.
    if (store->TryGetSaveLoadComponent(options) && options->saveData) return (*options->saveData).*field;
    return fallback;
}

}  // namespace

std::optional<float> OptionsSoundVolume() {
    return OptionsVolume(&GameOptionSaveData::soundVolume, OptionsSaveLoadDataHolder::defaultSoundVolume);
}

std::optional<float> OptionsMusicVolume() {
    return OptionsVolume(&GameOptionSaveData::musicVolume, OptionsSaveLoadDataHolder::defaultMusicVolume);
}

}  // namespace game
