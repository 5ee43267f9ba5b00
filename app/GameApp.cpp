// Start-up shared by the game's executables.
#include "app/GameApp.h"

#include <dlfcn.h>
#include <link.h>

#include <csignal>
#include <cstdio>

#include "engine/ads/NoAdNetwork.h"
#include "engine/core/Clock.h"
#include "engine/core/DataFolderLock.h"
#include "engine/core/DeviceLanguage.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/services/LocalGameServices.h"
#include "engine/openal/OpenAlAudio.h"
#include "engine/sdl/SdlApplication.h"
#include "game/GameInfo.h"
#include "game/foundation/localization/LanguageChoice.h"
#include "game/foundation/localization/LocalizationData.h"
#include "game/presentation/menu/RunStart.h"
#include "game/presentation/ui/SceneLoader.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/challenges/ChallengeRunData.h"

namespace app {

namespace fs = std::filesystem;

// Takes a content folder to a running game in steps that the executables call one by one or
// through Play. LoadContent gives the content, MakeWorld registers the services on a new world,
// and InstallWindowPresentation adds what an open window provides. Play then loads the boot scene,
// lets OpenFirstScene or StartChallengeRun redirect that scene's start-up loaders, and runs
// frames. The redirects need the boot scene loaded and come before the first frame. The world must
// be destroyed before the window driver it draws through.
void KeepLoadedLibrariesForLeakReports() {
#if defined(__SANITIZE_ADDRESS__)
    // The callback returns 0 because any other value would end the walk at that library.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // RTLD_NOLOAD maps nothing new: it only reaches a library that is already loaded, and
            // RTLD_NODELETE then makes later closes leave it mapped. Entries without a name are
            // passed over, as there is no path to reopen.
            if (info->dlpi_name && *info->dlpi_name)
                ::dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

// With the signal ignored, an oversized write returns EFBIG to its caller.
void PrepareProcess() { std::signal(SIGXFSZ, SIG_IGN); }

bool MayUseDataFolder(const engine::DataFolderLock& lock) {
    const std::string folder = lock.file().parent_path().string();
    switch (lock.state()) {
        case engine::DataFolderLock::State::Held: return true;
        case engine::DataFolderLock::State::HeldByAnotherProcess:
            std::fprintf(stderr,
                         "%s is already running with the profile in %s. Only one copy of the game can play on "
                         "a profile at a time, so this one closes.\n",
                         game::kGameName, folder.c_str());
            return false;
        case engine::DataFolderLock::State::Unavailable:
            std::fprintf(stderr, "Cannot lock the data folder %s (%s); the game plays on.\n", folder.c_str(),
                         lock.error().c_str());
            return true;
    }
    // Reached only if the state holds none of the values above; the game then plays on, as it does
    // when the lock is unavailable.
    return true;
}

fs::path FindContentFolder(const char* argv0) {
    std::error_code ec;
    // Resolves symbolic links, so a link to the executable still leads to the content beside the
    // real file. The error code keeps a failed lookup from throwing; the build's folder is used
    // instead.
    const fs::path exe = fs::canonical(fs::path(argv0), ec);
    if (!ec) {
        const fs::path beside = exe.parent_path() / "content";
        // Tests for "assets" inside, so a folder that merely happens to be called "content" is not
        // taken.
        if (fs::is_directory(beside / "assets", ec)) return beside;
    }
    return fs::path(UG_CONTENT_DIR);
}

engine::Content::Developer DeveloperContent() {
    return game::DeveloperToolsBuilt() ? engine::Content::Developer::Include : engine::Content::Developer::Leave;
}

std::unique_ptr<engine::Content> LoadContent(const fs::path& folder) {
    auto content = std::make_unique<engine::Content>(folder, DeveloperContent());
    const engine::ContentProblems& problems = content->Load();
    // One problem is enough to refuse the whole content, so a caller that gets a non-null pointer
    // has content that loaded without any.
    if (!problems.empty()) {
        std::fprintf(stderr, "The game's content has %zu problem(s):\n%s", problems.size(),
                     problems.ToString().c_str());
        return nullptr;
    }
    return content;
}

std::unique_ptr<engine::World> MakeWorld(engine::Content& content, const fs::path& dataFolder) {
    auto world = std::make_unique<engine::World>(content);
    auto clock = std::make_shared<engine::SystemClock>();
    // The same clock object goes to the local game services below, so both read one time source.
    world->SetService<engine::Clock>(clock);
    world->SetService<engine::DeviceLanguage>(std::make_shared<engine::EnvironmentDeviceLanguage>());
    // A plain application, enough for a world without a window; InstallWindowPresentation later
    // sets the SDL one under the same service type.
    world->SetService<engine::Application>(std::make_shared<engine::Application>(game::kGameVersion));
    world->SetService<engine::PreferenceStore>(
        std::make_shared<engine::PreferenceStore>(dataFolder));
    // No ad network exists here: the ads adapter finds its initialisation refused and offers no ad.
    engine::InstallAds(*world, std::make_shared<engine::NoAdNetwork>());
    // No online provider exists here: the local player's achievements and boards live in a file of their own.
    engine::InstallGameServices(*world, std::make_shared<engine::LocalGameServices>(dataFolder, clock));
    return world;
}

engine::Presentation InstallWindowPresentation(engine::World& world, engine::SdlWindowDriver& driver) {
    // Comes after the driver has opened its window, so the graphics libraries loaded for it are
    // among those kept.
    KeepLoadedLibrariesForLeakReports();
    engine::PresentationBackends backends = driver.Backends();
    world.SetService<engine::Application>(std::make_shared<engine::SdlApplication>(game::kGameVersion));
    backends.audio = engine::OpenAlAudio::OpenDevice(engine::Audio::kGameSampleRate);
    // Stands in when no audio device opens, so the presentation never receives a null audio
    // backend.
    if (!backends.audio) backends.audio = std::make_shared<engine::RecordingAudio>();
    return engine::InstallPresentation(world, std::move(backends));
}

engine::WindowSettings GameWindowSettings() {
    engine::WindowSettings settings;
    settings.title = std::string(game::kGameName) + " " + game::kGameVersion;
    settings.fitToDisplay = true;  // as large as the display allows, phone-shaped
    return settings;
}

bool OffersLanguage(const engine::Content& content, const std::string& code) {
    // The first match on either field is enough: "ru" matches by language and "Language_Russian"
    // by id.
    for (const game::LocalizationData* language : content.assets().All<game::LocalizationData>())
        if (language->language == code || language->id == code) return true;
    return false;
}

std::string LanguageList(const engine::Content& content) {
    std::string list;
    for (const game::LocalizationData* language : content.assets().All<game::LocalizationData>())
        list += (list.empty() ? "" : ", ") + language->language + " (" + language->lc_LanguageDisplayName + ")";
    return list;
}

bool OpenFirstScene(engine::World& world, const std::string& scene) {
    bool found = false;
    // Does not stop at the first match: every loader that loads on start is pointed at the scene,
    // so none of them still opens the original one.
    for (game::SceneLoader* loader : world.FindObjectsOfType<game::SceneLoader>(true))
        if (loader->loadOnStart) {
            loader->sceneName = scene;
            found = true;
        }
    return found;
}

std::vector<std::string> ChallengeNames(const engine::Content& content) {
    std::vector<std::string> names;
    for (const game::ChallengeRunController* registry : content.assets().All<game::ChallengeRunController>())
        for (const auto& challenge : registry->allChalanges)
            if (challenge) names.push_back(challenge->Name);
    return names;
}

// A new run of the challenge opens in place of the intro and the menu, on its own campaign or the default one;
// the saved run goes as it does for a new run chosen in the menu.
bool StartChallengeRun(engine::World& world, engine::Content& content, const std::string& name) {
    game::SceneLoader* opener = nullptr;
    // If several loaders load on start, the last one found is kept.
    for (game::SceneLoader* loader : world.FindObjectsOfType<game::SceneLoader>(true))
        if (loader->loadOnStart) opener = loader;
    // The first registry that knows the name decides the result, including a failure of
    // StartNewRun. Without a start-up loader no registry is used and the answer is false, with no
    // loader changed.
    for (game::ChallengeRunController* registry : content.assets().All<game::ChallengeRunController>())
        if (game::ChallengeRunData* challenge = registry->GetChallengeByName(name); challenge && opener) {
            opener->loadOnStart = false;  // the run start loads the level scene
            opener->sceneName = "Level";
            return game::StartNewRun(world, {registry, challenge, registry->default_compain.Get(), nullptr, opener});
        }
    return false;
}

int Play(engine::Content& content, const PlayOptions& options, StartupClock* startup) {
    // Lets the steps below be marked unconditionally, since the clock is optional and may be null.
    const auto mark = [startup](const char* step) {
        if (startup) startup->Mark(step);
    };
    // Declared before the world, so that on the early returns, too, the world is destroyed first
    // and the driver after it.
    engine::SdlWindowDriver driver(GameWindowSettings());
    if (!driver.Open()) return kExitFailed;
    mark("window");
    auto world = MakeWorld(content);
    // Set before the boot scene loads, so the choice is already there for its objects. With no
    // language given, no such service is registered here.
    if (!options.language.empty()) world->SetService(std::make_shared<game::LanguageChoice>(options.language));
    InstallWindowPresentation(*world, driver);
    mark("world and audio");
    if (!world->LoadSceneNow(content.bootScene())) return kExitFailed;
    if (!options.firstScene.empty() && !OpenFirstScene(*world, options.firstScene)) {
        std::fprintf(stderr, "The boot scene opens no scene that could be %s\n", options.firstScene.c_str());
        return kExitFailed;
    }
    // Runs after the firstScene redirect; main accepts at most one of the two options, so they do
    // not compete there.
    if (!options.challenge.empty() && !StartChallengeRun(*world, content, options.challenge)) {
        std::fprintf(stderr, "The challenge %s cannot start\n", options.challenge.c_str());
        return kExitFailed;
    }
    mark("boot scene");
    // Runs a single frame on its own so that its time can be marked and the summary logged before
    // the open-ended run below.
    driver.Run(*world, 1);
    mark("first frame");
    if (startup) engine::Log::Info("Started: " + startup->Summary());
    driver.Run(*world);
    world->Shutdown();
    world.reset();  // before the window's renderer goes
    return kExitOk;
}

int CheckContent(const fs::path& folder) {
    engine::Content content(folder, DeveloperContent());
    // Needs no world or window, and main calls this before taking the profile lock, so content can
    // be checked while the game is being played.
    const engine::ContentProblems problems = content.Validate();
    if (!problems.empty()) {
        std::fprintf(stderr, "%s%zu content problem(s) in %s\n", problems.ToString().c_str(), problems.size(),
                     folder.string().c_str());
        return kExitFailed;
    }
    std::printf("Content OK: %zu assets, %zu templates, %zu scenes in %s (%s)\n", content.assets().size(),
                content.Templates().size(), content.SceneNames().size(), folder.string().c_str(),
                content.developerContent() ? "developer content included" : "developer content left out");
    return kExitOk;
}

}  // namespace app
