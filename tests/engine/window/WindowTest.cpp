// The game window under a virtual display: it opens with the real backends, draws a scene and a screenshot
// of the window shows what was drawn.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

#include "app/GameApp.h"
#include "tests/engine/support/PresentationFixture.h"

namespace engine_tests {
namespace {

// A 540 x 960 window, a camera of size 5: 96 pixels per unit, world (0, 0) at window pixel (270, 480).
const char* kScene = R"({"objects": [
  {"name": "Camera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#000000"}]},
  {"name": "Red", "position": [-1, 2, 0], "components": [{"type": "SpriteRenderer", "sprite": "sprites/Red"}]},
  {"name": "Grid", "position": [0, -3, 0], "components": [{"type": "Grid"}], "children": [
    {"name": "Floor", "components": [{"type": "Tilemap", "tiles": [{"cell": [0, 0], "tile": "tiles/Blue"}]}]}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Bar", "components": [
      {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 80]},
      {"type": "Image", "color": "#00ff00"}]},
    {"name": "Title", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 40], "size": [0, 60]},
      {"type": "Text", "text": "Undergrid <sprite=0>", "fontSize": 40, "align": "center"}]}]}
]})";

// A pixel of an RGBA surface, from the top-left as the window shows it.
SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 value = 0;
    std::memcpy(&value, p, s->format->BytesPerPixel);
    SDL_Color c;
    SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

TEST(GameWindow, OpensUnderAVirtualDisplayAndItsScreenshotShowsTheScene) {
    PresentationFixture f;
    f.folder.Write("scenes/Window.json", kScene);
    engine::Content content(f.folder.path());
    ASSERT_TRUE(content.Load().empty()) << content.problems().ToString();

    engine::WindowSettings settings = app::GameWindowSettings();
    settings.fitToDisplay = false;
    engine::SdlWindowDriver driver(settings);
    ASSERT_TRUE(driver.Open()) << "no window (is a display there?)";
    const std::filesystem::path shot = std::filesystem::path(UG_TEST_OUTPUT_DIR) / "window.png";
    {
        auto world = app::MakeWorld(content);
        engine::Presentation p = app::InstallWindowPresentation(*world, driver);
        ASSERT_TRUE(world->LoadSceneNow("Window"));
        ASSERT_EQ(p.screen->size(), (engine::Vec2Int{540, 960}));
        driver.Run(*world, 3);
        std::filesystem::remove(shot);
        p.render->RequestScreenshot(shot);
        driver.Run(*world, 1);
        world->Shutdown();
    }

    SDL_Surface* image = IMG_Load(shot.string().c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 540);
    EXPECT_EQ(image->h, 960);
    auto expect = [&](int x, int y, Uint8 r, Uint8 g, Uint8 b, const char* what) {
        const SDL_Color c = PixelAt(image, x, y);
        EXPECT_NEAR(c.r, r, 4) << what;
        EXPECT_NEAR(c.g, g, 4) << what;
        EXPECT_NEAR(c.b, b, 4) << what;
    };
    expect(174, 288, 255, 0, 0, "the red sprite around world (-1, 2)");  // x 270 - 96, y 480 - 192
    expect(318, 720, 0, 0, 255, "the tile of cell (0, 0)");              // centre (0.5, -2.5)
    expect(270, 40, 0, 255, 0, "the green bar along the top");
    expect(20, 480, 0, 0, 0, "the background");
    int lit = 0;  // the title's white glyphs near the bottom
    for (int y = 860; y < 920; ++y)
        for (int x = 100; x < 440; ++x)
            if (PixelAt(image, x, y).r > 200 && PixelAt(image, x, y).b > 200) ++lit;
    EXPECT_GT(lit, 100);
    SDL_FreeSurface(image);
}

// The game's own window: as tall as the display's usable area allows (or as wide, on a narrow display), in the
// phone's shape, and centred.
TEST(GameWindow, OpensAtTheLargestPhoneShapeThatFitsTheDisplayCentred) {
    engine::SdlWindowDriver driver(app::GameWindowSettings());
    ASSERT_TRUE(driver.Open()) << "no window (is a display there?)";
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(driver.window(), &x, &y);
    SDL_GetWindowSize(driver.window(), &w, &h);
    EXPECT_TRUE(h == usable.h || w == usable.w) << w << " x " << h << " on " << usable.w << " x " << usable.h;
    EXPECT_LE(w, usable.w);
    EXPECT_LE(h, usable.h);
    EXPECT_NEAR(static_cast<double>(w) / h, 540.0 / 960.0, 0.01);
    EXPECT_NEAR(x - usable.x, usable.x + usable.w - (x + w), 1);
    EXPECT_NEAR(y - usable.y, usable.y + usable.h - (y + h), 1);
}

}  // namespace
}  // namespace engine_tests
