// The options window: volumes, language, window size and full screen, the gameplay and accessibility
// switches; what it stores and what a restart of the game brings back.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/foundation/options/GamePlayOptions.h"
#include "game/foundation/options/OptionsSaveLoadDataHolder.h"
#include "game/foundation/profile/SaveLoadController.h"
#include "game/presentation/options/OptionsController.h"
#include "game/presentation/options/ResolutionData.h"
#include "tests/game/presentation/PresentationWorld.h"

namespace presentation_tests {
namespace {

using engine::Vec2Int;

// The ids are what `all_languages` in the scene refers to, and each `lc_fileName` matches a text
// table the fixture writes under content/lang. Change one of them together with its counterpart.
const char* kLanguages = R"([
  {"type": "LocalizationData", "id": "lang/En", "lc_LanguageDisplayName": "English", "lc_fileName": "En", "language": "en"},
  {"type": "LocalizationData", "id": "lang/Ru", "lc_LanguageDisplayName": "Русский", "lc_fileName": "Ru", "language": "ru"}])";

// Builds the JSON of one control. `extra` is spliced in directly after the component's type, so it
// has to be empty or start with a comma, as in `, "key": 1`. Nothing is escaped, so names must be
// plain text.
std::string Widget(const std::string& name, const std::string& type, const std::string& extra = "") {
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": ")" + type + "\"" +
           extra + "}]}";
}

// The boot objects (profile with both option holders, the two languages, the screen restore), the sound hub
// and a closed options window. `resolutions`: the designer's entries, or none for the display's.
std::string Scene(const std::string& resolutions) {
    // The controllers find their controls by full path from the scene root, so the last part of
    // each path has to equal the name given to the matching Widget call below.
    const std::string w = "Canvas/Options/";
    // The window starts inactive, so a test can arrange the screen or the record before the first
    // opening. `resolutions` lands right after the last property of OptionsController and
    // therefore brings its own leading comma.
    return R"({"objects": [
      {"name": "Profile", "components": [{"type": "SaveLoadController"}], "children": [
        {"name": "Options", "components": [{"type": "OptionsSaveLoadDataHolder"}]},
        {"name": "GamePlay", "components": [{"type": "GamePlayOptions"}]}]},
      {"name": "Localization", "components": [{"type": "MainLocalizationController",
        "default_LocalizationData": "lang/En", "all_languages": ["lang/En", "lang/Ru"]}]},
      {"name": "Screen", "components": [{"type": "ScreenOptionsRestore"}]},
      {"name": "Sound", "components": [{"type": "GameSoundController"}], "children": [
        {"name": "Effects", "components": [{"type": "AudioSource"}, {"type": "GameSoundPlayer"}]},
        {"name": "Music", "components": [{"type": "AudioSource"}, {"type": "GameMusicController"}]}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Options", "active": false, "components": [{"type": "RectTransform"},
          {"type": "OptionsController", "SoundVolumeSlider": ")" +
           w + R"(Sound", "MusicVolumeSlider": ")" + w + R"(Music", "FullScreenTogle": ")" + w +
           R"(FullScreen", "resolutionDropDown": ")" + w + R"(Resolution", "languageDropDown": ")" + w +
           R"(Language")" + resolutions + R"(},
          {"type": "GameplayOptions_Agent", "useAltIcons": ")" +
           w + R"(AltIcons", "easyMode": ")" + w + R"(Easy"},
          {"type": "AccessibilityOptions_Agent", "stopTimers": ")" +
           w + R"(NoTimers"}],
         "children": [)" +
           Widget("Sound", "Slider") + "," + Widget("Music", "Slider") + "," +
           Widget("FullScreen", "Toggle") + "," + Widget("Resolution", "Dropdown") + "," +
           Widget("Language", "Dropdown") + "," + Widget("AltIcons", "Toggle") + "," +
           Widget("Easy", "Toggle") + "," + Widget("NoTimers", "Toggle") + "]}]}]}";
}

// Begins with a comma because Scene appends it to a property list. The position in the list is the
// dropdown's value: 0 is 540 x 960, 1 and 2 share 600 x 1000 so that a test can tell which of two
// equal entries wins, and 3 has no usable size.
const char* kEntries = R"(, "resolutionDatas": [{"width": 540, "height": 960, "labelText": "small"},
    {"width": 600, "height": 1000, "labelText": "tall"}, {"width": 600, "height": 1000, "labelText": "tall again"},
    {"width": -1, "height": -1, "labelText": "custom"}])";

// Most tests follow one path: open the window, set a control, read the effect from the screen, the
// audio sources or the record, close the window, relaunch and read again. Objects obtained before
// a relaunch belong to the old run, so the tests look them up again through the helpers.
class OptionsTest : public testing::Test {
protected:
    // The languages are added before the scene is loaded because the scene refers to them by id.
    // Both tables hold the same key with different texts, so one GetString("Hello") tells which
    // language is active. All of this is prepared once; a relaunch repeats nothing but the scene
    // load.
    explicit OptionsTest(const std::string& resolutions = kEntries) {
        w.Assets(kLanguages);
        w.folder.Write("content/lang/En.json", R"({"localizationText": [{"id": "Hello", "text": "Hello"}]})");
        w.folder.Write("content/lang/Ru.json",
                       R"({"localizationText": [{"id": "Hello", "text": "Привет"}]})");
        w.Scene("Options", Scene(resolutions));
        Launch();
    }
    void Launch() {
        w.Load("Options");
        w.Frame();
    }
    // The headless presentation is replaced here, and its screen with it. A size or mode seen
    // afterwards was therefore not left over in the old screen object, and a reference from
    // Screen() must not be kept across this call.
    void Relaunch() {
        w.Relaunch();
        Launch();
    }
    // The frame belongs to the step: closing alone writes nothing yet, as the test of the switches
    // shows. Close through here before a relaunch, so that the choices are stored first.
    void Open(bool open) {
        w.Find("Canvas/Options")->SetActive(open);
        w.Frame();
    }
    template <class T>
    T* Get(const std::string& control) const {
        // `control` must be a name given to Widget in Scene, and T the component type passed with
        // it.
        return w.Find("Canvas/Options/" + control)->GetComponent<T>();
    }
    // The holder is found by the type of the pointer passed in. The reference leads to the live
    // record, so a test can also change fields through it; what reaches the stored file is a
    // separate step.
    game::GameOptionSaveData& Record() const {
        game::OptionsSaveLoadDataHolder* holder = nullptr;
        game::SaveLoadController::Instance->TryGetSaveLoadComponent(holder);
        return holder->GetSaveData();
    }
    engine::HeadlessScreen& Screen() const { return *w.present->headlessScreen; }
    // `player` is "Effects" or "Music", the children of Sound. The value comes from the audio
    // source itself, so it shows that a slider's change arrived there and not just in the slider.
    float Volume(const char* player) const {
        return w.Find(std::string("Sound/") + player)->GetComponent<engine::AudioSource>()->volume();
    }

    PresentationWorld w;
};

// The defaults 0.5 and 0.3 and the chosen 0.8 and 0.1 are four different numbers, so swapped
// sliders or a fall back to the defaults would fail a check.
TEST_F(OptionsTest, AFirstStartShowsTheDefaultVolumesAndTheChosenOnesComeBackAfterARestart) {
    Open(true);
    EXPECT_FLOAT_EQ(Get<engine::Slider>("Sound")->value(), 0.5f);
    EXPECT_FLOAT_EQ(Get<engine::Slider>("Music")->value(), 0.3f);
    EXPECT_FLOAT_EQ(Record().soundVolume, 0.5f);
    EXPECT_FLOAT_EQ(Record().musicVolume, 0.3f);

    Get<engine::Slider>("Sound")->SetValue(0.8f);
    Get<engine::Slider>("Music")->SetValue(0.1f);
    EXPECT_FLOAT_EQ(Volume("Effects"), 0.8f);
    EXPECT_FLOAT_EQ(Volume("Music"), 0.1f);
    Open(false);
    Relaunch();
    // Read while the window is still closed, so the saved volumes have to reach the players
    // without the options controller being opened.
    EXPECT_FLOAT_EQ(Volume("Effects"), 0.8f) << "the players start at the saved volumes";
    EXPECT_FLOAT_EQ(Volume("Music"), 0.1f);
    Open(true);
    EXPECT_FLOAT_EQ(Get<engine::Slider>("Sound")->value(), 0.8f);
    EXPECT_FLOAT_EQ(Get<engine::Slider>("Music")->value(), 0.1f);
}

TEST_F(OptionsTest, TheLanguageListSwitchesTheLanguageAndTheChoiceOutlivesARestart) {
    Open(true);
    auto* list = Get<engine::Dropdown>("Language");
    // The labels are the display names, in the order of `all_languages`; the same order makes
    // English value 0 and Russian value 1.
    EXPECT_EQ(list->options, (std::vector<std::string>{"English", "Русский"}));
    EXPECT_EQ(list->value(), 0);
    list->SetValue(1);
    // No frame runs between the choice and this check: the texts must change within SetValue.
    EXPECT_EQ(game::MainLocalizationController::GetString("Hello"), "Привет");
    Open(false);
    Relaunch();
    EXPECT_EQ(game::MainLocalizationController::GetString("Hello"), "Привет");
    Open(true);
    EXPECT_EQ(Get<engine::Dropdown>("Language")->value(), 1);
    // Switching back after the restart shows that a restored choice can still be changed.
    Get<engine::Dropdown>("Language")->SetValue(0);
    EXPECT_EQ(game::MainLocalizationController::GetString("Hello"), "Hello");
}

TEST_F(OptionsTest, TheSizeListSelectsTheScreensEntryWithoutApplyingItAndKeepsAChosenSize) {
    struct Case {
        Vec2Int screen;
        int selected;
    };
    // Two equal entries: the later one; no equal entry: entry 0, shown but not applied.
    for (const Case& c : {Case{{600, 1000}, 2}, Case{{800, 800}, 0}, Case{{540, 960}, 0}}) {
        // Each size is set while the window is closed, so the next opening has to select afresh.
        // The last case also leaves the screen at 540 x 960, which the checks after the loop start
        // from.
        Screen().SetResolution(c.screen.x, c.screen.y, false);
        Open(true);
        // 800 x 800 and 540 x 960 both give 0, the first because nothing matches and the second
        // because entry 0 does. The size check that follows separates them: a fallback that was
        // applied would turn 800 x 800 into 540 x 960.
        EXPECT_EQ(Get<engine::Dropdown>("Resolution")->value(), c.selected) << c.screen.x;
        EXPECT_EQ(Screen().size(), c.screen) << "opening the window changes no size";
        Open(false);
    }
    Open(true);
    auto* list = Get<engine::Dropdown>("Resolution");
    EXPECT_EQ(list->options, (std::vector<std::string>{"small", "tall", "tall again", "custom"}));
    list->SetValue(3);  // width -1: nothing happens
    EXPECT_EQ(Screen().size(), (Vec2Int{540, 960}));
    list->SetValue(1);
    EXPECT_EQ(Screen().size(), (Vec2Int{600, 1000}));
    Open(false);
    // Read after closing, and before the relaunch, so a failure here points at the recording and
    // one below at the restoring.
    EXPECT_EQ(Record().screenWidth, 600);
    Relaunch();
    EXPECT_EQ(Screen().size(), (Vec2Int{600, 1000})) << "the saved windowed size comes back at start";
}

TEST_F(OptionsTest, FullScreenIsRecordedLeftForTheWindowedSizeAndRestoredAtStart) {
    // This windowed size has to be in place before full screen is switched on, because it is the
    // one expected back at the end of the test.
    Screen().SetResolution(600, 1000, false);
    Open(true);
    Get<engine::Toggle>("FullScreen")->SetIsOn(true);
    EXPECT_TRUE(Screen().fullScreen());
    EXPECT_EQ(Screen().size(), Screen().nativeSize());
    EXPECT_TRUE(Record().fullscreen);
    // The list is read after one more frame. None of the four entries has the native size, so it
    // shows entry 0, as for any unmatched size.
    w.Frame();
    EXPECT_EQ(Get<engine::Dropdown>("Resolution")->value(), 0) << "the native size is no entry";
    Open(false);
    Relaunch();
    EXPECT_TRUE(Screen().fullScreen()) << "full screen comes back at start";
    Open(true);
    EXPECT_TRUE(Get<engine::Toggle>("FullScreen")->isOn());
    Get<engine::Toggle>("FullScreen")->SetIsOn(false);
    EXPECT_FALSE(Screen().fullScreen());
    // The second run started in full screen, and its screen was not set to 600 x 1000 by the test.
    // The size can come back only from what the first run stored.
    EXPECT_EQ(Screen().size(), (Vec2Int{600, 1000})) << "back to the windowed size kept in the record";
    Open(false);
    EXPECT_FALSE(Record().fullscreen);
}

TEST_F(OptionsTest, LeavingFullScreenNeverEnteredFromTheWindowUsesTheLastScreenSize) {
    Screen().SetResolution(0, 0, true);  // full screen before the options were ever opened
    Open(true);
    EXPECT_TRUE(Get<engine::Toggle>("FullScreen")->isOn()) << "the toggle follows the screen";
    Get<engine::Toggle>("FullScreen")->SetIsOn(false);
    EXPECT_FALSE(Screen().fullScreen());
    // No windowed size was recorded earlier, so the window keeps the size the screen had in full
    // screen, here the native one.
    EXPECT_EQ(Screen().size(), Screen().nativeSize());
}

TEST_F(OptionsTest, ARecordWithoutAWindowSizeKeepsTheWindowAsItOpens) {
    Record().selectedLanguage = 1;  // as a language chosen outside the window stores it, size 0 x 0
    game::OptionsSaveLoadDataHolder* holder = nullptr;
    game::SaveLoadController::Instance->TryGetSaveLoadComponent(holder);
    // The window is not opened in this part, so the changed record is handed to the save
    // controller by hand, and the frame after it runs before the relaunch.
    holder->Save_SaveData(*game::SaveLoadController::Instance);
    w.Frame();
    Relaunch();
    // A stored size of 0 x 0 counts as no size and must not be applied at start.
    EXPECT_EQ(Screen().size(), engine::kDefaultScreenSize);
    Open(true);
    Open(false);
    EXPECT_EQ(Record().screenWidth, engine::kDefaultScreenSize.x) << "the window's size, never 0 x 0";
    EXPECT_EQ(Record().screenHeight, engine::kDefaultScreenSize.y);
}

// Both switches are moved away from their starting values, easy mode to off and the timers switch
// to on, so a restart that merely brought the defaults back would fail on each.
TEST_F(OptionsTest, TheSwitchesStartWithEasyModeOnAndAreWrittenAtTheNextPhysicsStepAfterClosing) {
    EXPECT_TRUE(game::GamePlayOptions::data.easyMode) << "a fresh profile plays in easy mode";
    Open(true);
    EXPECT_TRUE(Get<engine::Toggle>("Easy")->isOn());
    EXPECT_FALSE(Get<engine::Toggle>("NoTimers")->isOn());
    Get<engine::Toggle>("NoTimers")->SetIsOn(true);
    Get<engine::Toggle>("Easy")->SetIsOn(false);
    EXPECT_TRUE(game::GamePlayOptions::data.stopTimers);
    w.Frame();  // the options record of the opening is written
    // Counted after the pending write has gone out; otherwise that one would be mixed up with the
    // write caused by closing.
    const int writes = w.writes;
    // SetActive is called directly because Open(false) would also run a frame and hide the moment
    // between closing and writing. The count must stay the same here, then grow by exactly one for
    // the two changed switches together.
    w.Find("Canvas/Options")->SetActive(false);
    EXPECT_EQ(w.writes, writes);
    w.Frame();
    EXPECT_EQ(w.writes, writes + 1);
    Relaunch();
    EXPECT_TRUE(game::GamePlayOptions::data.stopTimers);
    EXPECT_FALSE(game::GamePlayOptions::data.easyMode);
    Open(true);
    EXPECT_TRUE(Get<engine::Toggle>("NoTimers")->isOn());
}

class DisplayOptionsTest : public OptionsTest {
protected:
    // The empty string adds no `resolutionDatas` to the controller, which makes the window take
    // its entries from the display.
    DisplayOptionsTest() : OptionsTest("") {}
};

TEST_F(DisplayOptionsTest, WithoutDesignerEntriesTheListIsWhatTheDisplayHasRoomFor) {
    // The usable area is 40 lower than the largest mode. 1920 x 1080 is therefore missing from the
    // expected list, as 1080 does not fit into 1040, while 1280 x 720 and 800 x 600 do.
    Screen().modes = {{1920, 1080}, {1280, 720}, {800, 600}};
    Screen().usable = {1920, 1040};
    // Set before the list is built, since the window's own size, equal to no other entry, is
    // expected as the last one.
    Screen().SetResolution(500, 900, false);
    const std::vector<game::ResolutionData> list = game::ResolutionsFromDisplay(Screen());
    std::vector<std::string> labels;
    for (const auto& e : list) labels.push_back(e.labelText);
    // The first three are upright 9:16 sizes that are not among the display's modes (540 / 960 =
    // 0.5625); the modes that fit and the current size follow.
    EXPECT_EQ(labels, (std::vector<std::string>{"540 x 960", "450 x 800", "360 x 640", "1280 x 720",
                                                "800 x 600", "500 x 900"}));
    Open(true);
    EXPECT_EQ(Get<engine::Dropdown>("Resolution")->options, labels);
    // The sixth entry, 500 x 900, is the current size, so the window opens with it selected.
    EXPECT_EQ(Get<engine::Dropdown>("Resolution")->value(), 5);
}

}  // namespace
}  // namespace presentation_tests
