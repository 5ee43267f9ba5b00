// A stored run whose numbers lie outside their ranges (a profile edited by hand, or written by a faulty
// build) is never used: the shipped game keeps the stored profile under a backup key, reports what is out of
// range, and starts a fresh run instead of continuing the saved one, while every other record of the
// profile is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "game/foundation/profile/GameFullaveData.h"
#include "game/foundation/records/RecordCodec.h"
#include "game/foundation/runsave/GameLevelSaveLoadData.h"
#include "game/foundation/runsave/RunSaveRecords.h"
#include "tests/game/run/ShippedRunFixture.h"

namespace run_tests {
namespace {

using game::GameLevelSaveLoadData;

// One way to spoil a saved run, with the text that its rejection must leave in the log.
struct Tampering {
    const char* name;
    // Works in place on the decoded run, before it is encoded and stored again.
    std::function<void(GameLevelSaveLoadData&)> change;
    // Matched as a part of the message. Where the bad number depends on the saved run, as in
    // actionCount + 1, only the field's name is given.
    const char* reported;  // what the error names
};

// Builds a change to a single part of the run. The part is looked up by name when the change is
// applied, and is edited through the shared pointer, so the edit lands in the run itself.
template <class Part>
std::function<void(GameLevelSaveLoadData&)> ChangePart(const char* partName, std::function<void(Part&)> change) {
    // Captures by copy, because the returned function outlives this call. Of partName only the
    // pointer is copied, so it must be a string that lives on, such as a literal.
    return [=](GameLevelSaveLoadData& run) {
        std::shared_ptr<Part> part;
        ASSERT_TRUE(run.TryGetData(partName, part)) << partName;
        change(*part);
    };
}

TEST(StoredRunRangesTest, ARunSaveWithANumberOutOfRangeIsKeptAsideReportedAndNotContinued) {
    // Each value is well formed for its type and wrong only in its range. The largest int would
    // overflow when one is added, and a NaN compares false with every bound, so a test for "too
    // small" or "too large" alone would let it through.
    const Tampering cases[] = {
        {"a transition count that overflows at the next step",
         ChangePart<game::ProgressionSaveData>(
             "GameLevelProgressionSave",
             [](auto& p) { p.actionsForTransition = std::numeric_limits<int>::max(); }),
         "actionsForTransition 2147483647 is out of range"},
        {"more transitions than steps",
         ChangePart<game::ProgressionSaveData>("GameLevelProgressionSave",
                                               [](auto& p) { p.actionsForTransition = p.actionCount + 1; }),
         "actionsForTransition"},
        {"negative gold", ChangePart<game::GoldSaveData>("GoldSave", [](auto& g) { g.gold = -5; }),
         "gold -5 is out of range"},
        {"a heart of no kind", ChangePart<game::HpSaveData>("HpSaveData", [](auto& h) { h.hpTypes.push_back(7); }),
         "hpTypes 7 is out of range"},
        {"a play time that is no number",
         ChangePart<game::StatisticsSaveData>(
             "StatisticsSaveData", [](auto& s) { s.gameTimePlayed = std::numeric_limits<double>::quiet_NaN(); }),
         "gameTimePlayed nan is out of range"},
        {"a save date after the year 9999",
         [](GameLevelSaveLoadData& run) { run.saveDate.unixMillis = std::numeric_limits<std::int64_t>::max(); },
         "a date-time"},
    };
    for (const Tampering& c : cases) {
        SCOPED_TRACE(c.name);
        ShippedRunFixture game;
        game.Launch();
        ASSERT_TRUE(game.FinishTransition());
        // Playing on to the shop saves a step after the first, so a continued run and a fresh one
        // can be told apart by actionCount.
        game.WinLevel();
        ASSERT_TRUE(game.RunUntil([&] { return game.ShopOpen(); }));
        const int savedStep = game.Progression().actionCount;  // the shop: a step after the first
        // The game has to be closed before its preferences are opened from the folder, so that the
        // edit starts from what it stored last.
        game.Quit();

        // The stored profile, changed and stored again as a well-formed record stream.
        std::string tampered;
        // The names of the profile's other records, compared at the end with those that survive.
        std::vector<std::string> otherRecords;
        {
            // The inner scope closes this store before the game is launched again on the same
            // folder.
            engine::PreferenceStore store(game.folder.path() / "prefs");
            const auto bytes = engine::Base64Decode(store.GetString("ProfileData").value_or(""));
            ASSERT_TRUE(bytes);
            // The stored text is Base64 over an encoded record. The cast gives null if the record
            // is of another type, which the next line checks.
            auto profile = std::dynamic_pointer_cast<game::GameFullaveData>(game::RecordCodec::Decode(*bytes).record);
            ASSERT_TRUE(profile && profile->Find("GameSave"));
            auto run = std::dynamic_pointer_cast<GameLevelSaveLoadData>(profile->Find("GameSave")->data);
            ASSERT_TRUE(run && run->HasRun());
            for (const game::ComponentSavedata& e : profile->componentDatas)
                if (e.name != "GameSave") otherRecords.push_back(e.name);
            // The run is shared with the profile, so encoding the profile below includes the
            // change.
            c.change(*run);
            tampered = engine::Base64Encode(game::RecordCodec::Encode(*profile));
            store.SetString("ProfileData", tampered);
            ASSERT_TRUE(store.Save());
        }

        // Capturing must start before the launch, as the stored profile is read and reported while
        // the game starts.
        engine::LogCapture log;
        game.Launch();
        ASSERT_TRUE(game.FinishTransition());
        EXPECT_EQ(game.Progression().actionCount, 1) << "a fresh run, not the saved one at step " << savedStep;
        const auto kept = std::find_if(log.Lines().begin(), log.Lines().end(), [&](const engine::LogLine& l) {
            return l.level == engine::LogLevel::Error && l.message.find(c.reported) != std::string::npos;
        });
        ASSERT_NE(kept, log.Lines().end()) << "reported with what is out of range";
        EXPECT_NE(kept->message.find("is kept under the key \"ProfileData.unreadable."), std::string::npos)
            << kept->message;
        // The backup must equal the tampered text character for character, not a decoded and
        // re-encoded copy of it.
        EXPECT_EQ(game.world->Service<engine::PreferenceStore>()->GetString(
                      "ProfileData.unreadable.2026-03-14_09-30-00"),
                  tampered)
            << "the stored text is kept as it was";
        // Quitting first lets the profile be read back from the folder as the game left it.
        game.Quit();
        engine::PreferenceStore store(game.folder.path() / "prefs");
        const auto bytes = engine::Base64Decode(store.GetString("ProfileData").value_or(""));
        ASSERT_TRUE(bytes);
        auto profile = std::dynamic_pointer_cast<game::GameFullaveData>(game::RecordCodec::Decode(*bytes).record);
        ASSERT_TRUE(profile);
        // With no other records the loop below would pass without checking anything.
        ASSERT_FALSE(otherRecords.empty());
        for (const std::string& name : otherRecords) EXPECT_TRUE(profile->Find(name)) << name << " is kept";
    }
}

}  // namespace
}  // namespace run_tests
