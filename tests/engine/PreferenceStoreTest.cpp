// The preference store: values survive restarts, interrupted writes keep the old values, unreadable files
// (whatever they are) are kept aside without replacing one another, two processes saving at once never mix
// their writes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The names in a folder that start with `prefix`.
std::vector<std::string> NamesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind(prefix, 0) == 0) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool LogMentions(const engine::LogCapture& log, std::initializer_list<std::string_view> fragments) {
    for (auto& line : log.Lines()) {
        bool all = true;
        for (auto f : fragments) all = all && line.message.find(f) != std::string::npos;
        if (all) return true;
    }
    return false;
}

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

TEST(PreferenceStoreTest, UnreadableFilesKeptAsideInOneSecondEachKeepTheirOwnName) {
    testing_support::TempFolder folder;
    engine::LogCapture log;
    std::vector<fs::path> kept;
    for (const char* text : {"first bad", "second bad", "third bad"}) {
        folder.Write("preferences.json", text);
        engine::PreferenceStore store(folder.path());
        ASSERT_TRUE(store.movedAside().has_value());
        kept.push_back(*store.movedAside());
    }
    EXPECT_EQ(NamesStartingWith(folder.path(), "preferences.json.unreadable-").size(), 3u);
    EXPECT_EQ(folder.Read(kept[0].filename().string()), "first bad");
    EXPECT_EQ(folder.Read(kept[1].filename().string()), "second bad");
    EXPECT_EQ(folder.Read(kept[2].filename().string()), "third bad");
}

// A store file that is no regular file is never opened as one (a FIFO would wait for a writer for ever): it
// is moved aside and reported like any unreadable file.
TEST(PreferenceStoreTest, AStoreFileThatIsNoRegularFileIsMovedAsideUnopened) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool (*is)(const fs::path&);
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         [](const fs::path& p) { return fs::is_fifo(p); }},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); },
         [](const fs::path& p) { return fs::is_directory(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder folder;
        c.make(folder.path() / "preferences.json");
        // In a child process: a store that waited on the FIFO would be ended by the time-out, not hang here.
        const testing_support::ChildResult child = testing_support::RunInChild(
            [&] {
                engine::Log::SetEchoEnabled(false);
                engine::LogCapture log;
                engine::PreferenceStore store(folder.path());
                store.SetString("k", "v");
                if (!store.movedAside() || !store.Save()) return 1;
                return LogMentions(log, {"preferences.json", "not a regular file", "moved to"}) ? 0 : 2;
            },
            10);
        EXPECT_TRUE(child.exited) << "ended by signal " << child.signal;
        EXPECT_EQ(child.code, 0);
        const auto kept = NamesStartingWith(folder.path(), "preferences.json.unreadable-");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(c.is(folder.path() / kept[0]));
        EXPECT_EQ(engine::PreferenceStore(folder.path()).GetString("k"), std::optional<std::string>("v"));
    }
}

TEST(PreferenceStoreTest, AFolderWhereTheTemporaryFileUsedToBeDoesNotStopSaves) {
    testing_support::TempFolder folder;
    fs::create_directory(folder.path() / "preferences.json.tmp");
    {
        engine::PreferenceStore store(folder.path());
        store.SetString("k", "v");
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(engine::PreferenceStore(folder.path()).GetString("k"), std::optional<std::string>("v"));
}

TEST(PreferenceStoreTest, TheTemporaryFileOfASaveThatDiedBeforeItsRenameIsRemovedAtTheNextStart) {
    testing_support::TempFolder folder;
    const testing_support::ChildResult child = testing_support::RunInChild([&] {
        engine::PreferenceStore store(folder.path());
        store.SetString("k", "lost");
        store.beforeRenameHook = [] { return false; };
        store.Save();
        return 0;
    });
    ASSERT_TRUE(child.exited);
    ASSERT_EQ(NamesStartingWith(folder.path(), "preferences.json.tmp-").size(), 1u);
    engine::PreferenceStore store(folder.path());
    EXPECT_FALSE(store.HasKey("k"));
    EXPECT_TRUE(NamesStartingWith(folder.path(), "preferences.json.tmp-").empty());
}

// A save of another process that stops just before its rename, until the test lets it go on.
class PausedSave {
public:
    PausedSave(const fs::path& folder, std::string value) {
        if (::pipe(ready_) != 0 || ::pipe(go_) != 0) std::abort();
        child_ = std::make_unique<testing_support::Child>([this, folder, value] {
            engine::Log::SetEchoEnabled(false);
            engine::PreferenceStore store(folder);
            store.SetString("k", value);
            store.beforeRenameHook = [this] {
                char c = 'r';
                (void)!::write(ready_[1], &c, 1);
                return ::read(go_[0], &c, 1) == 1;
            };
            return store.Save() ? 0 : 1;
        });
        char c;
        if (::read(ready_[0], &c, 1) != 1) std::abort();
    }
    ~PausedSave() {
        for (int fd : {ready_[0], ready_[1], go_[0], go_[1]}) ::close(fd);
    }
    // Lets the save finish; whether it succeeded.
    bool Finish() {
        const char c = 'g';
        (void)!::write(go_[1], &c, 1);
        const testing_support::ChildResult r = child_->Wait();
        return r.exited && r.code == 0;
    }

private:
    int ready_[2], go_[2];
    std::unique_ptr<testing_support::Child> child_;
};

// Two processes saving to one folder at once (two copies of the game that did not take the folder's lock):
// each one's rename installs its own whole file, never the other's text or a mix of both.
TEST(PreferenceStoreTest, TwoProcessesSavingAtOnceEachInstallTheirOwnWholeFile) {
    testing_support::TempFolder folder;
    const std::string longer(40000, 'a'), shorter(20000, 'b');
    PausedSave first(folder.path(), longer);    // written, not yet renamed
    PausedSave second(folder.path(), shorter);  // written meanwhile, not yet renamed
    // What the store file holds, in short: "40000 x a" for a whole save of the first.
    auto installed = [&]() -> std::string {
        const nlohmann::json j = nlohmann::json::parse(folder.Read("preferences.json"), nullptr, false);
        const std::string v = j.is_object() ? j.value("k", std::string()) : std::string();
        if (v.empty() || v.find_first_not_of(v[0]) != std::string::npos) return "no whole save";
        return std::to_string(v.size()) + " x " + v[0];
    };
    EXPECT_TRUE(first.Finish());
    EXPECT_EQ(installed(), "40000 x a");
    EXPECT_TRUE(second.Finish());
    EXPECT_EQ(installed(), "20000 x b");
}

}  // namespace
