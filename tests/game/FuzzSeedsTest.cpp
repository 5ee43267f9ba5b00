// The fuzz targets start from what the game really stores. A run of the shipped game is played through its
// first level into the shop and quit there; the store file it leaves, the Base64 text of each stored value
// and the record bytes each one holds become the seeds of scripts/fuzz.sh, in tests/fuzz-seeds/ of the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Base64.h"
#include "game/foundation/records/RecordCodec.h"
#include "tests/game/run/ShippedRunFixture.h"

namespace {

namespace fs = std::filesystem;

TEST(FuzzSeedsTest, WhatAShippedRunStoresIsWrittenAsTheFuzzSeeds) {
    run_tests::ShippedRunFixture run;
    run.Launch();
    ASSERT_TRUE(run.FinishTransition());
    run.WinLevel();
    ASSERT_TRUE(run.RunUntil([&] { return run.ShopOpen(); }));
    run.Quit();

    const std::string storeText = run.folder.Read("prefs/preferences.json");
    const nlohmann::json store = nlohmann::json::parse(storeText, nullptr, false);
    ASSERT_TRUE(store.is_object() && !store.empty()) << storeText;

    const testing_support::TempFolder seeds(fs::path(UG_TEST_OUTPUT_DIR));  // written whole, then moved in
    seeds.Write("store_file/preferences.json", storeText);
    for (auto it = store.begin(); it != store.end(); ++it) {
        const std::string text = it.value().get<std::string>();
        seeds.Write("base64/" + it.key() + ".txt", text);
        const auto bytes = engine::Base64Decode(text);
        ASSERT_TRUE(bytes) << it.key();
        ASSERT_TRUE(game::RecordCodec::Decode(*bytes).record) << it.key();
        seeds.Write("record_codec/" + it.key() + ".bin", std::string(bytes->begin(), bytes->end()));
    }
    const fs::path target = fs::path(UG_TEST_OUTPUT_DIR) / "fuzz-seeds";
    fs::remove_all(target);
    fs::rename(seeds.path(), target);
}

}  // namespace
