// The command-line map generator: prints the level that a generation parameters asset and a seed give, one
// character a cell by room kind, with a legend and the number of attempts it took.
//
//   map_generator <params-id> <seed> [--size WxH]
#include <cerrno>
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

// Exit codes, listed in the usage text.
constexpr int kPrinted = 0;
constexpr int kNoLevel = 1;
// Also returned for a parameters id that the loaded content does not have.
constexpr int kBadArguments = 2;
constexpr int kContentNotLoaded = 3;
// Limits each side separately, so the largest board accepted is 200 x 200.
constexpr int kMaxBoardSide = 200;

int Usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s <params-id> <seed> [--size WxH]\n"
                 "  <params-id>   a generation parameters asset, e.g. generation/Level_Halls\n"
                 "  <seed>        a whole number from 0 to 4294967295\n"
                 "  --size WxH    the board, each side from 1 to %d (default: the board the level is made for)\n"
                 "exit codes: %d the board is printed; %d no level could be generated; %d bad arguments;\n"
                 "            %d the content did not load\n",
                 program, kMaxBoardSide, kPrinted, kNoLevel, kBadArguments, kContentNotLoaded);
    return kBadArguments;
}

// Prints the specific problem first and the usage after it, and passes on the bad-arguments code
// so that callers can return it directly.
int BadArgument(const char* program, const std::string& problem) {
    std::fprintf(stderr, "%s: %s\n", program, problem.c_str());
    return Usage(program);
}

enum class NumberText { Number, NotANumber, TooLarge };

// A whole decimal number up to `max`.
NumberText ParseNumber(const std::string& text, unsigned long max, unsigned long& out) {
    // Accepting digits only keeps out what strtoul would take: leading spaces, a plus sign, and
    // "-1", which it would wrap to a huge value.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return NumberText::NotANumber;
    // strtoul sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number look too large.
    errno = 0;
    out = std::strtoul(text.c_str(), nullptr, 10);
    // Both tests are needed. Where unsigned long has 64 bits, 4294967296 converts and fails
    // against the seed's maximum; where it has 32, overflow returns 4294967295, which equals that
    // maximum, and only errno tells.
    return errno == ERANGE || out > max ? NumberText::TooLarge : NumberText::Number;
}

bool ParseSize(const std::string& text, engine::Vec2Int& out) {
    const size_t x = text.find('x');
    unsigned long w = 0, h = 0;
    // "13x20" splits into "13" and "20". "13x" leaves an empty second part and "1x2x3" leaves
    // "2x3", and neither is a number. The missing-x test must come first, because the substrings
    // rely on a valid position.
    if (x == std::string::npos || ParseNumber(text.substr(0, x), kMaxBoardSide, w) != NumberText::Number ||
        ParseNumber(text.substr(x + 1), kMaxBoardSide, h) != NumberText::Number || w < 1 || h < 1)
        return false;
    // Written only once both sides have passed, so a rejected text leaves the caller's size as it
    // was.
    out = {static_cast<int>(w), static_cast<int>(h)};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const char* program = argv[0];
    // The option always comes with its value, so four arguments, counting the program name, can
    // never be right.
    if (argc != 3 && argc != 5) return Usage(program);
    const std::string paramsId = argv[1];
    const std::string seedText = argv[2];
    unsigned long seed = 0;
    switch (ParseNumber(seedText, 0xFFFFFFFFul, seed)) {
        case NumberText::Number: break;
        case NumberText::NotANumber:
            return BadArgument(program, "the seed \"" + seedText + "\" is not a whole number");
        case NumberText::TooLarge:
            return BadArgument(program, "the seed " + seedText + " is out of range: it must be from 0 to 4294967295");
    }
    // The board the level is designed for, unless the command names another.
    engine::Vec2Int size = game::DesignedBoardSize(paramsId).value_or(engine::Vec2Int{13, 13});
    // Until here the size is the designed board, or 13 x 13 when the parameters have none.
    if (argc == 5) {
        if (std::string(argv[3]) != "--size")
            return BadArgument(program, "unknown option \"" + std::string(argv[3]) + "\"");
        if (!ParseSize(argv[4], size))
            return BadArgument(program, "the size \"" + std::string(argv[4]) + "\" is not WxH with each side from 1 to " +
                                            std::to_string(kMaxBoardSide));
    }

    engine::Log::SetEchoEnabled(false);  // generation logs every attempt; the answer is printed below
    auto content = app::LoadContent(app::FindContentFolder(program));
    // LoadContent has already printed the problems straight to stderr, which the disabled log echo
    // does not affect.
    if (!content) return kContentNotLoaded;
    const auto* params = content->assets().Get<game::LevelGeneratorParams>(paramsId);
    if (!params) {
        std::fprintf(stderr, "%s: no generation parameters \"%s\"; the shipped ones are:\n", program,
                     paramsId.c_str());
        for (const auto* p : content->assets().All<game::LevelGeneratorParams>())
            std::fprintf(stderr, "  %s\n", p->id.c_str());
        return kBadArguments;
    }
    engine::World world(*content);
    game::SeededGeneration generation(world, *content);
    // The cast loses nothing, since ParseNumber capped the seed at 0xFFFFFFFF.
    const game::SeededGenerationResult result =
        generation.Generate(*params, static_cast<std::uint32_t>(seed), size);
    // A null map means that generation gave up; the attempt count is reported in both cases.
    if (!result.map) {
        std::fprintf(stderr, "%s, seed %lu, board %dx%d: no level after %d attempts\n", paramsId.c_str(), seed,
                     size.x, size.y, result.attempts);
        world.Shutdown();
        return kNoLevel;
    }
    std::printf("%s, seed %lu, board %dx%d: %d attempt%s\n%s", paramsId.c_str(), seed, size.x, size.y,
                result.attempts, result.attempts == 1 ? "" : "s", game::LevelMapText(*result.map).c_str());
    world.Shutdown();
    return kPrinted;
}
