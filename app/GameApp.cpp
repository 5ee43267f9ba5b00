// Start-up shared by the game's executables.
#include "app/GameApp.h"

#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/DeviceLanguage.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"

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
