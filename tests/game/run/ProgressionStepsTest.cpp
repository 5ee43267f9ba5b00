// The content check of campaign steps: a step that acts at the end of the transition's fade-in (a level, a
// level on a larger board, the shop, the treasure room) is refused without a transition, since it would wait
// forever; the victory step completes the run at once without one and is accepted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "tests/support/ContentFolder.h"

namespace run_tests {
namespace {

TEST(ProgressionStepsTest, StepsThatWaitForTheFadeInAreRefusedWithoutATransition) {
    testing_support::ContentFolder folder;
    folder.Write("assets/steps.json", R"([
        {"type": "Progresison_LoadLevel", "id": "steps/Level"},
        {"type": "Progresison_LoadLevel", "id": "steps/ShownLevel", "needTransition": true},
        {"type": "Progression_Load_And_MakeBig_Level", "id": "steps/Big", "newLevelSize": [20, 20],
         "loadLevel": "steps/ShownLevel"},
        {"type": "Progression_Load_And_MakeBig_Level", "id": "steps/ShownBig", "needTransition": true,
         "newLevelSize": [20, 20], "loadLevel": "steps/ShownLevel"},
        {"type": "Progression_LoadShop", "id": "steps/Shop"},
        {"type": "Progression_LoadShop", "id": "steps/ShownShop", "needTransition": true},
        {"type": "Progression_LoadTreasureRoom", "id": "steps/Treasure"},
        {"type": "Progression_LoadTreasureRoom", "id": "steps/ShownTreasure", "needTransition": true},
        {"type": "Progression_OnVictory", "id": "steps/Victory"},
        {"type": "Progression_OnVictory", "id": "steps/ShownVictory", "needTransition": true}])");
    engine::Content content(folder.path());
    const engine::ContentProblems problems = content.Validate();
    std::vector<std::string> refused;
    for (const engine::ContentProblem& problem : problems.items()) {
        if (problem.field != "needTransition") continue;
        refused.push_back(problem.asset);
        EXPECT_EQ(problem.message, "the step acts when the transition's fade-in ends");
    }
    std::sort(refused.begin(), refused.end());
    EXPECT_EQ(refused, (std::vector<std::string>{"steps/Big", "steps/Level", "steps/Shop", "steps/Treasure"}))
        << problems.ToString();
}

}  // namespace
}  // namespace run_tests
