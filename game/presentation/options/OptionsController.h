// The options window: sound and music volumes, full screen, window size and language, kept in the "Options"
// record while the window is open and saved when it closes.
//
// When it opens it shows the saved values (a first start shows sound 0.5 and music 0.3 and stores them),
// selects the window size the screen has now without applying it, and follows the screen while it is open:
// a size changed elsewhere selects its entry, and the toggle follows the full-screen state. Without
// `resolutionDatas` in content the size list is the one the display offers (ResolutionsFromDisplay).
//
// The record keeps the windowed size (`screenWidth` x `screenHeight`) to return to after full screen and
// after a restart; 0 x 0 means "keep the window as it is".
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/localization/ILocalizationCollectable.h"
#include "game/foundation/profile/ProfileRecords.h"
#include "game/presentation/options/ResolutionData.h"

namespace engine {
class Screen;
}

namespace game {

class GameSoundController;
class LocalizationData;
class OptionsSaveLoadDataHolder;
class SaveLoadController;

class OptionsController : public engine::Component, public ILocalizationCollectable {
public:
    engine::Ref<engine::Slider> SoundVolumeSlider;
    engine::Ref<engine::Slider> MusicVolumeSlider;
    engine::Ref<engine::Toggle> FullScreenTogle;
    engine::Ref<engine::Dropdown> resolutionDropDown;
    std::vector<ResolutionData> resolutionDatas;  // designer data; none: the display's sizes
    engine::Ref<engine::Dropdown> languageDropDown;
    engine::Ref<engine::Dropdown> refreshDropDown;  // not used
    std::vector<RefreshRateData> refreshDatas;      // not used
    SaveLoadController* saveLoadController = nullptr;     // taken when the window starts
    GameSoundController* gameSoundController = nullptr;   // taken when the window starts
    GameOptionSaveData defaultData;                       // the defaults of a record not yet stored
    OptionsSaveLoadDataHolder* options = nullptr;         // the "Options" holder
    int lastWidth = 0, lastHeight = 0;                    // the screen size last seen
    int windowedWidth = -1, windowedHeight = -1;          // the size to return to from full screen; -1 unknown

    void Read(engine::FieldReader& r) override;

    void OnSoundValueChanged(float value);
    void OnMusicValueChanged(float value);
    void OnFullscreenValueChanged(bool value);
    void OnLanguageChanged(int value);
    void OnResolutionValueChanged(int value);
    // Keeps the windowed size in the record and saves it (when the window closes).
    void SaveOptions();
    // Selects the entry of the screen's size (the last equal one), or entry 0, without applying it.
    void FindResolution();

    std::vector<LocalizedString> OnLocalizationCollection() const override;
    std::vector<std::string> GetLocalizationIDs() const override;
    bool SkipLocalization() const override { return false; }

protected:
    void Start() override;
    void FixedUpdate() override { ScreenUpdate(); }
    void OnDisable() override;

private:
    GameOptionSaveData* Record() const;
    engine::Screen* Screen() const;
    void ScreenUpdate();
    void FillResolutions();
    void FillLanguages();
};

}  // namespace game
