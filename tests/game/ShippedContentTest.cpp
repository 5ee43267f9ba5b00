// The shipped content loads and passes every check, as the player's build reads it (the developer content
// left out: nothing else may lean on it) and as a developer build reads it: any problem fails the test with
// its file and field; and the campaigns explain their first timed level in its help text.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "game/GameInfo.h"
#include "game/run/campaign/CampaingHelpData.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/campaign/LevelData.h"

namespace {

TEST(ShippedContentTest, LoadsWithoutProblems) {
    for (auto developer : {engine::Content::Developer::Leave, engine::Content::Developer::Include}) {
        if (developer == engine::Content::Developer::Include && !game::DeveloperToolsBuilt()) continue;
        engine::Content content(UG_CONTENT_DIR, developer);
        const engine::ContentProblems problems = content.Validate();
        EXPECT_TRUE(problems.empty()) << (content.developerContent() ? "developer build:\n" : "player's build:\n")
                                      << problems.ToString();
    }
}

TEST(ShippedContentTest, EveryCampaignsFirstTimedLevelHasHelp) {
    engine::Content content(UG_CONTENT_DIR);
    ASSERT_TRUE(content.Load().empty());
    int timed = 0;
    for (const game::CompainLevelsData_SO* campaign : content.assets().All<game::CompainLevelsData_SO>()) {
        for (size_t step = 0; step < campaign->levels.size(); ++step) {
            const game::LevelData* level = campaign->levels[step].level.Get();
            if (!level || !level->hasTimer) continue;
            ++timed;
            const game::CampaingHelpData* help = campaign->helpData.Get();
            const game::CampaingHelpData::Holder* holder =
                help ? help->Find(static_cast<int>(step) + 1) : nullptr;
            EXPECT_TRUE(holder && !holder->helpText.empty())
                << campaign->id << ": step " << step << " is its first timed level";
            break;
        }
    }
    EXPECT_GT(timed, 0);
}

}  // namespace
