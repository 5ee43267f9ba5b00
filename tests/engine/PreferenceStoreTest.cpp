// The preference store: values survive restarts, interrupted writes keep the old values, unreadable files
// are kept aside.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(PreferenceStoreTest, ValuesSurviveARestart) {
    testing_support::TempFolder folder;
    {
        engine::PreferenceStore store(folder.path() / "data");
        store.SetString("ProfileData", "abc");
        store.SetString("Other", "with \"quotes\" and\nlines");
        ASSERT_TRUE(store.Save());
    }
    engine::PreferenceStore again(folder.path() / "data");
    EXPECT_EQ(again.GetString("ProfileData"), std::optional<std::string>("abc"));
    EXPECT_EQ(again.GetString("Other"), std::optional<std::string>("with \"quotes\" and\nlines"));
    again.DeleteKey("Other");
    again.Save();
    EXPECT_FALSE(engine::PreferenceStore(folder.path() / "data").HasKey("Other"));
}

TEST(PreferenceStoreTest, AWriteInterruptedBeforeItsRenameLeavesThePreviousValue) {
    testing_support::TempFolder folder;
    {
        engine::PreferenceStore store(folder.path());
        store.SetString("k", "old");
        ASSERT_TRUE(store.Save());
        store.SetString("k", "new");
        store.beforeRenameHook = [] { return false; };  // the process dies here
        EXPECT_FALSE(store.Save());
    }
    engine::PreferenceStore again(folder.path());
    EXPECT_EQ(again.GetString("k"), std::optional<std::string>("old"));
}

TEST(PreferenceStoreTest, AnUnreadableFileIsMovedAsideAndReportedNeverOverwritten) {
    testing_support::TempFolder folder;
    folder.Write("preferences.json", "{ this is not json");
    engine::LogCapture log;
    engine::PreferenceStore store(folder.path());
    EXPECT_FALSE(store.HasKey("k"));
    ASSERT_TRUE(store.movedAside().has_value());
    EXPECT_TRUE(std::filesystem::exists(*store.movedAside()));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    store.SetString("k", "v");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(folder.Read(std::filesystem::relative(*store.movedAside(), folder.path()).string()),
              "{ this is not json");
}

TEST(PreferenceStoreTest, AnUnreadableFileThatCannotBeMovedAsideKeepsLaterValuesInTheFileBesideIt) {
    testing_support::TempFolder folder;
    // So long a name that the name it would be moved aside to is longer than a file name may be.
    const std::string name = std::string(235, 'p') + ".json";
    folder.Write(name, "{ this is not json");
    engine::LogCapture log;
    {
        engine::PreferenceStore store(folder.path(), name);
        EXPECT_FALSE(store.movedAside().has_value());
        EXPECT_EQ(store.filePath().filename().string(), name + ".new");
        EXPECT_FALSE(store.HasKey("k"));
        store.SetString("k", "first");
        ASSERT_TRUE(store.Save());
    }
    {
        engine::PreferenceStore store(folder.path(), name);  // the next launch goes on from the new file
        EXPECT_EQ(store.GetString("k"), std::optional<std::string>("first"));
        store.SetString("j", "second");
        ASSERT_TRUE(store.Save());
    }
    engine::PreferenceStore store(folder.path(), name);
    EXPECT_EQ(store.GetString("k"), std::optional<std::string>("first"));
    EXPECT_EQ(store.GetString("j"), std::optional<std::string>("second"));
    EXPECT_EQ(folder.Read(name), "{ this is not json");
}

}  // namespace
