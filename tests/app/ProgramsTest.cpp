// The executables as a user runs them: the game refuses a second copy on a profile in use and survives the
// file-size limit, content problems are listed instead of ending the process, and the map generator says what
// is wrong with its arguments and how it failed.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstring>
#include <filesystem>

#include "app/GameApp.h"
#include "engine/core/DataFolderLock.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A copy of a program of the build (a hard link where it can be) with a content folder of the test's own
// beside it, where the program looks for its content first.
class ProgramBesideContent {
public:
    explicit ProgramBesideContent(const fs::path& program) : folder_(UG_TEST_OUTPUT_DIR) {
        program_ = folder_.path() / program.filename();
        std::error_code ec;
        fs::create_hard_link(program, program_, ec);
        if (ec) fs::copy_file(program, program_);
        Write("project.json", R"({"bootScene": "Empty"})");
        Write("scenes/Empty.json", R"({"objects": []})");
        Write("assets/Empty.json", "[]");
    }
    void Write(const std::string& relative, const std::string& text) { folder_.Write("content/" + relative, text); }
    testing_support::ChildResult Run(const std::vector<std::string>& args) const {
        return testing_support::RunProgram(program_.string(), args);
    }

private:
    testing_support::TempFolder folder_;
    fs::path program_;
};

TEST(GameProgramTest, ASecondCopyOnAProfileInUseSaysSoAndClosesWithoutTouchingIt) {
    testing_support::TempFolder home;
    const fs::path data = home.path() / "undergrid";
    home.Write("undergrid/preferences.json", R"({"ProfileData": "kept"})");
    const engine::DataFolderLock firstCopy(data);
    ASSERT_EQ(firstCopy.state(), engine::DataFolderLock::State::Held);
    const testing_support::ChildResult second =
        testing_support::RunProgram(UG_GAME_PROGRAM, {}, {{"XDG_DATA_HOME", home.path().string()}});
    EXPECT_TRUE(second.exited);
    EXPECT_EQ(second.code, app::kExitAlreadyRunning);
    EXPECT_NE(second.err.find("already running"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find(data.string()), std::string::npos) << second.err;
    EXPECT_EQ(home.Read("undergrid/preferences.json"), R"({"ProfileData": "kept"})");
}

TEST(GameProgramTest, ANumberBeyondADoubleInContentIsListedAsAProblemOfItsFile) {
    ProgramBesideContent game(UG_GAME_PROGRAM);
    game.Write("templates/Big.json", "{\"name\": \"Big\",\n \"position\": [1e999, 0]}");
    const testing_support::ChildResult check = game.Run({"--check-content"});
    EXPECT_TRUE(check.exited) << "ended by signal " << check.signal;
    EXPECT_EQ(check.code, app::kExitFailed);
    EXPECT_NE(check.err.find("templates/Big.json: malformed JSON at line 2"), std::string::npos) << check.err;
}

// A save past the file-size limit fails like any failed write (reported, no partial file left, the previous
// values kept) instead of the signal ending the game.
TEST(GameProgramTest, ASaveBeyondTheFileSizeLimitFailsAndTheGameGoesOn) {
    testing_support::TempFolder folder;
    {
        engine::PreferenceStore store(folder.path());
        store.SetString("k", "old");
        ASSERT_TRUE(store.Save());
    }
    const testing_support::ChildResult child = testing_support::RunInChild([&] {
        app::PrepareProcess();
        const rlimit limit{16 * 1024, 16 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        engine::Log::SetEchoEnabled(false);
        engine::LogCapture log;
        engine::PreferenceStore store(folder.path());
        store.SetString("k", std::string(64 * 1024, 'n'));
        if (store.Save()) return 1;
        for (auto& line : log.Lines())
            if (line.message.find(std::strerror(EFBIG)) != std::string::npos) return 0;
        return 2;
    });
    EXPECT_TRUE(child.exited) << "ended by signal " << child.signal;
    EXPECT_EQ(child.code, 0) << "1: the save succeeded; 2: the log does not say why it failed";
    for (auto& e : fs::directory_iterator(folder.path()))
        EXPECT_EQ(e.path().filename(), "preferences.json") << "left behind";
    EXPECT_EQ(engine::PreferenceStore(folder.path()).GetString("k"), std::optional<std::string>("old"));
}

struct GeneratorCase {
    const char* name;
    std::vector<std::string> args;
    int code;
    const char* err;  // what stderr says
};

class MapGeneratorTest : public ::testing::TestWithParam<GeneratorCase> {};

TEST_P(MapGeneratorTest, SaysWhatIsWrongOnStderrWithItsExitCode) {
    const GeneratorCase& c = GetParam();
    const testing_support::ChildResult r = testing_support::RunProgram(UG_MAP_GENERATOR_PROGRAM, c.args);
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapGeneratorTest,
    ::testing::Values(
        GeneratorCase{"seedNotANumber", {"generation/Level_Halls", "seven"}, 2, "the seed \"seven\" is not a whole number"},
        GeneratorCase{"negativeSeed", {"generation/Level_Halls", "-1"}, 2, "the seed \"-1\" is not a whole number"},
        GeneratorCase{"seedOutOfRange", {"generation/Level_Halls", "4294967296"}, 2,
                      "the seed 4294967296 is out of range: it must be from 0 to 4294967295"},
        GeneratorCase{"hugeSeed", {"generation/Level_Halls", "99999999999999999999999"}, 2, "out of range"},
        GeneratorCase{"badSize", {"generation/Level_Halls", "7", "--size", "0x5"}, 2, "the size \"0x5\" is not WxH"},
        GeneratorCase{"sizeTooLarge", {"generation/Level_Halls", "7", "--size", "13x201"}, 2, "from 1 to 200"},
        GeneratorCase{"unknownOption", {"generation/Level_Halls", "7", "--sise", "5x5"}, 2, "unknown option \"--sise\""},
        GeneratorCase{"missingSeed", {"generation/Level_Halls"}, 2, "usage:"},
        GeneratorCase{"unknownParams", {"generation/Nowhere", "7"}, 2, "no generation parameters \"generation/Nowhere\""},
        GeneratorCase{"noLevel", {"generation/Level_Halls", "7", "--size", "1x1"}, 1, "no level after"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MapGeneratorProgramTest, ContentThatDoesNotLoadHasAnExitCodeOfItsOwn) {
    ProgramBesideContent generator(UG_MAP_GENERATOR_PROGRAM);
    generator.Write("assets/Broken.json", "{ not json");
    const testing_support::ChildResult r = generator.Run({"generation/Level_Halls", "7"});
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("assets/Broken.json"), std::string::npos) << r.err;
}

TEST(MapGeneratorProgramTest, PrintsTheBoardOnStdout) {
    const testing_support::ChildResult r =
        testing_support::RunProgram(UG_MAP_GENERATOR_PROGRAM, {"generation/Level_Halls", "7"});
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.rfind("generation/Level_Halls, seed 7, board ", 0), 0u) << r.out;
}

// A block of ours that nothing points to any more, for the test below.
char* volatile leakedBlock = nullptr;
[[gnu::noinline]] void LeakABlockOfOurs() {
    leakedBlock = new char[64];
    leakedBlock = nullptr;
}

// Run only by the test below, in a process of its own.
TEST(LeakReportTest, DISABLED_LeakOfOurs) { LeakABlockOfOurs(); }

// The suppressions that the game and its window tests carry name libraries of the system only: a leak of
// ours in a process that carries them still fails.
TEST(LeakReportTest, ALeakOfOursStillFailsWithTheSuppressionsOfTheSystemLibraries) {
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "leaks are checked in the sanitizer build";
#endif
    const testing_support::ChildResult r = testing_support::RunProgram(
        fs::read_symlink("/proc/self/exe").string(),
        {"--gtest_filter=LeakReportTest.DISABLED_LeakOfOurs", "--gtest_also_run_disabled_tests"});
    EXPECT_TRUE(r.exited);
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.err.find("LeakSanitizer: detected memory leaks"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("LeakABlockOfOurs"), std::string::npos) << r.err;
}

}  // namespace
