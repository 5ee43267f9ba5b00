// What a player waits on in the foundation: writing the profile (encode, Base64, atomic file replacement)
// and reading it back at start-up, for a profile of realistic size.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "game/foundation/profile/BinarySerializator.h"
#include "game/foundation/profile/GameFullaveData.h"
#include "game/foundation/profile/ProfileRecords.h"
#include "game/foundation/runsave/GameLevelSaveLoadData.h"
#include "game/foundation/runsave/RunSaveRecords.h"

namespace {

using namespace game;

// Times saving a profile and loading it back through BinarySerializator and a preference store on
// disk. Both benchmarks use this same made-up profile and the same temporary folder. Each removes
// the folder when it ends, so the read benchmark writes its own file first and does not depend on
// the write benchmark having run.
GameFullaveData Profile() {
    GameFullaveData profile;
    auto achievements = std::make_shared<AchievementSaveData>();
    for (int i = 0; i < 200; ++i) achievements->achievementsUnlocked.push_back(i);
    profile.Add({"Achievements", achievements});
    auto triggers = std::make_shared<TriggerSaveData>();
    for (int i = 0; i < 100; ++i) triggers->usedTriggers.push_back("dialog_trigger_" + std::to_string(i));
    profile.Add({"triggers", triggers});
    profile.Add({"Options", std::make_shared<GameOptionSaveData>()});
    profile.Add({"CurrencyController", std::make_shared<CurrencySaveData>()});
    // The run's save is nested: it holds its own keyed records and is itself one record of the
    // profile.
    auto run = std::make_shared<GameLevelSaveLoadData>();
    auto items = std::make_shared<ItemsSaveData>();
    for (int i = 0; i < 30; ++i) items->itemNames.push_back("Item_" + std::to_string(i));
    run->SetData("PlayerItemsSave", items);
    run->SetData("GoldSave", std::make_shared<GoldSaveData>());
    profile.Add({"GameSave", run});
    return profile;
}

std::filesystem::path Folder() {
    return std::filesystem::temp_directory_path() / "undergrid-bench-profile";
}

void BM_ProfileWrite(benchmark::State& state) {
    engine::Log::SetEchoEnabled(false);
    engine::PreferenceStore store(Folder());
    BinarySerializator bs(&store);
    // Built once outside the loop, so the cost of making the records is not part of the write
    // time.
    const GameFullaveData profile = Profile();
    for (auto _ : state) benchmark::DoNotOptimize(bs.SaveFile("ProfileData", profile));
    std::filesystem::remove_all(Folder());
}
BENCHMARK(BM_ProfileWrite);

// What start-up pays: opening the store reads and parses its file, then the profile is decoded.
void BM_ProfileRead(benchmark::State& state) {
    engine::Log::SetEchoEnabled(false);
    {
        // This store lives only in the enclosing block, so it is gone before the timed loop opens
        // the file with a store of its own.
        engine::PreferenceStore store(Folder());
        if (!BinarySerializator(&store).SaveFile("ProfileData", Profile()))
            state.SkipWithError("the profile could not be written");
    }
    // After SkipWithError the loop body does not run, but the clean-up below still does.
    for (auto _ : state) {
        // A new store in each iteration makes the file be read and parsed every time; a shared one
        // would leave only the decoding to measure.
        engine::PreferenceStore store(Folder());
        BinarySerializator bs(&store);
        benchmark::DoNotOptimize(bs.Load("ProfileData"));
    }
    std::filesystem::remove_all(Folder());
}
BENCHMARK(BM_ProfileRead);

}  // namespace
