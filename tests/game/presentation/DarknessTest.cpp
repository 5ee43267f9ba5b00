// The darkness variant in the shipped level scene: the light list handed to the cover (before the first
// drawing, for a drawn board, a bomb's flash and a fake explosion's flashes, more lights than the cover has
// slots, the item in hand with a gamepad and without), flashes that last their time at any frame rate, and
// an off-screen frame where a lit room shows and covered rock far from every light is dark.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/present/Presentation.h"
#include "engine/render/Camera.h"
#include "engine/sdl/SdlOffscreenRenderer.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/generation/driver/SeededGeneration.h"
#include "game/generation/settings/LevelGeneratorParams.h"
#include "game/input/GameLevelInputManager.h"
#include "game/input/InputManager_SO.h"
#include "game/map/LevelMap.h"
#include "game/map/Room.h"
#include "game/presentation/darkness/DarknessController.h"
#include "game/presentation/darkness/DarknessCover.h"
#include "game/run/explosions/Explosion.h"
#include "game/run/explosions/ExplosionController.h"
#include "game/run/items/Item.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"

namespace {

using engine::Vec2Int;
using engine::Vec4;

constexpr int kScreen = 960;

class DarknessTest : public ::testing::Test {
protected:
    DarknessTest() : content(UG_CONTENT_DIR) {
        EXPECT_TRUE(content.Load().empty()) << content.problems().ToString();
        world = std::make_unique<engine::World>(content);
        offscreen = std::make_shared<engine::SdlOffscreenRenderer>(Vec2Int{kScreen, kScreen});
        present = std::make_unique<engine::HeadlessPresentation>(*world, offscreen, Vec2Int{kScreen, kScreen});
        driver = std::make_unique<engine::HeadlessDriver>(*world);
        EXPECT_TRUE(world->LoadSceneNow("Level"));
        world->Find("Progression")->SetActive(false);  // the test sets its board up itself
        darkness = world->Instantiate<game::DarknessController>(*content.FindTemplate("run/Darkness"));
        driver->Step();
        hub = game::MainGameLevelMapController::Instance;
    }
    ~DarknessTest() override { game::InputManager_SO::Shared(*world)->curentControlType = {}; }

    // A seeded Halls board, set up and drawn at once (with the drawing's events).
    void DrawBoard() {
        game::SeededGeneration generation(*world, content);
        map = generation.Generate(*content.assets().Get<game::LevelGeneratorParams>("generation/Level_Halls"), 2026).map;
        ASSERT_NE(map, nullptr);
        hub->SetUpLevel(map, true);
        hub->LevelMapRenderer->RenderAll(map, true, true);
        driver->Step();
    }
    game::DarknessCover& Cover() { return *darkness->material; }
    std::shared_ptr<game::Explosion> Aim(Vec2Int cell, int range, game::Explosion::RangeType type) {
        auto e = std::make_shared<game::Explosion>();
        e->ExplosionController = game::ExplosionController::Of(*hub);
        e->position = cell;
        e->range = range;
        e->type = type;
        return e;
    }
    // Game seconds a bomb's flash stays in the list at the given frame rate.
    float FlashSeconds(float frameDelta) {
        driver->SetFrameDelta(frameDelta);
        Aim({6, 6}, 2, game::Explosion::RangeType::square)->Explode();
        EXPECT_TRUE(driver->RunUntil([this] { return !darkness->explosions.empty(); }, 100));
        EXPECT_FLOAT_EQ(darkness->explosions.back().power, 0.9f);
        const double start = world->time().time;
        driver->RunUntil([this] { return darkness->explosions.empty(); }, 1000);
        return static_cast<float>(world->time().time - start);
    }

    engine::Content content;
    std::unique_ptr<engine::World> world;
    std::shared_ptr<engine::SdlOffscreenRenderer> offscreen;
    std::unique_ptr<engine::HeadlessPresentation> present;
    std::unique_ptr<engine::HeadlessDriver> driver;
    game::DarknessController* darkness = nullptr;
    game::MainGameLevelMapController* hub = nullptr;
    std::shared_ptr<game::LevelMap> map;
};

TEST_F(DarknessTest, TheLightListHoldsTheViewTheRoomsOfAKindAndTheFlashesThenTheTerminator) {
    ASSERT_TRUE(darkness->material);
    EXPECT_EQ(Cover().Slots().size(), 30u);
    // Before the first drawing: only flashes, here a fake cross of five cells, then the terminator.
    Aim({6, 6}, 1, game::Explosion::RangeType::circle_filled)->Explode_Fake();
    driver->Step();
    std::vector<Vec4> array = darkness->LightsArray();
    ASSERT_EQ(array.size(), 6u);
    for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(array[i].w, 0.3f);
    EXPECT_EQ(array.back(), Vec4{});
    EXPECT_EQ(Cover().Lights().size(), 5u);

    // A drawn board: the view at the camera's centre, then each drawn room of a kind in drawing order.
    DrawBoard();
    EXPECT_TRUE(Cover().gameObject().activeSelf());
    int kinds = 0;
    for (const auto& room : map->rooms)
        kinds += room->type && hub->GameMapRoomUnlockController->IsUnlocked(*room) ? 1 : 0;
    ASSERT_EQ(darkness->lights.size(), static_cast<size_t>(1 + kinds));
    const engine::Vec3 camera = hub->cam->transform().position();
    EXPECT_EQ(darkness->lights[0], (Vec4{camera.x, camera.y, 0, 1}));
    EXPECT_FLOAT_EQ(darkness->lights[1].w, 0.6f);  // the start room, drawn first

    // More lights than slots: the cover keeps the first 30, the terminator not among them.
    for (int i = 0; i < 40; ++i) darkness->lights.emplace_back(static_cast<float>(i), 0.f, 0.f, 0.5f);
    driver->Step();
    const std::vector<Vec4> lights = darkness->LightsArray();
    EXPECT_EQ(Cover().Lights(), std::vector<Vec4>(lights.begin(), lights.begin() + 30));

    // The level's end hides the cover.
    hub->FinishLevel();
    EXPECT_FALSE(Cover().gameObject().activeSelf());
}

TEST_F(DarknessTest, AFlashLastsItsTimeAtAnyFrameRate) {
    DrawBoard();
    EXPECT_NEAR(FlashSeconds(1.0f / 60), 0.3f, 1.0f / 60 + 1e-4f);
    EXPECT_NEAR(FlashSeconds(1.0f / 20), 0.3f, 1.0f / 20 + 1e-4f);
}

TEST_F(DarknessTest, TheItemInHandStrengthensOnlyAGamepadsCursorLight) {
    DrawBoard();
    game::PlayerItemsController& items = *game::Player::instance->itemsController;
    game::Item* dowser = world->Instantiate<game::Item>(*content.FindTemplate("items/Dowser"), &items.gameObject());
    items.AddItem(dowser, items.ExternalArgs());
    items.ActiveItemSwitched.Invoke(dowser);
    driver->Step();
    EXPECT_FLOAT_EQ(darkness->lights[0].w, 1);  // keyboard and mouse: the view light
    game::InputManager_SO::Shared(*world)->curentControlType = game::InputManager_SO::ControlType::gamepad;
    hub->GameLevelInputManager->SetCurentTilePosition({3, 4});
    driver->Step();
    EXPECT_FLOAT_EQ(darkness->lights[0].w, 1.6f);
    EXPECT_FLOAT_EQ(darkness->lights[0].x, 3.5f);
    EXPECT_FLOAT_EQ(darkness->lights[0].y, 4.5f);
}

TEST_F(DarknessTest, AnOffScreenFrameShowsALitRoomAndDarkRockFarFromEveryLight) {
    DrawBoard();
    // Kept in the test build folder for a look.
    present->render->RequestScreenshot(std::filesystem::path(UG_TEST_OUTPUT_DIR) / "darkness_board.png");
    driver->Step();
    const engine::Camera& camera = *engine::Camera::Main(*world);
    auto luminance = [&](engine::Vec3 world) {
        const engine::Vec3 p = camera.WorldToScreenPoint(world);
        const engine::Color c = offscreen->Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
        return (c.r + c.g + c.b) / 3;
    };
    // The start room's floor, under its own light.
    const engine::Vec3 start = darkness->lights[1].xyz();
    EXPECT_GT(luminance({start.x + 0.25f, start.y + 0.25f, 0}), 0.25f);
    // The covered cell of the board farthest from every light.
    Vec2Int darkest{-1, -1};
    float farthest = 0;
    for (int x = 0; x < map->LevelX; ++x)
        for (int y = 0; y < map->LevelY; ++y) {
            if (hub->GameMapRoomUnlockController->IsUnlocked({x, y})) continue;
            float nearest = 1e9f;
            for (const Vec4& light : Cover().Lights())
                nearest = std::min(nearest, std::hypot(light.x - (x + 0.5f), light.y - (y + 0.5f)));
            if (nearest > farthest) farthest = nearest, darkest = {x, y};
        }
    ASSERT_GT(farthest, Cover().lightRadius);
    EXPECT_LT(luminance({darkest.x + 0.5f, darkest.y + 0.5f, 0}), 0.05f) << darkest.x << "," << darkest.y;
    // Without the cover the same rock shows.
    Cover().gameObject().SetActive(false);
    driver->Step();
    EXPECT_GT(luminance({darkest.x + 0.5f, darkest.y + 0.5f, 0}), 0.1f);
}

}  // namespace
