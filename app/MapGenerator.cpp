// The command-line map generator: prints the level that a generation parameters asset and a seed give, one
// character a cell by room kind, with a legend and the number of attempts it took.
//
//   map_generator <params-id> <seed> [--size WxH]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/generation/driver/LevelMapText.h"
#include "game/generation/driver/SeededGeneration.h"
#include "game/generation/settings/LevelGeneratorParams.h"
#include "game/map/LevelMap.h"

namespace {

int Usage(const char* program) {
    std::fprintf(stderr, "usage: %s <params-id> <seed> [--size WxH]\n", program);
    return 2;
}

bool ParseNumber(const std::string& text, unsigned long& out) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::strtoul(text.c_str(), nullptr, 10);
    return out <= 0xFFFFFFFFul;
}

bool ParseSize(const std::string& text, engine::Vec2Int& out) {
    const size_t x = text.find('x');
    unsigned long w = 0, h = 0;
    if (x == std::string::npos || !ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h))
        return false;
    if (w < 1 || h < 1 || w > 200 || h > 200) return false;
    out = {static_cast<int>(w), static_cast<int>(h)};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) return Usage(argv[0]);
    const std::string paramsId = argv[1];
    unsigned long seed = 0;
    // The board the level is designed for, unless the command names another.
    engine::Vec2Int size = game::DesignedBoardSize(paramsId).value_or(engine::Vec2Int{13, 13});
    if (!ParseNumber(argv[2], seed)) return Usage(argv[0]);
    if (argc == 5 && (std::string(argv[3]) != "--size" || !ParseSize(argv[4], size))) return Usage(argv[0]);

    engine::Log::SetEchoEnabled(false);  // generation logs every attempt; the answer is printed below
    auto content = app::LoadContent(app::FindContentFolder(argv[0]));
    if (!content) return 1;
    const auto* params = content->assets().Get<game::LevelGeneratorParams>(paramsId);
    if (!params) {
        std::fprintf(stderr, "no generation parameters \"%s\"; the shipped ones are:\n", paramsId.c_str());
        for (const auto* p : content->assets().All<game::LevelGeneratorParams>())
            std::fprintf(stderr, "  %s\n", p->id.c_str());
        return 2;
    }
    engine::World world(*content);
    game::SeededGeneration generation(world, *content);
    const game::SeededGenerationResult result =
        generation.Generate(*params, static_cast<std::uint32_t>(seed), size);
    std::printf("%s, seed %lu, board %dx%d: ", paramsId.c_str(), seed, size.x, size.y);
    if (!result.map) {
        std::printf("no level after %d attempts\n", result.attempts);
        world.Shutdown();
        return 1;
    }
    std::printf("%d attempt%s\n%s", result.attempts, result.attempts == 1 ? "" : "s",
                game::LevelMapText(*result.map).c_str());
    world.Shutdown();
    return 0;
}
