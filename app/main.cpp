// The game executable: `undergrid` plays; `undergrid --check-content` only loads and checks all content.
#include <cstdio>
#include <cstring>

#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/sdl/SdlWindowDriver.h"
#include "game/GameInfo.h"

int main(int argc, char** argv) {
    const auto folder = app::FindContentFolder(argv[0]);
    if (argc > 1 && std::strcmp(argv[1], "--check-content") == 0) return app::CheckContent(folder);
    if (argc > 1) {
        std::fprintf(stderr, "usage: %s [--check-content]\n", argv[0]);
        return 2;
    }

    auto content = app::LoadContent(folder);
    if (!content) return 1;
    auto world = app::MakeWorld(*content);

    engine::WindowSettings settings;
    settings.title = std::string(game::kGameName) + " " + game::kGameVersion;
    engine::SdlWindowDriver driver(settings);
    if (!driver.Open()) return 1;
    if (!world->LoadSceneNow(content->bootScene())) return 1;
    driver.Run(*world);
    world->Shutdown();
    return 0;
}
