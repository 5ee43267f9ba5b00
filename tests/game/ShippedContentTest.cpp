// The shipped content loads and passes every check: any problem fails the test with its file and field.
#include <gtest/gtest.h>

#include "engine/core/Content.h"

namespace {

TEST(ShippedContentTest, LoadsWithoutProblems) {
    engine::Content content(UG_CONTENT_DIR);
    const engine::ContentProblems problems = content.Validate();
    EXPECT_TRUE(problems.empty()) << problems.ToString();
}

}  // namespace
