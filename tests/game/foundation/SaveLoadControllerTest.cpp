// The profile store: set-up order, one write per physics step, the container's names, deletion, reloads,
// the recovery from an unreadable profile and what quitting writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/options/OptionsSaveLoadDataHolder.h"
#include "game/foundation/profile/TriggerSaveLoadController.h"
#include "game/foundation/records/RecordCodec.h"
#include "tests/game/foundation/FoundationWorld.h"

namespace foundation_tests {
namespace {

using namespace game;

// A function-local static, so the holders that the scene creates and the test bodies reach the
// same list without passing it around. It lives as long as the process, which is why the fixture
// empties it before each test.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A holder that notes every step the store runs on it.
class JournalHolder : public SaveLoadComponent<CurrencySaveData> {
public:
    std::string key = "Journal";
    // The base reads its own fields first; only "key" is read here, so the awakeOrder values in
    // kBoot are left to the base class.
    void Read(engine::FieldReader& r) override {
        SaveLoadComponent::Read(r);
        r.Field("key", key);
    }
    // The key is known only once the scene data has been read, so it becomes the save name in this
    // step, before the loads. That is how the two journal records end up stored under "A" and "B".
    void SetUp(SaveLoadController&) override {
        saveName = key;
        Note("setup");
    }
    // The base call comes first, so "load" is noted only after the holder's real loading has run.
    void Load_SaveData(SaveLoadController& store) override {
        SaveLoadComponent::Load_SaveData(store);
        Note("load");
    }
    void OnAwake(SaveLoadController&) override { Note("awake"); }
    void OnAfterAwake(SaveLoadController&) override { Note("afterawake"); }
    void OnStart(SaveLoadController&) override { Note("start"); }
    void Note(const std::string& step) { Journal().push_back(step + ":" + key); }
};
// kBoot names this class as a string, and the registration lets the scene loader create it from
// that name.
ENGINE_COMPONENT(JournalHolder);

// The boot scene: the store with its holders as children.
const char* kBoot = R"({"objects": [{"name": "Profile",
    "components": [{"type": "SaveLoadController", "mainMenuSceneName": "MainMenu"}],
    "children": [
        {"name": "B", "components": [{"type": "JournalHolder", "key": "B", "awakeOrder": 5}]},
        {"name": "A", "components": [{"type": "JournalHolder", "key": "A", "awakeOrder": -1}]},
        {"name": "Triggers", "components": [{"type": "TriggerSaveLoadController"}]},
        {"name": "Options", "components": [{"type": "OptionsSaveLoadDataHolder"}]}]}]})";

// Every test starts with the scenes described but none loaded, so it can fill the preferences or
// add listeners before it calls Boot().
class SaveLoadControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        game.Scene("Boot", kBoot);
        game.Scene("MainMenu", R"({"objects": []})");
        game.Scene("Level", R"({"objects": []})");
    }
    void Boot() {
        game.Load();
        game.Frame();
    }
    // Dereferences the instance unchecked, so it may be called only after Boot() has brought up a
    // store.
    SaveLoadController& Store() { return *SaveLoadController::Instance; }
    // Finds a holder by its type alone, so it suits the trigger and options holders, of which
    // kBoot has one each.
    template <class T>
    T& Holder() {
        T* h = nullptr;
        EXPECT_TRUE(Store().TryGetSaveLoadComponent(h));
        return *h;
    }
    JournalHolder& HolderNamed(const std::string& key) {
        for (auto* h : game.world->FindObjectsOfType<JournalHolder>(true))
            if (h->key == key) return *h;
        throw std::runtime_error("no holder " + key);
    }
    // The profile as stored on disk, read by a fresh preference store.
    std::shared_ptr<GameFullaveData> Stored() {
        // A second store opened on the same folder sees what was flushed to disk, not values that
        // exist only in the memory of game.prefs.
        engine::PreferenceStore disk(game.folder.path() / "prefs");
        auto text = disk.GetString("ProfileData");
        if (!text) return nullptr;
        auto bytes = engine::Base64Decode(*text);
        if (!bytes) return nullptr;
        // The cast gives null when the bytes decode to a record of another type, so null covers a
        // missing key, bad Base64 and a wrong record alike. Callers assert the result before they
        // use Find.
        return std::dynamic_pointer_cast<GameFullaveData>(RecordCodec::Decode(*bytes).record);
    }

    FoundationWorld game;
};

TEST_F(SaveLoadControllerTest, SetUpRunsEveryHolderStepInOrderThenRaisesSetUpComplete) {
    // At the moment of the event the journal should hold 8 notes: two holders times setup, load,
    // awake and afterawake. The two start notes come later and bring it to 10.
    bool holdersAwakeWhenRaised = false;
    // The event is static and outlives the store, so the listener is added before Boot() to catch
    // the raise and removed below, because the lambda refers to a local of this test.
    const engine::ListenerId id =
        SaveLoadController::SetUpComplete.Add([&] { holdersAwakeWhenRaised = Journal().size() == 8; });
    Boot();
    // Setup and load follow the order of the children in the scene, B before A. From awake on, the
    // ascending awakeOrder decides: A with -1 runs before B with 5.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"setup:B", "setup:A", "load:B", "load:A", "awake:A", "awake:B",
                                        "afterawake:A", "afterawake:B", "start:A", "start:B"}));
    SaveLoadController::SetUpComplete.Remove(id);
    EXPECT_TRUE(holdersAwakeWhenRaised);
    EXPECT_TRUE(Store().isSetUpComplete);
    // The two journal holders, the trigger holder and the options holder.
    EXPECT_EQ(Store().Holders().size(), 4u);
}

TEST_F(SaveLoadControllerTest, ASecondStoreDestroysItsOwnObjectAndNeverSetsUp) {
    Boot();
    SaveLoadController* first = &Store();
    // Emptied after the first boot, so any note found later must come from the holders of the
    // second store.
    Journal().clear();
    game.Scene("Again", kBoot);
    game.Load("Again");
    game.Frame();
    EXPECT_EQ(SaveLoadController::Instance, first);
    // The streamed front() is evaluated only when the expectation fails, that is when the list has
    // an element; on success nothing touches the empty vector.
    EXPECT_TRUE(Journal().empty()) << Journal().front();
    EXPECT_EQ(game.world->FindObjectsOfType<SaveLoadController>(true).size(), 1u);
}

TEST_F(SaveLoadControllerTest, SaveRequestsInOnePhysicsStepGiveOneWrite) {
    Boot();
    // Counted from here, since the test makes no claim about writes during the boot itself.
    const int before = game.writes;
    Store().SaveObject(std::make_shared<CurrencySaveData>(), "X");
    Store().SaveObject(std::make_shared<CheatsData>(), "Y");
    // An explicit write request joins the two saves: three requests, still one write at the next
    // step.
    Store().WriteAllDataToDisk();
    EXPECT_EQ(game.writes, before) << "nothing is written before the physics step";
    game.Frame();
    EXPECT_EQ(game.writes, before + 1);
    game.Frame();
    EXPECT_EQ(game.writes, before + 1) << "no request, no write";
    ASSERT_TRUE(Stored());
    EXPECT_TRUE(Stored()->Find("Y"));
}

// Saving under a used name drops the earlier entry and appends the new one. X(a), Y, X(b)
// therefore ends as Y, X(b), with a no longer in the list.
TEST_F(SaveLoadControllerTest, SavingANameTwiceLeavesOneEntryPlacedLast) {
    Boot();
    auto a = std::make_shared<CurrencySaveData>();
    auto b = std::make_shared<CurrencySaveData>();
    Store().SaveObject(a, "X");
    Store().SaveObject(std::make_shared<CheatsData>(), "Y");
    Store().SaveObject(b, "X");
    const auto& entries = Store().FullSaveData()->componentDatas;
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](auto& e) { return e.name == "X"; }), 1);
    EXPECT_EQ(entries.back().name, "X");
    // Compares pointers, so the container must hold the very object that was passed in, not an
    // equal copy.
    EXPECT_EQ(entries.back().data, b);
    EXPECT_EQ(Store().LoadObject<CurrencySaveData>("X"), b);
    EXPECT_EQ(Store().LoadObject<CheatsData>("X"), nullptr) << "another type under the name gives nothing";
}

TEST_F(SaveLoadControllerTest, RecordsSurviveARelaunchAndChangesInPlaceReachStorage) {
    Boot();
    auto& options = Holder<OptionsSaveLoadDataHolder>();
    // No stored record was found, yet GetSaveData() below still gives a record that can be changed
    // and saved.
    EXPECT_FALSE(options.HasSaveData());
    options.GetSaveData().selectedLanguage = 1;
    options.Save_SaveData(Store());
    game.Frame();
    // The options were written by the frame above, before this change. The trigger can reach the
    // disk only through the write that quitting makes inside Relaunch().
    Holder<TriggerSaveLoadController>().AddTrigger("intro");  // in place, no request
    game.Relaunch();
    Boot();
    EXPECT_TRUE(Holder<OptionsSaveLoadDataHolder>().HasSaveData());
    EXPECT_TRUE(Holder<OptionsSaveLoadDataHolder>().GetSaveData().isGameJustLoaded);
    EXPECT_EQ(Holder<OptionsSaveLoadDataHolder>().GetSaveData().selectedLanguage, 1);
    EXPECT_TRUE(Holder<TriggerSaveLoadController>().HasTrigger("intro")) << "written when the game quit";
}

TEST_F(SaveLoadControllerTest, ARecordOfAnotherTypeUnderAKeyGivesADefaultRecord) {
    Boot();
    auto wrong = std::make_shared<CheatsData>();
    wrong->infGold = true;
    // "Options" is the name the options holder loads from, so this puts a record of the wrong type
    // in its place.
    Store().SaveObject(wrong, "Options");
    game.Frame();
    // Makes the holders load again from the profile, which now has the cheats record under their
    // key.
    Store().ResetSaveData();
    auto& options = Holder<OptionsSaveLoadDataHolder>();
    // The mismatch counts as no data, and the record handed out equals a newly made one, so
    // nothing of the wrong record leaks through.
    EXPECT_FALSE(options.HasSaveData());
    EXPECT_EQ(options.GetSaveData(), GameOptionSaveData());
}

TEST_F(SaveLoadControllerTest, DeleteAllDataRemovesTheKeysAndHoldersReportNoData) {
    // A second key that deletion must clear besides the profile; it is set here because the test
    // expects it gone at the end.
    game.prefs->SetString("SaveFile", "old");
    Boot();
    Holder<OptionsSaveLoadDataHolder>().Save_SaveData(Store());
    game.Frame();
    Store().ResetSaveData();
    // Proves that the holder did have stored data, without which the expectation of no data after
    // the deletion would show nothing.
    ASSERT_TRUE(Holder<OptionsSaveLoadDataHolder>().HasSaveData());

    Store().DeleteAllData();
    EXPECT_FALSE(game.prefs->HasKey("ProfileData"));
    EXPECT_FALSE(game.prefs->HasKey("SaveFile"));
    EXPECT_FALSE(Holder<OptionsSaveLoadDataHolder>().HasSaveData());
    game.Quit();
    // Quitting otherwise writes the holders even without a request, so the missing key shows that
    // deletion also holds back that last write. A fresh store is used to look at the disk itself.
    EXPECT_FALSE(engine::PreferenceStore(game.folder.path() / "prefs").HasKey("ProfileData"))
        << "after deleting, quitting writes nothing";
}

TEST_F(SaveLoadControllerTest, AnUnreadableProfileIsKeptUnderABackupKeyAndNeverOverwritten) {
    // Valid Base64 whose bytes are no encoded record, so the failure comes at decoding the record,
    // one stage later than with the first text.
    const std::string foreign =
        engine::Base64Encode(std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'o', 'u', 'r', 's'});
    std::vector<std::uint8_t> cut = RecordCodec::Encode(GameFullaveData());
    // One byte short of a complete record, to check that a truncated profile is refused and not
    // read in part.
    cut.pop_back();
    // Each text fails at another point: the Base64, the record format, the record's end, and the
    // type, where the bytes decode well but give something other than a profile.
    const std::vector<std::string> unreadable = {"%%% not base64", foreign, engine::Base64Encode(cut),
                                                 engine::Base64Encode(RecordCodec::Encode(CheatsData()))};
    for (const std::string& text : unreadable) {
        SCOPED_TRACE(text);
        // All rounds share one fixture, so the profile and the backup of the previous round must
        // go; otherwise the old backup would already occupy the same key.
        game.prefs->DeleteAll();
        game.prefs->SetString("ProfileData", text);
        engine::LogCapture log;
        Boot();
        const std::string backupKey = "ProfileData.unreadable.2026-03-14_09-30-00";
        EXPECT_EQ(game.prefs->GetString(backupKey), text);
        EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [&](const engine::LogLine& l) {
            return l.level == engine::LogLevel::Error && l.message.find(backupKey) != std::string::npos;
        })) << "reported with its key";
        EXPECT_FALSE(Holder<OptionsSaveLoadDataHolder>().HasSaveData()) << "a fresh profile";
        // Requests a write, which Relaunch() carries out on quitting. The new profile must then
        // replace the unreadable text while the backup keeps it.
        Store().SaveObject(std::make_shared<CheatsData>(), "Cheats");
        game.Relaunch();
        EXPECT_EQ(game.prefs->GetString(backupKey), text) << "the next writes leave the backup alone";
        ASSERT_TRUE(Stored());
        EXPECT_TRUE(Stored()->Find("Cheats"));
    }
}

TEST_F(SaveLoadControllerTest, TheStartNamesTheStoreFileThatHoldsTheProfile) {
    const std::string file = game.prefs->filePath().string();
    {
        // The capture ends with this block, so the lines of the first start cannot satisfy the
        // check on the second one.
        engine::LogCapture log;
        Boot();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Could not find a save file at: " + file));
    }
    // Gives the store something to write; the relaunch puts the profile on disk, and the next
    // start must report it as found.
    Store().SaveObject(std::make_shared<CheatsData>(), "Cheats");
    game.Relaunch();
    engine::LogCapture log;
    Boot();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Found a save file at: " + file));
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST_F(SaveLoadControllerTest, WhenTheBackupCannotBeWrittenTheStoredProfileIsNeverOverwritten) {
    const std::string text = "%%% not base64";
    game.prefs->SetString("ProfileData", text);
    // Flushed before the hook is installed, so the unreadable text is on disk and the hook's
    // single failure is left for the backup.
    ASSERT_TRUE(game.prefs->Save());
    // The backup's flush fails; every later write would succeed.
    bool failed = false;
    // std::exchange returns the old value and sets the flag: the first call gives false, which
    // fails that flush, and later calls give true. The flag thus also tells that the hook ran,
    // which is asserted after the boot.
    game.prefs->beforeRenameHook = [&] { return std::exchange(failed, true); };
    engine::LogCapture log;
    Boot();
    ASSERT_TRUE(failed);
    auto logged = [&](const std::string& part) {
        return std::any_of(log.Lines().begin(), log.Lines().end(), [&](const engine::LogLine& l) {
            return l.level == engine::LogLevel::Error && l.message.find(part) != std::string::npos;
        });
    };
    EXPECT_TRUE(logged("its backup could not be written"));
    EXPECT_FALSE(Holder<OptionsSaveLoadDataHolder>().HasSaveData()) << "a fresh profile";
    EXPECT_EQ(game.prefs->GetString("ProfileData"), text);
    // The key must be gone from memory too, or a later successful flush would carry it to disk.
    EXPECT_FALSE(game.prefs->HasKey("ProfileData.unreadable.2026-03-14_09-30-00")) << "no half-made backup";

    // Tries both ways to write: the request is due in the next physics step, and quitting writes
    // on its own. Since later flushes would succeed, only the store's own refusal keeps the old
    // text.
    Store().SaveObject(std::make_shared<CheatsData>(), "Cheats");
    game.Frame();
    game.Quit();
    EXPECT_TRUE(logged("The profile is not written"));
    engine::PreferenceStore disk(game.folder.path() / "prefs");
    EXPECT_EQ(disk.GetString("ProfileData"), text) << "neither the physics step nor quitting wrote over it";
}

TEST_F(SaveLoadControllerTest, APendingWriteIsWrittenBeforeTheMainMenuReloadsTheProfile) {
    Boot();
    auto& options = Holder<OptionsSaveLoadDataHolder>();
    // Differs from the 0.5 that a new options record gets, so a reload that lost the change would
    // show.
    options.GetSaveData().soundVolume = 0.9f;
    options.Save_SaveData(Store());  // a write is pending until the next physics step
    // No frame runs in between, so the request is still open. If the reload came before the write,
    // it would read the older profile and drop the change.
    game.Load("MainMenu");
    auto& reloaded = Holder<OptionsSaveLoadDataHolder>();
    EXPECT_TRUE(reloaded.HasSaveData());
    EXPECT_FLOAT_EQ(reloaded.GetSaveData().soundVolume, 0.9f);

    // Another scene than the main menu reloads nothing.
    auto record = reloaded.saveData;
    // The store's mainMenuSceneName field in kBoot is what sets "MainMenu" apart; "Level" does not
    // match it.
    game.Load("Level");
    EXPECT_EQ(Holder<OptionsSaveLoadDataHolder>().saveData, record);
}

TEST_F(SaveLoadControllerTest, QuittingWritesEveryHolderWithDefaultVolumesForANewOptionsRecord) {
    Boot();
    // No save was requested in this test, so the entries checked below come from the quit alone.
    game.Quit();
    auto stored = Stored();
    ASSERT_TRUE(stored);
    for (const char* key : {"A", "B", "triggers", "Options"}) EXPECT_TRUE(stored->Find(key)) << key;
    auto options = std::dynamic_pointer_cast<GameOptionSaveData>(stored->Find("Options")->data);
    ASSERT_TRUE(options);
    EXPECT_FLOAT_EQ(options->soundVolume, 0.5f);
    EXPECT_FLOAT_EQ(options->musicVolume, 0.3f);
}

TEST_F(SaveLoadControllerTest, AddTriggerTwiceStoresTheNameOnce) {
    Boot();
    auto& triggers = Holder<TriggerSaveLoadController>();
    EXPECT_FALSE(triggers.HasTrigger("intro"));
    triggers.AddTrigger("intro");
    triggers.AddTrigger("intro");
    // Names are compared with case, so "Intro" is another trigger.
    EXPECT_FALSE(triggers.HasTrigger("Intro"));
    EXPECT_EQ(triggers.GetSaveData().usedTriggers, std::vector<std::string>{"intro"});
    // Adding a trigger changes the record in place and asks for no write; it is stored with the
    // next write, at the latest on quitting.
    EXPECT_FALSE(Store().requestedSaveWrite);
}

}  // namespace
}  // namespace foundation_tests
