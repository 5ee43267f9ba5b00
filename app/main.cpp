// The game executable: `undergrid` plays; `undergrid --language CODE` plays in that language and keeps it for
// later starts; `--tutorial` and `--practice` open those; `--challenge NAME` plays a new run of a challenge;
// `undergrid --check-content` only loads and checks all content.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/GameApp.h"
#include "app/StartupClock.h"
#include "engine/core/DataFolderLock.h"
#include "engine/core/PreferenceStore.h"

namespace {

int Usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s [--language CODE] [--tutorial | --practice | --challenge NAME] | --check-content\n"
                 "  without options     plays the game\n"
                 "  --language CODE     plays in that language (en, ru) and keeps it for later starts\n"
                 "  --tutorial          plays the tutorial\n"
                 "  --practice          opens practice: one kind of secret room at a time\n"
                 "  --challenge NAME    plays a new run of the named challenge (in place of the saved run)\n"
                 "  --check-content     loads and checks all content, prints every problem\n"
                 "exit codes: %d done; %d the content has problems or the game cannot start; %d bad arguments\n"
                 "            (an unknown language or challenge too); %d the game is already running on this\n"
                 "            profile\n",
                 program, app::kExitOk, app::kExitFailed, app::kExitUsage, app::kExitAlreadyRunning);
    return app::kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    app::StartupClock startup;  // from launch to the first drawn frame
    app::PrepareProcess();
    const auto folder = app::FindContentFolder(argv[0]);
    if (argc == 2 && std::strcmp(argv[1], "--check-content") == 0) return app::CheckContent(folder);
    app::PlayOptions options;
    for (int i = 1; i < argc; ++i) {
        const bool whereToStart = options.firstScene.empty() && options.challenge.empty();
        if (std::strcmp(argv[i], "--language") == 0 && i + 1 < argc && options.language.empty())
            options.language = argv[++i];
        else if (std::strcmp(argv[i], "--tutorial") == 0 && whereToStart)
            options.firstScene = "Tutorial";
        else if (std::strcmp(argv[i], "--practice") == 0 && whereToStart)
            options.firstScene = "Practice";
        else if (std::strcmp(argv[i], "--challenge") == 0 && i + 1 < argc && whereToStart)
            options.challenge = argv[++i];
        else
            return Usage(argv[0]);
    }

    // One copy of the game at a time plays on a profile; this one holds the lock until it ends.
    const engine::DataFolderLock lock(engine::PreferenceStore::DefaultFolder());
    if (!app::MayUseDataFolder(lock)) return app::kExitAlreadyRunning;
    auto content = app::LoadContent(folder);
    if (!content) return app::kExitFailed;
    startup.Mark("content");
    if (!options.language.empty() && !app::OffersLanguage(*content, options.language)) {
        std::fprintf(stderr, "There is no language \"%s\"; the game offers: %s\n", options.language.c_str(),
                     app::LanguageList(*content).c_str());
        return app::kExitUsage;
    }
    if (!options.challenge.empty()) {
        const std::vector<std::string> names = app::ChallengeNames(*content);
        if (std::find(names.begin(), names.end(), options.challenge) == names.end()) {
            std::fprintf(stderr, "No challenge is named \"%s\". The challenges are:\n", options.challenge.c_str());
            for (const std::string& name : names) std::fprintf(stderr, "  %s\n", name.c_str());
            return app::kExitUsage;
        }
    }
    return app::Play(*content, options, &startup);
}
