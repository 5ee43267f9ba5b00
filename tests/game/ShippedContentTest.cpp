// The shipped content loads and passes every check, as the player's build reads it (the developer content
// left out: nothing else may lean on it) and as a developer build reads it: any problem fails the test with
// its file and field.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "game/GameInfo.h"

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

}  // namespace
