// A seeded level of the shipped content in the shipped level scene, drawn all at once and rendered off screen:
// every cell of the screenshot shows what the board holds there (a room's floor in its colour, rock where
// nothing is uncovered, the red frame around the board). The PNG is kept in the test build folder.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/present/Presentation.h"
#include "engine/render/Camera.h"
#include "engine/sdl/SdlOffscreenRenderer.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/generation/driver/LevelMapText.h"
#include "game/generation/driver/SeededGeneration.h"
#include "game/generation/settings/LevelGeneratorParams.h"
#include "game/map/LevelMap.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace {

using engine::Color;
using engine::Vec2Int;

constexpr std::uint32_t kSeed = 2026;
constexpr int kScreen = 960;  // 16 world units across: the 13 x 13 board with its frame

// The floor's stone (about 0.87 of white once speckled) times the room's tint.
Color Floor(Color tint) {
    return {tint.r * 0.87f, tint.g * 0.87f, tint.b * 0.87f, 1};
}

bool Near(Color a, Color b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Text(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

TEST(BoardScreenshotTest, ASeededLevelDrawnAllAtOnceShowsItsRoomsInTheirColoursAtTheirCells) {
    engine::Content content(UG_CONTENT_DIR);
    ASSERT_TRUE(content.Load().empty()) << content.problems().ToString();
    engine::World world(content);
    auto offscreen = std::make_shared<engine::SdlOffscreenRenderer>(Vec2Int{kScreen, kScreen});
    engine::HeadlessPresentation present(world, offscreen, {kScreen, kScreen});
    engine::HeadlessDriver driver(world);
    ASSERT_TRUE(world.LoadSceneNow("Level"));
    world.Find("Progression")->SetActive(false);  // the test starts its levels itself
    driver.Step();
    game::MainGameLevelMapController& hub = *game::MainGameLevelMapController::Instance;

    game::SeededGeneration generation(world, content);
    const auto* params = content.assets().Get<game::LevelGeneratorParams>("generation/Level_Halls");
    std::shared_ptr<game::LevelMap> map = generation.Generate(*params, kSeed).map;
    ASSERT_NE(map, nullptr);
    hub.SetUpLevel(map, true);
    hub.LevelMapRenderer->RenderAll(map, true, false);
    const std::filesystem::path shot = std::filesystem::path(UG_TEST_OUTPUT_DIR) / "board_seeded_level.png";
    present.render->RequestScreenshot(shot);
    driver.Step();
    EXPECT_TRUE(std::filesystem::exists(shot));

    const engine::Camera& camera = *engine::Camera::Main(world);
    // A point a quarter cell in from the cell's bottom-left corner: on the floor, clear of doors, walls and
    // the icons' transparent lower rows.
    auto pixel = [&](Vec2Int cell) {
        const engine::Vec3 p = camera.WorldToScreenPoint({cell.x + 0.25f, cell.y + 0.25f, 0});
        return offscreen->Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const game::GameMapRoomUnlockController& unlock = *hub.GameMapRoomUnlockController;
    int large = 0, coloured = 0;
    for (int x = -1; x <= map->LevelX; ++x)
        for (int y = -1; y <= map->LevelY; ++y) {
            const Vec2Int cell{x, y};
            const Color seen = pixel(cell);
            const game::Room* room = map->GetRoom(cell);
            const std::string where = std::to_string(x) + "," + std::to_string(y) + " shows " + Text(seen);
            if (!map->IsInRange(cell)) {  // the frame: red rock
                EXPECT_GT(seen.r, seen.g + 0.12f) << where;
            } else if (!room || !unlock.IsUnlocked(cell)) {  // rock
                EXPECT_LT(std::max({seen.r, seen.g, seen.b}), 0.35f) << where;
            } else if (std::find(map->startRooms.begin(), map->startRooms.end(), room->position) !=
                       map->startRooms.end()) {
                EXPECT_TRUE(Near(seen, Floor(Color::Green()), 0.12f)) << where;
            } else if (room->type && room->type->overridesColor) {
                ++coloured;
                EXPECT_TRUE(Near(seen, Floor(room->type->colorOfBase), 0.12f))
                    << where << " for " << room->type->typeName;
            } else {  // the level's colour: white without a campaign
                EXPECT_TRUE(Near(seen, Floor(Color::White()), 0.12f)) << where;
                large += room->Figure->isLarge && cell != room->position;
            }
        }
    EXPECT_GT(large, 0) << "the seed should give a large room\n" << game::LevelMapText(*map);
    EXPECT_GE(coloured, 3) << game::LevelMapText(*map);
    world.Shutdown();
}

}  // namespace
