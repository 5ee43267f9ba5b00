// The run save: full saves with both streams, mid-level updates that only lower, deletion, continuing a run
// after a relaunch, and the stand-ins for the progression, the hearts and the revive window.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/random/GameRandom.h"
#include "game/foundation/runsave/AutoSaveController.h"
#include "game/foundation/runsave/GameLevelSaveDataUser.h"
#include "game/foundation/runsave/IGameProgressionController.h"
#include "game/foundation/runsave/IPlayerHPController.h"
#include "game/foundation/runsave/ReviveWindowEvents.h"
#include "game/foundation/runsave/RunSaveRecords.h"
#include "tests/game/foundation/FoundationWorld.h"

namespace foundation_tests {
namespace {

using namespace game;

// Stands in for the progression: raises its events on demand.
class StandInProgression : public engine::Component, public IGameProgressionController {
public:
    engine::Event<> transitionStarted, OnRunCompleted, OnRunFailed;
    void AddTransitionStartedListener(const engine::Object& o, Listener l) override {
        transitionStarted.Add(o, l);
    }
    void AddRunCompletedListener(const engine::Object& o, Listener l) override { OnRunCompleted.Add(o, l); }
    void AddRunFailedListener(const engine::Object& o, Listener l) override { OnRunFailed.Add(o, l); }
};
ENGINE_COMPONENT(StandInProgression);

// Stands in for the hearts: raises the after-damage event on demand.
class StandInHearts : public engine::Component, public IPlayerHPController {
public:
    engine::Event<> afterTakeDamage;
    void AddAfterTakeDamageListener(const engine::Object& o, std::function<void()> l) override {
        afterTakeDamage.Add(o, l);
    }
};
ENGINE_COMPONENT(StandInHearts);

// A gold-like save user: its mid-level rule replaces the saved gold only when the live gold is lower.
class GoldUser : public GameLevelSaveDataUser<GoldSaveData> {
public:
    int gold = 0;
    int loads = 0;

protected:
    void LoadAwake(std::shared_ptr<GoldSaveData> part) override {
        gold = part->gold;
        ++loads;
    }
    // Called by the mid-level rule below as well as for a full save. maxGold is a fixed 99, which
    // lets a later load show that the part came from here.
    std::shared_ptr<GoldSaveData> SaveDataRequest() override {
        auto part = std::make_shared<GoldSaveData>();
        part->gold = gold;
        part->maxGold = 99;
        return part;
    }
    std::string GetSaveName() const override { return "GoldSave"; }
    // The saved part is looked up by type. A missing part changes nothing, and the comparison is
    // strict: live 4 against saved 10 stores 4, live 9 against saved 4 stores nothing. When it
    // does lower, the entire part is rebuilt, so maxGold is replaced along with gold.
    void OnMidLevelSaveChangeReauest(GameLevelSaveLoadData& saveData) override {
        std::shared_ptr<GoldSaveData> saved;
        if (saveData.TryGetData(saved) && gold < saved->gold)
            saveData.SetData(GetSaveName(), SaveDataRequest());
    }
};
ENGINE_COMPONENT(GoldUser);

class ShopUser : public GameLevelSaveDataUser<ShopSaveData> {
public:
    int shopIndex = 0;

protected:
    void LoadAwake(std::shared_ptr<ShopSaveData> part) override { shopIndex = part->shopIndex; }
    std::shared_ptr<ShopSaveData> SaveDataRequest() override {
        auto part = std::make_shared<ShopSaveData>();
        part->shopIndex = shopIndex;
        return part;
    }
    std::string GetSaveName() const override { return "Shop_Save_Data"; }
};
ENGINE_COMPONENT(ShopUser);

// GameSave is both the name of the child object and the key under which the tests look up the
// run's record in the profile.
const char* kBoot = R"({"objects": [{"name": "Profile",
    "components": [{"type": "SaveLoadController", "mainMenuSceneName": "MainMenu"}],
    "children": [{"name": "GameSave", "components": [{"type": "GameLevelSaveLoadController"}]}]}]})";
const char* kLevel = R"({"objects": [
    {"name": "Progression", "components": [{"type": "StandInProgression"}]},
    {"name": "Player", "components": [{"type": "StandInHearts"}, {"type": "GoldUser"}, {"type": "ShopUser"}]},
    {"name": "AutoSave", "components": [{"type": "AutoSaveController"}]}]})";

// All eight numbers differ, so a save that swapped the two streams would be noticed.
const engine::RandomState kLevelGenState{{11, 22, 33, 44}};
const engine::RandomState kItemState{{5, 6, 7, 8}};

class RunSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Scene("Boot", kBoot);
        game.Scene("Level", kLevel);
        game.Scene("MainMenu", R"({"objects": []})");
        StartLevel();
    }
    // The boot scene comes first, so the store and the run save holder exist when the users in the
    // level wake up; both outlive the change of scene.
    void StartLevel() {
        game.Load();
        game.Load("Level");
        game.Frame();
    }
    // The component must exist, since the result is dereferenced at once. Look it up again after a
    // load, because the level's objects are new ones then.
    template <class T>
    T& Find() {
        return *game.world->FindObjectOfType<T>(true);
    }
    GameLevelSaveLoadController& Holder() { return Find<GameLevelSaveLoadController>(); }
    GameLevelSaveLoadData& Record() { return Holder().GetSaveData(); }
    // Gives -1 when there is no gold part, which keeps a deleted run apart from one saved with 0
    // gold.
    int SavedGold() {
        std::shared_ptr<GoldSaveData> part;
        return Record().TryGetData("GoldSave", part) ? part->gold : -1;
    }
    // Both streams are put into known states just before the event, so the states the save records
    // can be compared exactly.
    void Transition() {
        GameRandom::SetState(GameRandom::RandomType::levelGen, kLevelGenState);
        GameRandom::SetState(GameRandom::RandomType::itemPooling, kItemState);
        Find<StandInProgression>().transitionStarted.Invoke();
    }
    void Damage() { Find<StandInHearts>().afterTakeDamage.Invoke(); }

    FoundationWorld game;
};

TEST_F(RunSaveTest, AFullSaveWritesEveryPartOnceWithTheDateAndBothStreams) {
    Find<GoldUser>().gold = 12;
    Find<ShopUser>().shopIndex = 2;
    engine::LogCapture log;
    Transition();
    Find<GoldUser>().gold = 30;
    // The clock moves on so that the second save has a date different from the first; otherwise
    // the date check would pass on a stale record.
    game.clock->Advance(60);
    Transition();
    EXPECT_TRUE(log.Contains("AutoSave"));

    // Two saves leave two parts, so a part is replaced under its name and not appended. The order
    // follows the components on Player.
    ASSERT_EQ(Record().datas.size(), 2u);
    EXPECT_EQ(Record().datas[0].name, "GoldSave");
    EXPECT_EQ(Record().datas[1].name, "Shop_Save_Data");
    EXPECT_EQ(SavedGold(), 30);
    EXPECT_EQ(Record().saveDate, game.clock->UtcNow());
    EXPECT_EQ(Record().LevelGenSeed, kLevelGenState);
    EXPECT_EQ(Record().itemPoolingSeed, kItemState);
    EXPECT_TRUE(SaveLoadController::Instance->requestedSaveWrite);

    // The two full saves only set a request; the next frame turns them into a single write.
    const int before = game.writes;
    game.Frame();
    EXPECT_EQ(game.writes, before + 1);
}

TEST_F(RunSaveTest, TheMidLevelUpdateOnlyLowersAndRequestsNoWrite) {
    Find<GoldUser>().gold = 10;
    Transition();
    // This frame does the write of the full save, so the count taken next is a fair base.
    game.Frame();
    const int writes = game.writes;

    Find<GoldUser>().gold = 4;
    game.clock->Advance(5);
    engine::LogCapture log;
    Damage();
    EXPECT_EQ(SavedGold(), 4);
    EXPECT_EQ(Record().saveDate, game.clock->UtcNow());
    EXPECT_TRUE(log.Contains("MidGameSave"));

    // 9 is below the 10 of the full save but above the 4 now stored. The rule compares with the
    // stored value, so the record can't climb back.
    Find<GoldUser>().gold = 9;
    Damage();
    EXPECT_EQ(SavedGold(), 4) << "gains since the full save are not saved";
    game.Frame();
    EXPECT_EQ(game.writes, writes) << "the update waits for the next write of the profile";
}

TEST_F(RunSaveTest, DeletingStopsUpdatesUntilTheNextFullSave) {
    Find<GoldUser>().gold = 10;
    Transition();
    ReviveWindowEvents::OnReviveStart.Invoke();
    EXPECT_FALSE(SaveLoadController::Instance->FullSaveData()->Find("GameSave"));
    EXPECT_FALSE(Holder().HasSaveData());

    // 3 would be lower than the deleted 10, so only the missing record can stop the update.
    Find<GoldUser>().gold = 3;
    Damage();
    EXPECT_EQ(SavedGold(), -1) << "no run is saved to update";

    Find<GoldUser>().gold = 3;
    Transition();
    EXPECT_EQ(SavedGold(), 3);
    Find<GoldUser>().gold = 1;
    Damage();
    EXPECT_EQ(SavedGold(), 1) << "updates run again after the full save";
}

TEST_F(RunSaveTest, RunEndsDeleteTheSaveAndWithoutUseSaveNothingIsSaved) {
    // Each round makes its own save first, since the previous end deleted it. The pointers to
    // members let one body raise either event.
    for (auto end : {&StandInProgression::OnRunCompleted, &StandInProgression::OnRunFailed}) {
        Transition();
        ASSERT_TRUE(SaveLoadController::Instance->FullSaveData()->Find("GameSave"));
        (Find<StandInProgression>().*end).Invoke();
        EXPECT_FALSE(SaveLoadController::Instance->FullSaveData()->Find("GameSave"));
    }

    // This save stores 0 gold, the base for the next two checks: 50 would replace it in a full
    // save and -5 would lower it in a mid-level update, so an unchanged 0 shows that neither ran.
    Transition();
    Find<AutoSaveController>().useSave = false;  // a daily or weekly run
    Find<GoldUser>().gold = 50;
    Transition();
    EXPECT_EQ(SavedGold(), 0) << "the full save did not run";
    Find<GoldUser>().gold = -5;
    Damage();
    EXPECT_EQ(SavedGold(), 0) << "nor the mid-level update";
    Find<StandInProgression>().OnRunFailed.Invoke();
    EXPECT_FALSE(SaveLoadController::Instance->FullSaveData()->Find("GameSave")) << "deletion still works";
}

TEST_F(RunSaveTest, ARelaunchedGameContinuesTheRunAndADeletedRunStaysDeleted) {
    Find<GoldUser>().gold = 21;
    Find<ShopUser>().shopIndex = 3;
    Transition();
    game.Relaunch();
    game.Load();
    EXPECT_TRUE(Holder().HasSaveData()) << "a run to continue";
    EXPECT_TRUE(Record().isGameJustLoaded);
    game.Load("Level");
    EXPECT_TRUE(Find<GoldUser>().isLoadSuccess);
    EXPECT_EQ(Find<GoldUser>().gold, 21);
    EXPECT_EQ(Find<GoldUser>().lastLoadedData->maxGold, 99);
    EXPECT_EQ(Find<ShopUser>().shopIndex, 3);

    // Deleted, then written again by the quit's save of every holder: still no run to continue.
    game.Frame();
    Find<StandInProgression>().OnRunFailed.Invoke();
    game.Load("MainMenu");  // the reload marks even an empty record as holding a run
    game.Relaunch();
    game.Load();
    // The entry exists again, so its presence alone doesn't mean a run can be continued.
    // HasSaveData and the parts are what count.
    EXPECT_TRUE(SaveLoadController::Instance->FullSaveData()->Find("GameSave"));
    EXPECT_FALSE(Holder().HasSaveData());
    std::shared_ptr<GoldSaveData> part;
    EXPECT_FALSE(Record().TryGetData("GoldSave", part)) << "a record without parts reads as none";
    game.Load("Level");
    EXPECT_FALSE(Find<GoldUser>().isLoadSuccess);
    EXPECT_EQ(Find<GoldUser>().gold, 0);
}

TEST_F(RunSaveTest, RestoringTheSavedStatesRepeatsTheDrawsMadeAfterTheSave) {
    Transition();
    auto draw = [] {
        std::vector<int> values;
        for (int i = 0; i < 20; ++i)
            values.push_back(GameRandom::Range(GameRandom::RandomType::levelGen, 0, 1000));
        values.push_back(GameRandom::Range(GameRandom::RandomType::itemPooling, 0, 1000));
        return values;
    };
    const std::vector<int> first = draw();
    // A draw from the global generator in between must make no difference, since the two saved
    // streams don't depend on it.
    engine::Random::Global().NextUInt();
    // Putting both states back restarts the streams where the save found them, so all 21 values
    // repeat.
    GameRandom::SetState(GameRandom::RandomType::levelGen, Record().LevelGenSeed);
    GameRandom::SetState(GameRandom::RandomType::itemPooling, Record().itemPoolingSeed);
    EXPECT_EQ(draw(), first);
}

TEST_F(RunSaveTest, AUserCreatedBeforeTheStoreLoadsWhenTheStoreHasSetUp) {
    Transition();
    game.Relaunch();
    // Early stands before Profile, so GoldUser wakes when no store is there yet and has to load
    // later, once the store has set up.
    game.Scene("UserFirst", R"({"objects": [
        {"name": "Early", "components": [{"type": "GoldUser"}]},
        {"name": "Profile", "components": [{"type": "SaveLoadController"}],
         "children": [{"name": "GameSave", "components": [{"type": "GameLevelSaveLoadController"}]}]}]})");
    game.Load("UserFirst");
    EXPECT_TRUE(Find<GoldUser>().isLoadSuccess);
    EXPECT_EQ(Find<GoldUser>().loads, 1);
    SaveLoadController::Instance->DeleteAllData();  // raises SetUpComplete again
    EXPECT_EQ(Find<GoldUser>().loads, 1) << "it loads once";
}

// The tutorial and practice play with a fresh player and leave the saved run as it was, even when their run
// ends or the player takes damage.
TEST_F(RunSaveTest, AnUnsavedRunSceneNeitherReadsNorChangesTheSavedRun) {
    Find<GoldUser>().gold = 21;
    Transition();
    // The scene builds on the objects of Level, so the gold user, progression and autosave are
    // present, and UnsavedRunScene alone makes the difference.
    game.Scene("Tutorial", R"({"base": "Level", "objects": [{"name": "NoSave",
        "components": [{"type": "UnsavedRunScene"}]}]})");
    game.Load("Tutorial");
    game.Frame();
    EXPECT_FALSE(Find<GoldUser>().isLoadSuccess);
    EXPECT_EQ(Find<GoldUser>().gold, 0);
    // 3 is below the saved 21, so a full save and a mid-level update would both have changed the
    // record.
    Find<GoldUser>().gold = 3;
    Transition();
    Damage();
    Find<StandInProgression>().OnRunCompleted.Invoke();
    EXPECT_TRUE(SaveLoadController::Instance->FullSaveData()->Find("GameSave")) << "not deleted";
    EXPECT_EQ(SavedGold(), 21) << "not written";
}

TEST_F(RunSaveTest, WithoutAGameSaveHolderUsersLoadNothingAndTakeNoPart) {
    game.Relaunch();
    game.Scene("NoHolder",
               R"({"objects": [{"name": "Profile", "components": [{"type": "SaveLoadController"}]}]})");
    game.Load("NoHolder");
    // Capturing starts before the level loads, as the error is logged while that load runs.
    engine::LogCapture log;
    game.Load("Level");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameLevelSaveController not found"));
    EXPECT_FALSE(Find<GoldUser>().isLoadSuccess);
    // The static event has no listeners, so users without a holder did not sign up for saves.
    EXPECT_EQ(GameLevelSaveLoadController::GameSaveEvent.Count(), 0u);
}

}  // namespace
}  // namespace foundation_tests
