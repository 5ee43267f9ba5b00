// Start-up shared by the game's executables.
#include "app/GameApp.h"

#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/DeviceLanguage.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/openal/OpenAlAudio.h"
#include "game/GameInfo.h"

namespace app {

namespace fs = std::filesystem;

fs::path FindContentFolder(const char* argv0) {
    std::error_code ec;
    const fs::path exe = fs::canonical(fs::path(argv0), ec);
    if (!ec) {
        const fs::path beside = exe.parent_path() / "content";
        if (fs::is_directory(beside / "assets", ec)) return beside;
    }
    return fs::path(UG_CONTENT_DIR);
}

std::unique_ptr<engine::Content> LoadContent(const fs::path& folder) {
    auto content = std::make_unique<engine::Content>(folder);
    const engine::ContentProblems& problems = content->Load();
    if (!problems.empty()) {
        std::fprintf(stderr, "The game's content has %zu problem(s):\n%s", problems.size(),
                     problems.ToString().c_str());
        return nullptr;
    }
    return content;
}

std::unique_ptr<engine::World> MakeWorld(engine::Content& content) {
    auto world = std::make_unique<engine::World>(content);
    world->SetService<engine::Clock>(std::make_shared<engine::SystemClock>());
    world->SetService<engine::DeviceLanguage>(std::make_shared<engine::EnvironmentDeviceLanguage>());
    world->SetService<engine::PreferenceStore>(
        std::make_shared<engine::PreferenceStore>(engine::PreferenceStore::DefaultFolder()));
    return world;
}

engine::Presentation InstallWindowPresentation(engine::World& world, engine::SdlWindowDriver& driver) {
    engine::PresentationBackends backends = driver.Backends();
    backends.audio = engine::OpenAlAudio::OpenDevice(engine::Audio::kGameSampleRate);
    if (!backends.audio) backends.audio = std::make_shared<engine::RecordingAudio>();
    return engine::InstallPresentation(world, std::move(backends));
}

engine::WindowSettings GameWindowSettings() {
    engine::WindowSettings settings;
    settings.title = std::string(game::kGameName) + " " + game::kGameVersion;
    return settings;
}

int Play(engine::Content& content) {
    engine::SdlWindowDriver driver(GameWindowSettings());
    if (!driver.Open()) return 1;
    auto world = MakeWorld(content);
    InstallWindowPresentation(*world, driver);
    if (!world->LoadSceneNow(content.bootScene())) return 1;
    driver.Run(*world);
    world->Shutdown();
    world.reset();  // before the window's renderer goes
    return 0;
}

int CheckContent(const fs::path& folder) {
    engine::Content content(folder);
    const engine::ContentProblems problems = content.Validate();
    if (!problems.empty()) {
        std::fprintf(stderr, "%s%zu content problem(s) in %s\n", problems.ToString().c_str(), problems.size(),
                     folder.string().c_str());
        return 1;
    }
    std::printf("Content OK: %zu assets, %zu templates, %zu scenes in %s\n", content.assets().size(),
                content.Templates().size(), content.SceneNames().size(), folder.string().c_str());
    return 0;
}

}  // namespace app
