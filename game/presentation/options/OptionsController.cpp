// The options window.
#include "game/presentation/options/OptionsController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "game/foundation/localization/LocalizationData.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/foundation/options/OptionsSaveLoadDataHolder.h"
#include "game/foundation/profile/SaveLoadController.h"
#include "game/presentation/sound/GameSoundController.h"

namespace game {

namespace {

// The designer's defaults of a record not yet stored: only full screen is read from them.
struct DefaultOptions {
    // A reference, so the value read lands directly in the controller's defaultData and this
    // short-lived wrapper keeps nothing of its own.
    GameOptionSaveData& data;
    void Read(engine::FieldReader& r) { r.Field("fullscreen", data.fullscreen); }
};

}  // namespace

// The key strings are what the content files must spell, including "FullScreenTogle", so renaming
// a member here is harmless while renaming its key is not.
void OptionsController::Read(engine::FieldReader& r) {
    r.Field("SoundVolumeSlider", SoundVolumeSlider);
    r.Field("MusicVolumeSlider", MusicVolumeSlider);
    r.Field("FullScreenTogle", FullScreenTogle);
    r.Field("resolutionDropDown", resolutionDropDown);
    r.Field("resolutionDatas", resolutionDatas);
    r.Field("languageDropDown", languageDropDown);
    r.Field("refreshDropDown", refreshDropDown);
    r.Field("refreshDatas", refreshDatas);
    DefaultOptions defaults{defaultData};
    r.Field("defaultData", defaults);
}

// Points at the holder's live data, not at a copy: the handlers' edits stay in memory until
// SaveOptions hands the holder to the store. It is null when no holder was found, and the callers
// test for that.
GameOptionSaveData* OptionsController::Record() const {
    return options ? &options->GetSaveData() : nullptr;
}

// Looked up on each call and possibly null, so each caller tests it before touching the window.
engine::Screen* OptionsController::Screen() const {
    return world().Service<engine::Screen>();
}

void OptionsController::Start() {
    saveLoadController = SaveLoadController::Instance;
    gameSoundController = GameSoundController::Instance;
    if (saveLoadController) saveLoadController->TryGetSaveLoadComponent(options);
    GameOptionSaveData* record = Record();
    // True only when the holder exists, so the branches below may use record without another test
    // once stored is true.
    const bool stored = saveLoadController && options && options->HasSaveData();

    // Shows a value first and adds the handler after it, so opening the window does not run the
    // handler. The false passed to SetValue keeps the change silent. Without a stored record the
    // fallback also goes into the live record, so a save without any slider movement writes the
    // value that was shown.
    auto volume = [&](engine::Slider* slider, float GameOptionSaveData::*field, float fallback,
                      void (OptionsController::*handler)(float)) {
        if (!slider) return;
        if (stored) {
            slider->SetValue(record->*field, false);
        } else {
            slider->SetValue(fallback, false);
            if (record) record->*field = fallback;
        }
        slider->onValueChanged.Add(*this, [this, handler](float v) { (this->*handler)(v); });
    };
    volume(SoundVolumeSlider.Get(), &GameOptionSaveData::soundVolume, OptionsSaveLoadDataHolder::defaultSoundVolume,
           &OptionsController::OnSoundValueChanged);
    volume(MusicVolumeSlider.Get(), &GameOptionSaveData::musicVolume, OptionsSaveLoadDataHolder::defaultMusicVolume,
           &OptionsController::OnMusicValueChanged);

    if (FullScreenTogle) {
        bool fullscreen = defaultData.fullscreen;
        if (stored)
            fullscreen = record->fullscreen;
        else if (record)
            record->fullscreen = fullscreen;
        // Set silently and before the handler is added, because OnFullscreenValueChanged would
        // change the real screen merely by opening the window.
        FullScreenTogle->SetIsOn(fullscreen, false);
        FullScreenTogle->onValueChanged.Add(*this, [this](bool v) { OnFullscreenValueChanged(v); });
    }

    if (resolutionDropDown) {
        resolutionDropDown->onValueChanged.Add(*this, [this](int v) { OnResolutionValueChanged(v); });
        FillResolutions();
        // A record without a windowed size (0 x 0, never written) keeps the window as it is.
        if (record && record->screenWidth > 0 && record->screenHeight > 0) {
            // This matters when the game is in full screen. In a window the ScreenUpdate below
            // replaces it with the actual size: with 540 x 960 saved and a 720 x 1280 window open,
            // 720 x 1280 becomes the size to return to, while in full screen 540 x 960 stays.
            windowedWidth = record->screenWidth;
            windowedHeight = record->screenHeight;
        }
        ScreenUpdate();
    }

    if (languageDropDown) {
        languageDropDown->onValueChanged.Add(*this, [this](int v) { OnLanguageChanged(v); });
        FillLanguages();
    }
}

// Labels are added in the order of resolutionDatas, so a dropdown index is also an index into that
// vector, and OnResolutionValueChanged and FindResolution rely on it. Leaving out or sorting
// labels here would apply the wrong size.
void OptionsController::FillResolutions() {
    if (resolutionDatas.empty())
        if (const engine::Screen* screen = Screen()) resolutionDatas = ResolutionsFromDisplay(*screen);
    std::vector<std::string> labels;
    for (const ResolutionData& e : resolutionDatas)
        labels.push_back(e.hasLocalizeString ? MainLocalizationController::GetString(e.local_id) : e.labelText);
    // The old options go first, or the new labels would follow them and the indexes would no
    // longer match resolutionDatas.
    resolutionDropDown->ClearOptions();
    resolutionDropDown->AddOptions(labels);
}

void OptionsController::FillLanguages() {
    const auto* languages = MainLocalizationController::GetAllLanguages();
    if (!languages) return;
    std::vector<std::string> names;
    int current = -1;
    for (size_t i = 0; i < languages->size(); ++i) {
        const LocalizationData* language = (*languages)[i].Get();
        // A missing language still takes a place with an empty label, so the positions after it do
        // not shift against the language list.
        names.push_back(language ? language->lc_LanguageDisplayName : "");
        if (language && language == MainLocalizationController::GetCurentData()) current = static_cast<int>(i);
    }
    languageDropDown->ClearOptions();
    languageDropDown->AddOptions(names);
    // The saved index is used only when the current language is not found in the list. Without a
    // record the value stays -1.
    if (current < 0 && Record()) current = Record()->selectedLanguage;
    languageDropDown->SetValue(current);
}

// The screen may change while the window is open (another size chosen, the window resized or taken out of
// full screen): the list and the toggle follow it, and a windowed size is the one to come back to.
void OptionsController::ScreenUpdate() {
    engine::Screen* screen = Screen();
    if (!screen) return;
    const engine::Vec2Int size = screen->size();
    // The last size starts at 0 x 0, so the first pass normally counts as a change and selects the
    // entry. Later passes, one each physics step, touch the dropdown only after the size has
    // really changed, which leaves the player's choice alone in between.
    if (resolutionDropDown && (size.x != lastWidth || size.y != lastHeight)) {
        FindResolution();
        lastWidth = size.x;
        lastHeight = size.y;
        // A full-screen size is not remembered here, or leaving full screen would give a window as
        // large as the display.
        if (!screen->fullScreen()) windowedWidth = size.x, windowedHeight = size.y;
    }
    if (FullScreenTogle && FullScreenTogle->isOn() != screen->fullScreen()) {
        // Silent, because the screen has already changed and the handler would set its resolution
        // again. As the handler does not run, the record is brought up to date by hand on the next
        // line.
        FullScreenTogle->SetIsOn(screen->fullScreen(), false);
        if (GameOptionSaveData* record = Record()) record->fullscreen = screen->fullScreen();
    }
}

void OptionsController::FindResolution() {
    const engine::Screen* screen = Screen();
    if (!resolutionDropDown || !screen) return;
    // Entry 0 stands in when no size matches. The loop runs on after a match, so of two equal
    // entries the later one is selected.
    int found = 0;
    for (size_t i = 0; i < resolutionDatas.size(); ++i)
        if (resolutionDatas[i].Is(screen->size())) found = static_cast<int>(i);
    resolutionDropDown->SetValue(found, false);  // shown, not applied: the screen already has its size
}

void OptionsController::OnSoundValueChanged(float value) {
    if (gameSoundController) gameSoundController->SetSoundVolume(value);
    if (GameOptionSaveData* record = Record()) record->soundVolume = value;
}

void OptionsController::OnMusicValueChanged(float value) {
    if (gameSoundController) gameSoundController->SetMusicVolume(value);
    if (GameOptionSaveData* record = Record()) record->musicVolume = value;
}

// Switches the real screen and notes the choice in the record. Going from a 720 x 1280 window to
// full screen stores 720 x 1280 as the windowed size and then asks for the native size; switching
// back asks for 720 x 1280 again.
void OptionsController::OnFullscreenValueChanged(bool value) {
    engine::Screen* screen = Screen();
    if (!screen) return;
    if (GameOptionSaveData* record = Record()) record->fullscreen = value;
    if (value) {
        // This must come before SetResolution, while the screen still has its windowed size. If it
        // is already full screen, the remembered size is kept.
        if (!screen->fullScreen()) windowedWidth = screen->width(), windowedHeight = screen->height();
        const engine::Vec2Int native = screen->nativeSize();
        screen->SetResolution(native.x, native.y, true);
    } else if (windowedWidth == -1 && windowedHeight == -1) {
        // No windowed size is known yet, so the size last seen by ScreenUpdate is used.
        screen->SetResolution(lastWidth, lastHeight, false);
    } else {
        screen->SetResolution(windowedWidth, windowedHeight, false);
    }
}

void OptionsController::OnLanguageChanged(int value) {
    const LocalizationData* language = MainLocalizationController::GetLanguage(value);
    // An index without a language changes neither the texts nor the record.
    if (!language) return;
    MainLocalizationController::SetLocalizationDataAndReload(language);
    if (GameOptionSaveData* record = Record()) record->selectedLanguage = value;
}

void OptionsController::OnResolutionValueChanged(int value) {
    engine::Screen* screen = Screen();
    if (!screen || value < 0 || value >= static_cast<int>(resolutionDatas.size())) return;
    const ResolutionData& entry = resolutionDatas[static_cast<size_t>(value)];
    // Such an entry is a label only: neither the screen nor the remembered windowed size changes.
    if (entry.width == -1 || entry.height == -1) return;
    // In full screen the size waits for the return to a window.
    windowedWidth = entry.width;
    windowedHeight = entry.height;
    screen->SetResolution(entry.width, entry.height, screen->fullScreen());
}

void OptionsController::OnDisable() {
    SaveOptions();
}

// Does nothing until Start has found both the holder and the store, so closing a window that never
// started writes nothing.
void OptionsController::SaveOptions() {
    GameOptionSaveData* record = Record();
    if (!record || !saveLoadController) return;
    // An unknown size (-1) must not overwrite the one already in the record.
    if (windowedWidth > 0 && windowedHeight > 0) {
        record->screenWidth = windowedWidth;
        record->screenHeight = windowedHeight;
    }
    options->Save_SaveData(*saveLoadController);
}

// Gives the translatable labels with their keys. Sizes built from the display have plain labels
// and no key, so they add nothing here.
std::vector<LocalizedString> OptionsController::OnLocalizationCollection() const {
    std::vector<LocalizedString> out;
    for (const ResolutionData& e : resolutionDatas)
        if (e.hasLocalizeString && !e.local_id.empty()) out.emplace_back(e.local_id, e.labelText);
    return out;
}

// Taken from the collection above, so both lists hold the same entries in the same order.
std::vector<std::string> OptionsController::GetLocalizationIDs() const {
    std::vector<std::string> ids;
    for (const LocalizedString& s : OnLocalizationCollection()) ids.push_back(s.id);
    return ids;
}

ENGINE_COMPONENT(OptionsController);

}  // namespace game
