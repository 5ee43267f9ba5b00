// Drawing a frame off-screen: sprites with tint and sorting, a tile layer, a text with an inline sprite, and
// cameras that convert between screen, world and viewport points; a text drawn in one font is never shown
// in another.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Tilemap.h"
#include "engine/sdl/SdlOffscreenRenderer.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/PresentationFixture.h"

namespace engine_tests {
namespace {

using engine::Color;

// 320 x 320 pixels, a camera of size 5 at the origin: 32 pixels per unit, world (0, 0) at pixel (160, 160).
const char* kScene = R"({"objects": [
  {"name": "Camera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#000000"}]},
  {"name": "Under", "position": [-3, 3, 0],
   "components": [{"type": "SpriteRenderer", "sprite": "sprites/Green", "sortingOrder": 0}]},
  {"name": "Over", "position": [-3, 3, 0],
   "components": [{"type": "SpriteRenderer", "sprite": "sprites/Red", "sortingOrder": 1}]},
  {"name": "Tinted", "position": [3, 3, 0], "scale": [2, 2, 1],
   "components": [{"type": "SpriteRenderer", "sprite": "sprites/White", "color": "#00ffff"}]},
  {"name": "Grid", "position": [-5, -5, 0], "components": [{"type": "Grid"}], "children": [
    {"name": "Floor", "components": [{"type": "Tilemap", "sortingOrder": -1,
      "tiles": [{"cell": [0, 0], "tile": "tiles/Blue"}, {"cell": [2, 1], "tile": "tiles/Blue"}]}]}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [320, 320]}], "children": [
    {"name": "Label", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
       "position": [160, 40], "size": [150, 40]},
      {"type": "Text", "text": "<color=#ff00ff>AB</color><sprite=0>", "fontSize": 24}]}]}
]})";

class RenderTest : public ::testing::Test {
protected:
    PresentationFixture f;
    std::shared_ptr<engine::SdlOffscreenRenderer> offscreen =
        std::make_shared<engine::SdlOffscreenRenderer>();
    Color At(int x, int y) const { return offscreen->Pixel(x, y); }
};

void ExpectColor(Color actual, Color expected, const char* where) {
    EXPECT_NEAR(actual.r, expected.r, 0.02f) << where;
    EXPECT_NEAR(actual.g, expected.g, 0.02f) << where;
    EXPECT_NEAR(actual.b, expected.b, 0.02f) << where;
}

TEST_F(RenderTest, OffscreenFrameShowsSpritesTilesAndTextWithNoDisplay) {
    f.Load(kScene, offscreen);
    f.Step();
    ASSERT_EQ(offscreen->size(), (engine::Vec2Int{320, 320}));
    // The sprite with the higher order in layer lies over the other at (-3, 3) -> pixels 48..80, 224..256.
    ExpectColor(At(64, 240), {1, 0, 0}, "red over green");
    // A white sprite tinted cyan and scaled twice: two units each way around (3, 3) -> pixels 224..288.
    ExpectColor(At(230, 230), {0, 1, 1}, "tinted, inside the scaled sprite");
    ExpectColor(At(286, 286), {0, 1, 1}, "tinted, near its scaled corner");
    ExpectColor(At(292, 240), {0, 0, 0}, "outside it");
    // Tiles at cells (0, 0) and (2, 1) of a grid whose corner is at (-5, -5): pixels 0..32 and 64..96
    // x 32..64.
    ExpectColor(At(16, 16), {0, 0, 1}, "tile (0, 0)");
    ExpectColor(At(80, 48), {0, 0, 1}, "tile (2, 1)");
    ExpectColor(At(48, 16), {0, 0, 0}, "no tile at (1, 0)");

    // The text: magenta glyphs, then the yellow inline sprite.
    const auto& layout = f.Find("Canvas/Label")->GetComponent<engine::Text>()->lastLayout();
    ASSERT_EQ(layout.runs.size(), 1u);
    EXPECT_EQ(layout.runs[0].text, "AB");
    ASSERT_EQ(layout.sprites.size(), 1u);
    const engine::Rect glyph = layout.sprites[0].rect;
    ExpectColor(At(static_cast<int>(glyph.x + glyph.width / 2), static_cast<int>(glyph.y + glyph.height / 2)),
                {1, 1, 0}, "inline sprite");
    int magenta = 0;
    for (int x = 160; x < static_cast<int>(glyph.x); ++x)
        for (int y = 40; y < 80; ++y) {
            const Color c = At(x, y);
            if (c.r > 0.8f && c.g < 0.2f && c.b > 0.8f) ++magenta;
        }
    EXPECT_GT(magenta, 20) << "the glyphs of AB in the colour of their tag";
}

TEST_F(RenderTest, ScreenshotOfTheOffscreenFrameIsAPng) {
    f.Load(kScene, offscreen);
    const auto file = f.folder.path() / "shots/frame.png";
    f.present->render->RequestScreenshot(file);
    f.Step();
    engine::Vec2Int size;
    ASSERT_TRUE(engine::ReadPngSize(file, size));
    EXPECT_EQ(size, (engine::Vec2Int{320, 320}));
}

// Images without a transparent pixel are drawn without blending; the others blend over what lies under them,
// also once the surface is made again at a new size (and every texture with it).
TEST_F(RenderTest, AnImageWithTransparentPixelsBlendsOverWhatLiesUnderItAtEverySurfaceSize) {
    WriteSolidPng(f.folder.path() / "sprites/Glass.png", 32, 32, {1, 1, 1, 0.5f});
    f.folder.Write("assets/glass.json",
                   R"({"type": "Sprite", "id": "sprites/Glass", "image": "sprites/Glass.png"})");
    f.Load(R"({"objects": [
      {"name": "Camera", "position": [0, 0, -10],
       "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#000000"}]},
      {"name": "Solid", "position": [3, 3, 0],
       "components": [{"type": "SpriteRenderer", "sprite": "sprites/Green", "sortingOrder": -1}]},
      {"name": "Under", "components": [{"type": "SpriteRenderer", "sprite": "sprites/Red"}]},
      {"name": "Glass", "components": [{"type": "SpriteRenderer", "sprite": "sprites/Glass", "sortingOrder": 1}]}
    ]})",
           offscreen);
    for (const int side : {320, 400, 320}) {
        f.present->headlessScreen->SetResolution(side, side, false);
        f.Step();
        ASSERT_EQ(offscreen->size(), (engine::Vec2Int{side, side}));
        const int perUnit = side / 10;
        ExpectColor(At(side / 2, side / 2), {1, 0.5f, 0.5f}, "half-clear white over red");
        ExpectColor(At(side / 2 + 3 * perUnit, side / 2 + 3 * perUnit), {0, 1, 0}, "the opaque sprite");
    }
}

TEST(SdlTextTest, TheSameTextInAFaceOfAnotherFontFileIsDrawnInThatFont) {
    // A face whose family is not installed resolves by its language, as on a language switch.
    engine::FontFace plain;
    plain.family = "Undergrid Missing Family";
    engine::FontFace japanese = plain;
    japanese.lang = "ja";
    if (engine::SdlFonts::FindFontFile(plain) == engine::SdlFonts::FindFontFile(japanese))
        GTEST_SKIP() << "no font here covers Japanese apart from the default one";
    engine::SdlOffscreenRenderer r({128, 64});
    // The columns that show ink: the glyphs' own widths, wherever each font puts its baseline.
    auto frame = [&](const engine::FontFace& face) {
        r.BeginFrame({128, 64}, {0, 0, 0, 1});
        r.DrawText({face, 32, "Ag", {4, 20}, Color::White()});
        r.EndFrame();
        std::vector<bool> inked(128, false);
        for (int x = 0; x < 128; ++x)
            for (int y = 0; y < 64; ++y)
                inked[static_cast<size_t>(x)] = inked[static_cast<size_t>(x)] || r.Pixel(x, y).r > 0.5f;
        return inked;
    };
    const auto first = frame(plain);
    EXPECT_NE(frame(japanese), first);
    EXPECT_EQ(frame(plain), first);
}

TEST_F(RenderTest, CameraConversionsRoundTripAndFindTheTileUnderTheCursor) {
    f.Load(kScene, nullptr, {540, 960});
    auto* camera = f.Find("Camera")->GetComponent<engine::Camera>();
    camera->transform().localPosition = {2.5f, -1, -10};
    camera->orthographicSize = 4;  // 120 pixels per unit on a 960-pixel-high screen
    const engine::Vec3 points[] = {{0, 0, 0}, {2.5f, -1, 0}, {-7.25f, 3.5f, 0}, {10, -20, 0}};
    for (engine::Vec3 w : points) {
        const engine::Vec3 s = camera->WorldToScreenPoint(w);
        const engine::Vec3 back = camera->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, w.x, 1e-4f);
        EXPECT_NEAR(back.y, w.y, 1e-4f);
        const engine::Vec3 v = camera->WorldToViewportPoint(w);
        const engine::Vec3 fromViewport = camera->ViewportToWorldPoint(v);
        EXPECT_NEAR(fromViewport.x, w.x, 1e-4f);
        EXPECT_NEAR(fromViewport.y, w.y, 1e-4f);
    }
    const engine::Vec3 centre = camera->WorldToScreenPoint({2.5f, -1, 0});
    EXPECT_NEAR(centre.x, 270, 1e-3f);
    EXPECT_NEAR(centre.y, 480, 1e-3f);
    EXPECT_NEAR(camera->ScreenToViewportPoint({540, 960, 0}).x, 1, 1e-6f);

    // The cursor over screen pixel (30, 600): world x = 2.5 + (30 - 270) / 120 = 0.5, y = -1 + 120 / 120 = 0,
    // which lies in cell (5, 5) of the grid whose corner is at (-5, -5).
    f.present->scripted->MouseMove({30, 600});
    f.Step();
    const engine::Vec3 world = camera->ScreenToWorldPoint(engine::Vec3(f.present->input->mousePosition()));
    auto* floor = f.Find("Grid/Floor")->GetComponent<engine::Tilemap>();
    EXPECT_EQ(floor->WorldToCell(world), (engine::Vec2Int{5, 5}));
    floor->SetTile({5, 5}, f.content->assets().Get<engine::Tile>("tiles/Blue"));
    EXPECT_TRUE(floor->HasTile(floor->WorldToCell(world)));
}

TEST_F(RenderTest, TilesAreDrawnRowByRowFromTheBottomWhateverOrderTheyWereSetIn) {
    f.Load(kScene, offscreen);
    auto* floor = f.Find("Grid/Floor")->GetComponent<engine::Tilemap>();
    const engine::Tile* blue = f.content->assets().Get<engine::Tile>("tiles/Blue");
    for (engine::Vec2Int cell : {engine::Vec2Int{3, 2}, {-1, 2}, {1, 0}, {0, -4}, {5, 1}})
        floor->SetTile(cell, blue);
    floor->SetTile({2, 1}, nullptr);
    std::vector<engine::WorldQuad> quads;
    floor->CollectQuads(quads);
    std::vector<engine::Vec2Int> drawn;
    for (const auto& q : quads) drawn.push_back(floor->WorldToCell(q.position));
    EXPECT_EQ(drawn, (std::vector<engine::Vec2Int>{{0, -4}, {0, 0}, {1, 0}, {5, 1}, {-1, 2}, {3, 2}}));
}

// The window's first size: the phone's shape as large as the display allows, on any display.
TEST(LargestFit, FillsTheDisplaysHeightUnlessTheWidthWouldOverflow) {
    struct Case {
        engine::Vec2Int display, expected;
    } cases[] = {
        {{720, 1280}, {720, 1280}},   // a portrait display of the same shape
        {{1280, 720}, {405, 720}},    // landscape: as tall as the display
        {{1920, 1040}, {585, 1040}},  // a desktop less its panel
        {{500, 1280}, {500, 888}},    // narrower than the shape: as wide as the display
        {{0, 0}, {1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::LargestFit({540, 960}, c.display), c.expected) << c.display.x << " x " << c.display.y;
}

}  // namespace
}  // namespace engine_tests
