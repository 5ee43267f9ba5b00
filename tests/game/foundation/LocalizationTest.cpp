// The language tables: the choice of language, lookups with fallback, switching language, the table files
// and the content check of the keys the content uses.
#include <gtest/gtest.h>

#include "engine/core/DeviceLanguage.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/localization/ITextLabel.h"
#include "game/foundation/localization/LanguageChoice.h"
#include "game/foundation/localization/LocalizationContentCheck.h"
#include "game/foundation/localization/LocalizationFileReader.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/foundation/localization/StaticLocalizedTextCollector.h"
#include "game/foundation/options/OptionsSaveLoadDataHolder.h"
#include "tests/game/foundation/FoundationWorld.h"

namespace foundation_tests {
namespace {

using namespace game;

// Stands in for a UI text component.
class TestLabel : public engine::Component, public ITextLabel {
public:
    std::string text = "(design text)", font;
    std::string GetText() const override { return text; }
    void SetText(const std::string& t) override { text = t; }
    void SetFont(const std::string& f) override { font = f; }
};
ENGINE_COMPONENT(TestLabel);

// Builds the text of one language asset. The name serves as id, display name and table name at
// once, so Language("Russian", "ru") points at lang/Russian.json. The extra text is pasted in
// right after the closing quote of the code, so it has to begin with a comma and hold whole JSON
// members.
std::string Language(const std::string& name, const std::string& code, const std::string& extra = "") {
    return R"({"type": "LocalizationData", "id": ")" + name + R"(", "lc_LanguageDisplayName": ")" + name +
           R"(", "lc_fileName": ")" + name + R"(", "language": ")" + code + "\"" + extra + "}";
}

// The order of all_languages gives the indices used below: 0 is English, 1 Russian, 2 German and 3
// Broken. Hidden is inactive, so that a language change can be checked on a label that is not
// showing.
const char* kBoot = R"({"objects": [
    {"name": "Profile", "components": [{"type": "SaveLoadController"}],
     "children": [{"name": "Options", "components": [{"type": "OptionsSaveLoadDataHolder"}]}]},
    {"name": "Localization", "components": [{"type": "MainLocalizationController",
        "default_LocalizationData": "English", "all_languages": ["English", "Russian", "German", "Broken"]}]},
    {"name": "Title", "components": [{"type": "TestLabel"}, {"type": "StaticLocalizedTextCollector", "lc_name": "Title"}]},
    {"name": "Hidden", "active": false,
     "components": [{"type": "TestLabel"}, {"type": "StaticLocalizedTextCollector", "lc_name": "Play"}]}]})";

class LocalizationTest : public ::testing::Test {
protected:
    // The Russian table lacks OnlyEnglish, holds Play twice and has a null text for Empty, while
    // the English default has one text for each of its four keys. German has an asset but no
    // table, and the table of Broken does not parse. The lookup, failure and content tests rest on
    // these differences.
    LocalizationTest()
        : game({{"assets/languages/English.json", Language("English", "en")},
                {"assets/languages/Russian.json",
                 Language("Russian", "ru", R"(, "usesCustomFont": true, "customFont": "DejaVu Serif")")},
                {"assets/languages/German.json", Language("German", "de")},  // no table file
                {"assets/languages/Broken.json", Language("Broken", "xx")},
                {"lang/English.json", R"({"localizationText": [{"id": "Title", "text": "Undergrid"},
                    {"id": "Play", "text": "Play"}, {"id": "OnlyEnglish", "text": "Only English"},
                    {"id": "Empty", "text": "Empty in English"}]})"},
                {"lang/Russian.json", R"({"localizationText": [{"id": "Title", "text": "Подземелье"},
                    {"id": "Play", "text": "Играть"}, {"id": "Play", "text": "Second"},
                    {"id": "Empty", "text": null}]})"},
                {"lang/Broken.json", "{ not json"}}) {
        game.Scene("Boot", kBoot);
    }
    // Boots with a device language and, when given, a saved language index.
    void Boot(const std::string& device = "", std::optional<int> savedIndex = {}) {
        // A saved index takes two launches: the first creates the options record, the index is
        // written into it and handed to the save controller, and Relaunch then ends that launch so
        // that the next one reads the choice from storage.
        if (savedIndex) {
            game.Load();
            OptionsSaveLoadDataHolder* options = nullptr;
            SaveLoadController::Instance->TryGetSaveLoadComponent(options);
            options->GetSaveData().selectedLanguage = *savedIndex;
            options->Save_SaveData(*SaveLoadController::Instance);
            game.Relaunch();
        }
        // Set after the relaunch and before Load, so that the service is already there when the
        // controller picks its language during the start.
        game.world->SetService<engine::DeviceLanguage>(std::make_shared<engine::FixedDeviceLanguage>(device));
        game.Load();
        game.Frame();
    }
    const LocalizationData* Lang(const std::string& id) {
        return game.content->assets().Get<LocalizationData>(id);
    }
    TestLabel& Label(const std::string& object) {
        return *game.world->Find(object)->GetComponent<TestLabel>();
    }

    FoundationWorld game;
};

// A saved index counts only when it lies inside the list of four, so with device "ru" both 7 and
// -1 fall through to Russian. Index 0 is a real choice: device "de" with saved 0 gives English
// although German is offered. A device language the list lacks, such as "fr", and an empty one
// both end at the default.
TEST_F(LocalizationTest, TheLanguageIsTheSavedOneThenTheDevicesThenTheDefault) {
    struct Case {
        const char* device;
        std::optional<int> saved;
        const char* expected;
    } cases[] = {
        {"de", 1, "Russian"},  {"ru", std::nullopt, "Russian"}, {"ru", 7, "Russian"},
        {"ru", -1, "Russian"}, {"fr", std::nullopt, "English"}, {"", std::nullopt, "English"},
        {"de", 0, "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " saved " + (c.saved ? std::to_string(*c.saved) : "none"));
        game.Relaunch();
        // The order matters: ending the previous launch writes its records, so clearing the
        // storage before the relaunch would let the last case's language leak into this one.
        game.prefs->DeleteAll();
        Boot(c.device, c.saved);
        EXPECT_TRUE(MainLocalizationController::IsSetUp);
        ASSERT_TRUE(MainLocalizationController::GetCurentData());
        EXPECT_EQ(MainLocalizationController::GetCurentData()->id, c.expected);
    }
}

// What a player sees on the first start stays on later ones, whatever the device says then; a language asked
// for at launch (the game's flag) replaces it and is kept the same way; a language the game lacks is no choice.
TEST_F(LocalizationTest, TheFirstStartsLanguageAndOneAskedForAtLaunchAreKeptForLaterStarts) {
    // The rows form one sequence and can't be reordered, since each start reads what the one
    // before it stored. Row three asks for "en" and stores English, which is why row four still
    // gives English on a Russian device. The last row asks for the unknown "fr" and keeps the
    // Russian of row five.
    struct Start {
        const char* device;
        const char* asked;  // at launch; "" for none
        const char* expected;
    } starts[] = {
        {"ru", "", "Russian"},  // a first start takes the device's language
        {"en", "", "Russian"},  // and a later one keeps it
        {"ru", "en", "English"},
        {"ru", "", "English"},
        {"en", "Russian", "Russian"},  // an asset id names a language too
        {"en", "fr", "Russian"},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(std::string(s.device) + " asked \"" + s.asked + "\"");
        game.Relaunch();  // the previous start's records reach storage as it ends
        game.world->SetService<engine::DeviceLanguage>(std::make_shared<engine::FixedDeviceLanguage>(s.device));
        if (*s.asked) game.world->SetService(std::make_shared<LanguageChoice>(s.asked));
        game.Load();
        game.Frame();
        ASSERT_TRUE(MainLocalizationController::GetCurentData());
        EXPECT_EQ(MainLocalizationController::GetCurentData()->id, s.expected);
    }
}

TEST_F(LocalizationTest, LookupsFallBackToTheDefaultTableAndMissingKeysAreLogged) {
    Boot("ru");
    // Capturing starts after the boot, so messages from loading the tables don't count and the
    // empty log below speaks for the lookups alone.
    engine::LogCapture log;
    EXPECT_EQ(MainLocalizationController::GetString("Title"), "Подземелье");
    EXPECT_EQ(MainLocalizationController::GetString("Play"), "Играть") << "the first text of a key wins";
    EXPECT_EQ(MainLocalizationController::GetString("OnlyEnglish"), "Only English");
    EXPECT_EQ(MainLocalizationController::GetString("Empty"), "Empty in English")
        << "a null text counts as missing";
    EXPECT_TRUE(log.Lines().empty()) << "fallbacks log nothing";

    EXPECT_EQ(MainLocalizationController::GetString("Nowhere"), "");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].message, "Trying to get key not present in hash");
    EXPECT_EQ(log.Lines()[1].message, "Cant get localized string: Nowhere");
    EXPECT_EQ(log.Lines()[1].level, engine::LogLevel::Error);
}

TEST_F(LocalizationTest, ChangingLanguageReloadsEveryFixedKeyLabelAndChangingToTheCurrentOneDoesNothing) {
    Boot("en");
    EXPECT_EQ(Label("Title").text, "Undergrid");
    std::vector<std::string> reloads;
    // The event is static and the handler holds a reference to the local list, so the id is kept
    // and the handler removed at the end; left in place, it could write to a dead list on a later
    // reload.
    const auto id = MainLocalizationController::OnReload.Add(
        [&](const LocalizationData* l) { reloads.push_back(l->id); });

    engine::LogCapture log;
    // With English already current, neither the event nor a second read may happen. The English
    // table has four entries, which is the count the message would carry.
    MainLocalizationController::SetLocalizationDataAndReload(Lang("English"));
    EXPECT_TRUE(reloads.empty());
    EXPECT_FALSE(log.Contains("Added Localized strings to hash: 4")) << "the table is not read again";

    MainLocalizationController::SetLocalizationDataAndReload(Lang("Russian"));
    EXPECT_EQ(reloads, std::vector<std::string>{"Russian"});
    EXPECT_EQ(Label("Title").text, "Подземелье");
    EXPECT_EQ(Label("Hidden").text, "Играть") << "inactive labels too";
    EXPECT_EQ(Label("Title").font, "DejaVu Serif");
    MainLocalizationController::OnReload.Remove(id);
}

// The two languages fail in different ways: German has no file and Broken has text that does not
// parse. Both must leave an empty current table instead of keeping the entries of the former
// language.
TEST_F(LocalizationTest, ATableThatCannotBeReadIsEmptyAndTheDefaultAnswers) {
    for (const char* language : {"German", "Broken"}) {
        SCOPED_TRACE(language);
        game.Relaunch();
        Boot();
        MainLocalizationController::SetLocalizationData(Lang(language));
        EXPECT_TRUE(MainLocalizationController::instance->hashData.empty());
        EXPECT_EQ(MainLocalizationController::GetString("Play"), "Play");
    }
    // With four languages the valid indices are 0 to 3, so 4 is the first one past the end.
    EXPECT_EQ(MainLocalizationController::GetLanguage(4), nullptr);
    EXPECT_EQ(MainLocalizationController::GetLanguage(-1), nullptr);
    EXPECT_EQ(MainLocalizationController::GetLanguage(1), Lang("Russian"));
}

// The static calls have to cope with a scene that has no controller: the text comes back empty
// with an error in the log, the yes-or-no answers are false and the language is null.
TEST_F(LocalizationTest, WithoutAControllerLookupsAnswerEmpty) {
    game.Scene("Bare", R"({"objects": []})");
    game.Load("Bare");
    engine::LogCapture log;
    EXPECT_EQ(MainLocalizationController::GetString("Title"), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MainLocal Instance was null!!"));
    EXPECT_FALSE(MainLocalizationController::TryAddToHash({"A", "a"}));
    EXPECT_FALSE(MainLocalizationController::IsLocalSetUp());
    EXPECT_EQ(MainLocalizationController::GetLanguage(0), nullptr);
}

TEST_F(LocalizationTest, ASecondControllerRemovesItself) {
    Boot("en");
    MainLocalizationController* first = MainLocalizationController::instance;
    game.Scene("Again", kBoot);
    // The second copy of the boot scene brings another controller while the first one, which
    // outlives scene loads, still exists.
    game.Load("Again");
    game.Frame();
    EXPECT_EQ(MainLocalizationController::instance, first);
    EXPECT_EQ(game.world->FindObjectsOfType<MainLocalizationController>(true).size(), 1u);
}

TEST_F(LocalizationTest, AWrittenTableReadsBack) {
    // The quotes and the line break need escaping in JSON, so this entry fails if either side
    // skips it.
    const Lc_WriteData written({{"Menu_Play", "Play"}, {"Quote", "a \"quoted\"\nline"}});
    ASSERT_TRUE(LocalizationFileReader::TryWriteLocalizationFile(*game.content, "Written", written));
    Lc_WriteData read;
    ASSERT_TRUE(LocalizationFileReader::TryReadLocalizationFile(*game.content, "Written", read));
    ASSERT_EQ(read.localizationText.size(), 2u);
    EXPECT_EQ(read.localizationText[1].id, "Quote");
    EXPECT_EQ(read.localizationText[1].text, "a \"quoted\"\nline");
    // The name becomes part of a path, so one with a parent step or a folder in it, or an empty
    // one, has to be turned down.
    for (const char* bad : {"../escape", "sub/dir", ""})
        EXPECT_FALSE(LocalizationFileReader::TryWriteLocalizationFile(*game.content, bad, written)) << bad;
}

TEST_F(LocalizationTest, TheContentCheckReportsKeysMissingFromTheTables) {
    // The check works on content files, so the scenes are written to the folder and read through a
    // Content object of their own instead of game.content.
    game.folder.Write("content/scenes/Boot.json", kBoot);
    game.folder.Write("content/scenes/Menu.json", R"({"objects": [{"name": "Button", "components": [
        {"type": "TestLabel"}, {"type": "StaticLocalizedTextCollector", "lc_name": "Menu_Missing"}]}]})");
    engine::Content content(game.folder.path() / "content");
    content.Load();
    engine::ContentProblems problems;
    CheckLocalizationContent(content, problems);
    EXPECT_TRUE(problems.Mentions({"scenes/Menu.json", "Button", "Menu_Missing", "default language table"}))
        << problems.ToString();
    EXPECT_TRUE(problems.Mentions({"lang/Russian.json", "OnlyEnglish"})) << "an untranslated key";
    EXPECT_TRUE(problems.Mentions({"lang/Russian.json", "Play", "twice"}));
    EXPECT_TRUE(problems.Mentions({"lang/Russian.json", "Empty", "no text"}));
    EXPECT_TRUE(problems.Mentions({"German", "lang/German.json"}));
    EXPECT_TRUE(problems.Mentions({"lang/Broken.json", "localizationText", "malformed JSON at line 1"}));
    EXPECT_FALSE(problems.Mentions({"scenes/Boot.json", "Title"})) << "keys in the default table are fine";
}

}  // namespace
}  // namespace foundation_tests
