// The project's own tree keeps its layout rules, and the check finds each kind of break in a small tree.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/layout/FolderLayout.h"
#include "tests/support/TempFolder.h"

namespace {

// Runs the layout check on the project's own tree and on small trees written to temporary folders.
// Each small tree is a row of file paths and contents with the text expected in its report, and
// one loop writes, checks and compares them. This helper puts the problems on separate lines for
// the failure messages.
std::string Joined(const std::vector<std::string>& problems) {
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    return all;
}

TEST(FolderLayoutTest, TheProjectTreeHasNoCycleAndOnlyAllowedIncludes) {
    const std::vector<std::string> problems = layout::CheckFolderLayout(UG_SOURCE_DIR);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// A null `expected` marks a tree that must give no problem at all.
struct BrokenTree {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    const char* expected;  // a part of the one problem reported
};

// The marker without any backticked folder is a valid rule with an empty list, so any include of
// another project folder breaks it.
const char* const kLow = "# low\nMay include: nothing of ours.\n";

TEST(FolderLayoutTest, EachBreakOfTheRulesIsReported) {
    // The sound tree also covers the reader's tolerances: a list over two lines, a trailing slash,
    // a blank after the hash, and an include of the file's own folder. In the last tree the
    // folders only form a chain, tips to items to state; the cycle appears once they are reduced
    // to game/board and game/run.
    const BrokenTree trees[] = {
        {"a sound tree",
         {{"game/low/README.md", kLow},
          {"game/low/A.h", "#include <vector>\n"},
          {"game/mid/README.md", kLow},
          {"game/mid/M.h", ""},
          {"game/high/README.md", "May include: `game/low`,\n  `game/mid/`.\n"},
          {"game/high/B.cpp",
           "#include \"game/low/A.h\"\n# include \"game/mid/M.h\"\n#include \"game/high/B.h\"\n"}},
         nullptr},
        {"a folder with no README",
         {{"game/low/A.h", ""}},
         "game/low/README.md is missing or has no \"May include:\" line"},
        {"an include the README does not allow",
         {{"game/low/README.md", kLow},
          {"game/low/A.h", "#include \"game/high/B.h\"\n"},
          {"game/high/README.md", kLow},
          {"game/high/B.h", ""}},
         "game/low/A.h:1 includes game/high/B.h, but game/low/README.md does not allow `game/high`"},
        {"a README allowing a folder that does not exist",
         {{"game/low/README.md", "May include: `game/lost`.\n"}, {"game/low/A.h", ""}},
         "allows `game/lost`, which is not a folder"},
        {"two folders that include each other",
         {{"engine/a/README.md", "May include: `engine/b`.\n"},
          {"engine/a/A.h", "#include \"engine/b/B.h\"\n"},
          {"engine/b/README.md", "May include: `engine/a`.\n"},
          {"engine/b/B.h", "\n#include \"engine/a/A.h\"\n"}},
         "include cycle between folders: engine/a engine/b\n  engine/a -> engine/b: e.g. engine/a/A.h:1"},
        {"two areas whose subfolders include each other",
         {{"game/run/items/README.md", "May include: `game/board`.\n"},
          {"game/run/items/I.h", "#include \"game/board/state/S.h\"\n"},
          {"game/board/state/README.md", kLow},
          {"game/board/state/S.h", ""},
          {"game/board/tips/README.md", "May include: `game/run`.\n"},
          {"game/board/tips/T.cpp", "#include \"game/run/items/I.h\"\n"}},
         "include cycle between areas: game/board game/run"},
    };
    for (const BrokenTree& tree : trees) {
        SCOPED_TRACE(tree.name);
        // A new folder for each tree keeps the files of one row out of the next row's check.
        testing_support::TempFolder root;
        for (const auto& [path, text] : tree.files) root.Write(path, text);
        const std::vector<std::string> problems = layout::CheckFolderLayout(root.path());
        if (!tree.expected) {
            EXPECT_TRUE(problems.empty()) << Joined(problems);
            continue;
        }
        // Exactly one problem is required, so a tree must break a single rule. For the pair
        // engine/a and engine/b this also checks that the cycle is not repeated as an area cycle.
        // A failure here ends the test, leaving later rows unrun.
        ASSERT_EQ(problems.size(), 1u) << Joined(problems);
        EXPECT_NE(problems[0].find(tree.expected), std::string::npos) << problems[0];
    }
}

}  // namespace
