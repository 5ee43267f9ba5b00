// The game's first sprites, drawn with code: room tiles, kind icons, markers, flags, the cursor, hearts,
// coins, digits and buttons. Tiles are 32 pixels a cell (32 per world unit); icons and HUD glyphs are pixel
// art at 16 x 16. Room bases are light and neutral, since the game tints them per level and per kind.
#include <algorithm>
#include <cmath>
#include <map>

#include "scripts/make_content/Canvas.h"
#include "scripts/make_content/Content.h"

namespace make_content {

namespace {

// The palette of the pixel art: one character a colour.
const std::string kKeys = "kwlgGyoOrRbBcnNpPeEsS";
// The entries stand in the same order as the letters of kKeys, 21 of each, and the two go to
// Canvas::Art together. A new colour needs its letter at the same place in kKeys, or the colours
// after it belong to the wrong letters. Case matters: g and G are two greys. The '.' of the art
// has no entry here.
const std::vector<Rgba> kColors = {
    {20, 16, 24, 255},     // k outline
    {250, 248, 240, 255},  // w white
    {200, 196, 188, 255},  // l light grey
    {140, 136, 132, 255},  // g grey
    {80, 76, 80, 255},     // G dark grey
    {255, 214, 64, 255},   // y yellow
    {240, 140, 40, 255},   // o orange
    {170, 90, 20, 255},    // O dark orange
    {230, 50, 60, 255},    // r red
    {130, 20, 36, 255},    // R dark red
    {70, 140, 240, 255},   // b blue
    {30, 60, 140, 255},    // B dark blue
    {120, 230, 230, 255},  // c cyan
    {150, 100, 60, 255},   // n brown
    {90, 58, 34, 255},     // N dark brown
    {190, 110, 230, 255},  // p purple
    {90, 40, 120, 255},    // P dark purple
    {90, 210, 100, 255},   // e green
    {30, 110, 50, 255},    // E dark green
    {255, 255, 255, 110},  // s white shine (translucent)
    {0, 0, 0, 90},         // S shadow (translucent)
};

using Art = std::vector<std::string>;

// The icons of the room kinds, 16 x 16.
const std::map<std::string, Art> kIcons = {
    {"Boss",
     {"................", "....kkkkkkkk....", "...kwwwwwwwwk...", "..kwwwwwwwwwwk..", "..kwwkkwwkkwwk..",
      "..kwkkkwwkkkwk..", "..kwkkkwwkkkwk..", "..kwwwwkkwwwwk..", "...kwwwkkwwwk...", "....kwwwwwwk....",
      "....kwkwkwkk....", "....kkwkwkwk....", ".....kkkkkk.....", "................", "................",
      "................"}},
    {"Treasure",
     {"................", "................", "...kkkkkkkkkk...", "..knnnnnnnnnnk..", "..knNNNNNNNNnk..",
      "..kkkkkkkkkkkk..", "..knnnnyynnnnk..", "..knnnkyykknnk..", "..knnnnyynnnnk..", "..knnnnnnnnnnk..",
      "..knNNNNNNNNnk..", "..kkkkkkkkkkkk..", "................", "................", "................",
      "................"}},
    {"Start",
     {"................", "......kkkk......", ".....kwwwwk.....", "....kwkkkkwk....", "...kwk....kwk...",
      "...kwk....kwk...", "...kwk....kwk...", "...kwkkkkkkwk...", "...kwwwwwwwwk...", "...kwGGGGGGwk...",
      "...kwGkkkkGwk...", "...kwGk..kGwk...", "...kkkk..kkkk...", "................", "................",
      "................"}},
    {"Shop",
     {"................", "......kkkk......", ".....kk..kk.....", ".....k....k.....", "...kkkkkkkkkk...",
      "...kyyyyyyyyk...", "...kyyykkyyyk...", "...kyykyyyyyk...", "...kyyykkyyyk...", "...kyyyyykyyk...",
      "...kyyykkyyyk...", "...kyyyyyyyyk...", "...kkkkkkkkkk...", "................", "................",
      "................"}},
    {"Guardian",
     {"................", "...kkkkkkkkkk...", "...kbbbbbbbbk...", "...kbwwbbwwbk...", "...kbbbwwbbbk...",
      "...kbbbwwbbbk...", "...kbwwwwwwbk...", "...kbbbwwbbbk...", "....kbbwwbbk....", "....kbbbbbbk....",
      ".....kbbbbk.....", "......kbbk......", ".......kk.......", "................", "................",
      "................"}},
    {"Sacrifice",
     {"................", ".......kk.......", "......kwwk......", "......kwwk......", ".....kwwwwk.....",
      ".....kwwwwk.....", "....kwwwwwwk....", "....kwwwwwwk....", "...kkkkkkkkkk...", "...kRRRRRRRRk...",
      "...kRrrrrrrRk...", "...kRRRRRRRRk...", "...kkkkkkkkkk...", "................", "................",
      "................"}},
    {"Library",
     {"................", "................", "..kkkkkk.kkkkk..", ".kwwwwwwkwwwwwwk", ".kwkkkkwkwkkkkwk",
      ".kwwwwwwkwwwwwwk", ".kwkkkkwkwkkkkwk", ".kwwwwwwkwwwwwwk", ".kwkkkkwkwkkkkwk", ".kwwwwwwkwwwwwwk",
      ".kkkkkkkkkkkkkkk", "........k.......", "................", "................", "................",
      "................"}},
    {"Ordinary",
     {"................", "................", "................", "................", "................",
      "................", ".......kk.......", "......kllk......", "......kllk......", ".......kk.......",
      "................", "................", "................", "................", "................",
      "................"}},
    {"Secret",
     {"................", ".....kkkkkk.....", "....kyyyyyyk....", "...kyykkkkyyk...", "...kykk..kkyk...",
      "...kkk...kyyk...", ".......kkyyk....", "......kyyyk.....", "......kyyk......", "......kkkk......",
      "................", "......kkkk......", "......kyyk......", "......kkkk......", "................",
      "................"}},
    {"SuperSecret",
     {"................", ".......kk.......", "......kyyk......", "......kyyk......", "..kkkkkyykkkkk..",
      "..kyyyyyyyyyyk..", "...kyyyyyyyyk...", "....kyyyyyyk....", "....kyyyyyyk....", "...kyyykkyyyk...",
      "...kyyk..kyyk...", "..kyk......kyk..", "..kk........kk..", "................", "................",
      "................"}},
    {"StarterSecret",
     {"................", "................", ".....kkkk.......", "....kyyyyk......", "....kykkyk......",
      "....kyyyyk......", ".....kyyk.......", ".....kyyk.......", ".....kyykk......", ".....kyyyyk.....",
      ".....kyykk......", ".....kyyyyk.....", ".....kkkkk......", "................", "................",
      "................"}},
    {"Angel",
     {"................", ".....kkkkkk.....", "....kyyyyyyk....", ".....kkkkkk.....", "................",
      "..kk..kkkk..kk..", ".kwwk.kwwk.kwwk.", ".kwwwkwwwwkwwwk.", "..kwwwwwwwwwwk..", "...kwwwwwwwwk...",
      "....kwwwwwwk....", ".....kwwwwk.....", "......kkkk......", "................", "................",
      "................"}},
    {"Devil",
     {"................", "..k..........k..", "..kRk......kRk..", "..kRRk....kRRk..", "...kRRkkkkRRk...",
      "...krrrrrrrrk...", "...krkkrrkkrk...", "...krrkrrkrrk...", "...krrrrrrrrk...", "....krkkkkrk....",
      "....krrrrrrk....", ".....kkkkkk.....", "................", "................", "................",
      "................"}},
    {"BlockedSecret",
     {"................", "................", "..kkkkkkkkkkkk..", "..knnnnknnnnnk..", "..kNNNNkNNNNNk..",
      "..kkkkkkkkkkkk..", "..knnknnnnnknk..", "..kNNkNNNNNkNk..", "..kkkkkkkkkkkk..", "..knnnnknnnnnk..",
      "..kNNNNkNNNNNk..", "..kkkkkkkkkkkk..", "................", "................", "................",
      "................"}},
    {"RedSecret",
     {"................", ".....kkkkkk.....", "....krrrrrrk....", "...krrkkkkrrk...", "...krkk..kkrk...",
      "...kkk...krrk...", ".......kkrrk....", "......krrrk.....", "......krrk......", "......kkkk......",
      "................", "......kkkk......", "......krrk......", "......kkkk......", "................",
      "................"}},
    {"BlackMarket",
     {"................", "......kkkk......", ".....kk..kk.....", ".....k....k.....", "...kkkkkkkkkk...",
      "...kGGGGGGGGk...", "...kGGGkkGGGk...", "...kGGkppGGGk...", "...kGGGkkGGGk...", "...kGGGGGkGGk...",
      "...kGGGkkGGGk...", "...kGGGGGGGGk...", "...kkkkkkkkkk...", "................", "................",
      "................"}},
    {"Outsider",
     {"................", "................", "................", ".....kkkkkk.....", "...kkwwwwwwkk...",
      "..kwwwkkkkwwwk..", ".kwwwkbbbbkwwwk.", ".kwwwkbkkbkwwwk.", ".kwwwkbbbbkwwwk.", "..kwwwkkkkwwwk..",
      "...kkwwwwwwkk...", ".....kkkkkk.....", "................", "................", "................",
      "................"}},
    {"UltraSecret",
     {"................", "................", "....kkkkkkkk....", "...kccwwccwcck..", "..kcccwcccwccck.",
      "..kkkkkkkkkkkkk.", "...kcccccccccck.", "....kcccccccck..", ".....kcccccck...", "......kcccck....",
      ".......kcck.....", "........kk......", "................", "................", "................",
      "................"}},
    {"Boulder",
     {"................", "................", ".....kkkkkk.....", "....kggggggkk...", "...kgglgggggGk..",
      "..kgglllgggggk..", "..kgglggggGggk..", "..kgggggggggGk..", "..kggGggggggGk..", "..kgggggGgggGk..",
      "...kGgggggGGk...", "....kkGGGGkk....", "......kkkk......", "................", "................",
      "................"}},
    {"Mirror",
     {"................", ".....kkkkkk.....", "....kyyyyyyk....", "...kykccccwyk...", "...kyccccwcyk...",
      "...kycccwccyk...", "...kyccwcccyk...", "...kycwccccyk...", "...kywccccyyk...", "....kyyyyyyk....",
      ".....kkyykk.....", "......kyyk......", ".....kkkkkk.....", "................", "................",
      "................"}},
    {"ErrorRoom",
     {"................", "..kkkkk..kkkk...", "..kppk..kkeek...", "..kpk..kpppek...", ".kkk.kkkppk.kk..",
      ".kepppk.kk.kpk..", "..kkppkkpek.kk..", "...kkkekkpppk...", "..kpk.kpppk.kk..", "..kpek.kkk.kek..",
      "..kkk.kpk.kppk..", ".....kpppk.kk...", "......kkkk......", "................", "................",
      "................"}},
};

// The x pixels are a slot for the fill, not a colour: kKeys has no x, so this art must go through
// Heart(), which swaps in a real letter first. The outline k and the shine s stay the same
// whatever the fill.
const Art kHeart = {"................", "..kkkk....kkkk..", ".kxxxxk..kxxxxk.", "kxsxxxxkkxxxxxxk",
                    "kxsxxxxxxxxxxxxk", "kxxxxxxxxxxxxxxk", "kxxxxxxxxxxxxxxk", ".kxxxxxxxxxxxxk.",
                    "..kxxxxxxxxxxk..", "...kxxxxxxxxk...", "....kxxxxxxk....", ".....kxxxxk.....",
                    "......kxxk......", ".......kk.......", "................", "................"};

// Unlike kHeart this uses palette letters only, so MakeSprites draws it as it stands. The O pixels
// down the right side and along the bottom give the shadow, the s pixels at the upper left the
// shine.
const Art kCoin = {"................", ".....kkkkkk.....", "...kkyyyyyykk...", "..kyysyyyyyyOk..",
                   "..kysyykkyyyOk..", ".kyyyykyykyyyOk.", ".kyyyyykyyyyyOk.", ".kyyyyyykyyyyOk.",
                   ".kyyyykyykyyyOk.", ".kyyyyykkyyyyOk.", "..kyyyyyyyyyOk..", "..kOyyyyyyyOOk..",
                   "...kkOOOOOOkk...", ".....kkkkkk.....", "................", "................"};

// Scales the brightness of a colour: k below 1 darkens, above 1 lightens. The drawing functions
// derive their edges, cracks and highlights from one base colour this way, so changing the base
// moves them all along with it.
Rgba Shade(Rgba c, float k) {
    auto f = [&](std::uint8_t v) {
        // The clamp has to come before the cast. A button face with red 255 at 1.15 gives 293,
        // which an 8-bit value would wrap to 37, a dark spot where a highlight belongs. The bounds
        // are written as long because lround returns long and std::clamp wants one type.
        return static_cast<std::uint8_t>(std::clamp(std::lround(v * k), 0L, 255L));
    };
    // Alpha is passed through unscaled, so shading a translucent colour does not change how much
    // shows through it.
    return {f(c.r), f(c.g), f(c.b), c.a};
}

// A stone floor: light speckled slabs with a bevelled edge; `variant` moves the cracks and speckles.
Canvas RoomBase(int variant, bool start) {
    Canvas c(32, 32);
    const Rgba stone{226, 222, 214, 255};
    // The factor is 0.92 plus a tenth of the noise, which keeps the speckle faint. A noise value
    // of 0.5 gives 0.97, taking the stone's red from 226 to 219.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) c.Set(x, y, Shade(stone, 0.92f + 0.1f * Noise(x, y, variant)));
    // The frame and the bevel come after the speckle loop, which sets all 32 x 32 pixels and would
    // otherwise wipe them out. The dark frame takes the outermost pixel, the bevel the one just
    // inside it.
    c.Frame(0, 0, 32, 32, Shade(stone, 0.55f));
    c.FillRect(1, 1, 30, 1, Shade(stone, 1.08f));
    c.FillRect(1, 1, 1, 30, Shade(stone, 1.08f));
    // The dark lower and right edges are drawn after the light ones, so the two corners they
    // share, (1, 30) and (30, 1), end up dark.
    c.FillRect(1, 30, 30, 1, Shade(stone, 0.75f));
    c.FillRect(30, 1, 1, 30, Shade(stone, 0.75f));
    // The comma keeps both lines under the one if. The two strokes meet at (13, 14) and read as a
    // single bent crack; variant 1 matches neither test and stays uncracked.
    if (variant == 2) c.Line(6, 9, 13, 14, Shade(stone, 0.7f)), c.Line(13, 14, 12, 20, Shade(stone, 0.7f));
    if (variant == 3) c.Line(20, 22, 26, 25, Shade(stone, 0.7f)), c.Line(9, 24, 11, 27, Shade(stone, 0.75f));
    if (start) {  // steps up and out
        // Each step is 4 pixels narrower and starts 2 further right, so the stack stays centred: x
        // 8 to 23, then 10 to 21, then 12 to 19. They are 3 high and 5 apart, which leaves 2 rows
        // of floor between them.
        for (int i = 0; i < 3; ++i) c.FillRect(8 + i * 2, 10 + i * 5, 16 - i * 4, 3, Shade(stone, 0.65f));
    }
    return c;
}

// Covered rock between the rooms, and the red frame around an enlarged board.
Canvas Rock(bool red) {
    Canvas c(32, 32);
    const Rgba base = red ? Rgba{110, 34, 38, 255} : Rgba{58, 52, 50, 255};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The integer division gives each 3 x 3 block of pixels one shared value, which makes
            // the coarse lumps; the second term adds fine grain per pixel. The weights add up to
            // 1, so n keeps the range of Noise. Red and plain rock use different seeds for the
            // lumps but share the grain.
            const float n = Noise(x / 3, y / 3, red ? 11 : 7) * 0.7f + Noise(x, y, 5) * 0.3f;
            // The factor is centred on the base colour: n of 0.5 leaves it unchanged, 0 gives 0.8
            // and 1 gives 1.2.
            c.Set(x, y, Shade(base, 0.8f + 0.4f * n));
        }
    c.Line(3, 20, 10, 16, Shade(base, 0.6f));
    c.Line(18, 5, 24, 9, Shade(base, 0.6f));
    return c;
}

// Picks the drawing by name. A kind that matches no branch is not an error: the canvas comes back
// with nothing drawn on it. A new marker therefore needs a branch here as well as its name in the
// list in MakeSprites.
Canvas Marker(const std::string& kind) {
    Canvas c(32, 32);
    const Rgba dirt{120, 84, 50, 230}, wall{40, 34, 30, 255};
    if (kind == "Dug") {  // a scratched cross where a dig found nothing
        // Three copies of each diagonal, shifted by one pixel sideways, make a stroke 3 pixels
        // wide.
        for (int i = -1; i <= 1; ++i) {
            c.Line(9 + i, 9, 23 + i, 23, dirt);
            c.Line(23 + i, 9, 9 + i, 23, dirt);
        }
    } else if (kind == "Wall") {  // bricks: no room can stand here
        for (int row = 0; row < 3; ++row)
            for (int b = 0; b < 3; ++b) {
                // Odd rows are shifted half a brick to the left for the bond: rows 0 and 2 start
                // their bricks at 5, 13 and 21, row 1 at 1, 9 and 17.
                const int x = 5 + b * 8 - (row % 2) * 4, y = 9 + row * 5;
                // Bricks are held between columns 5 and 26. The one at 21 is cut to a width of 6.
                // The one at 1 is moved to 5 and reaches column 11, and the next brick, starting
                // at 9, is then painted over its end, so the bricks must be drawn from left to
                // right.
                c.FillRect(std::max(5, x), y, std::min(7, 27 - x), 4, {150, 70, 50, 255});
                c.Frame(std::max(5, x), y, std::min(7, 27 - x), 4, wall);
            }
    } else if (kind == "Tip") {
        // The square covers columns and rows 11 to 20, which leaves 11 pixels free on each side.
        // The frame has the same bounds and goes on second, so it lies on the rim of the
        // translucent fill.
        c.FillRect(11, 11, 10, 10, {255, 214, 64, 170});
        c.Frame(11, 11, 10, 10, {255, 240, 160, 230});
    } else if (kind == "Highlight") {
        // The second frame sits one pixel further in with a lower alpha, so the highlight fades
        // towards the middle of the cell.
        c.Frame(1, 1, 30, 30, {255, 214, 64, 255});
        c.Frame(2, 2, 28, 28, {255, 214, 64, 160});
    }
    return c;
}

// The caller gives only the colour of the cloth; pole and foot are the same for all flags.
Canvas Flag(Rgba cloth) {
    Canvas c(32, 32);
    c.FillRect(10, 5, 2, 22, {60, 40, 30, 255});
    // Builds the pennant row by row. The width is 2 pixels at y of 0, grows to 12 at y of 5 and is
    // back to 4 at y of 9, so the point is at the right, at column 23.
    for (int y = 0; y < 10; ++y) c.FillRect(12, 6 + y, 12 - std::abs(y - 5) * 2, 1, cloth);
    c.FillRect(7, 26, 8, 2, {60, 40, 30, 255});
    return c;
}

// Draws four corner brackets and leaves the middle open so that the cell stays visible; `cross`
// adds a red or other coloured X there in the same colour as the brackets.
Canvas Cursor(Rgba color, bool cross) {
    Canvas c(32, 32);
    for (int t = 0; t < 2; ++t) {
        // Each pass draws one ring of the brackets: corners at 0 and 31 first, then at 1 and 30,
        // which makes the arms 2 pixels thick. Within a pass i runs 9 pixels along both arms of
        // all four corners.
        const int a = t, b = 31 - t;
        for (int i = 0; i < 9; ++i) {
            c.Set(a + i, a, color), c.Set(a, a + i, color), c.Set(b - i, a, color), c.Set(b, a + i, color);
            c.Set(a + i, b, color), c.Set(a, b - i, color), c.Set(b - i, b, color), c.Set(b, b - i, color);
        }
    }
    if (cross)
        for (int i = -1; i <= 1; ++i)
            c.Line(11 + i, 11, 21 + i, 21, color), c.Line(21 + i, 11, 11 + i, 21, color);
    return c;
}

// `fill` must be a letter of kKeys, since it takes the place of the x pixels before the art is
// drawn with that palette.
Canvas Heart(char fill) {
    Canvas c(16, 16);
    // Works on a copy, because kHeart is const and the same art serves each heart colour.
    std::vector<std::string> rows = kHeart;
    for (auto& r : rows)
        for (char& ch : r)
            if (ch == 'x') ch = fill;
    c.Art(0, 0, rows, kKeys, kColors);
    return c;
}

Canvas Digit(int d) {
    Canvas c(16, 16);
    // The two colours are the palette's w and k written out as numbers, so a change in kColors
    // does not reach the digits. The position is fixed for a single character, and MakeSprites
    // passes 0 to 9.
    c.Glyphs(3, 2, std::to_string(d), {250, 248, 240, 255}, {20, 16, 24, 255}, 2);
    return c;
}

// A rounded button face, light so that the UI may tint it.
Canvas Button(Rgba face) {
    Canvas c(96, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 96; ++x) {
            // Rounds the corners by the sum of the distances to the nearest inner point, such as
            // (3, 3) at the upper left. Pixel (1, 1) has 2 + 2 = 4 and is left out, (2, 1) has 1 +
            // 2 = 3 and is drawn. Each 3 x 3 corner loses 6 of its 9 pixels.
            const bool corner = (x < 3 || x > 92) && (y < 3 || y > 28) &&
                                std::abs(x - (x < 3 ? 3 : 92)) + std::abs(y - (y < 3 ? 3 : 28)) > 3;
            // Skipped pixels are never set, so they keep what a new canvas holds.
            if (corner) continue;
            const bool edge =
                x == 0 || y == 0 || x == 95 || y == 31 || (x < 3 && y < 3) || (x > 92 && y > 28);
            // The face is in two tones, full colour down to row 13 and 0.88 of it below, which
            // makes the button look raised.
            c.Set(x, y, edge ? Shade(face, 0.45f) : Shade(face, y < 14 ? 1.0f : 0.88f));
        }
    // The highlight must follow the loop, which sets this row too. On a light face it runs into
    // the clamp in Shade: {236, 226, 206} becomes {255, 255, 237}.
    c.FillRect(3, 2, 90, 1, Shade(face, 1.15f));
    return c;
}

Canvas Panel() {
    Canvas c(64, 64);
    // The fill stops one pixel short of the border. The inner frame starts at 2, so a one pixel
    // line of fill stays visible between the two frames.
    c.FillRect(1, 1, 62, 62, {24, 22, 30, 255});
    c.Frame(0, 0, 64, 64, {120, 110, 100, 255});
    c.Frame(2, 2, 60, 60, {60, 56, 64, 255});
    return c;
}

}  // namespace

// Draws and saves the sprites one after the other and returns true only if each save succeeded.
// `made` is handed on to SaveSprite with each one.
bool MakeSprites(const std::filesystem::path& content, std::vector<Made>& made) {
    bool ok = true;
    auto save = [&](const Canvas& c, const std::string& group, const std::string& name, float ppu) {
        // SaveSprite stands before `&& ok` on purpose: with the order reversed, the first failure
        // would short-circuit the rest and no later sprite would be written. As it is, one failure
        // is remembered and the others are still tried.
        ok = SaveSprite(content, c, "sprites/" + group + "/" + name, ppu, made) && ok;
    };
    for (int v = 1; v <= 3; ++v) save(RoomBase(v, false), "tiles", "RoomBase" + std::to_string(v), 32);
    // Uses variant 1, so it has the same speckles as RoomBase1 and no cracks, with the steps
    // added.
    save(RoomBase(1, true), "tiles", "StartBase", 32);
    save(Rock(false), "tiles", "Rock", 32);
    save(Rock(true), "tiles", "RockRed", 32);
    // Each string is both the kind that Marker tests for and the name the sprite is saved under,
    // so renaming one here without its branch gives an empty marker.
    for (const char* m : {"Dug", "Wall", "Tip", "Highlight"}) save(Marker(m), "markers", m, 32);
    save(Flag({230, 50, 60, 255}), "flags", "FlagRed", 32);
    save(Flag({70, 140, 240, 255}), "flags", "FlagBlue", 32);
    save(Cursor({250, 248, 240, 255}, false), "cursor", "Select", 32);
    save(Cursor({230, 50, 60, 255}, true), "cursor", "CantCheck", 32);
    // The same brackets as Select, but with alpha 90 for a fainter cursor.
    save(Cursor({250, 248, 240, 90}, false), "cursor", "Empty", 32);
    // The key of the table becomes the sprite's name. std::map goes through its keys in sorted
    // order, so the order of the entries in kIcons has no effect on the order of saving.
    for (auto& [name, art] : kIcons) {
        // A new canvas for each icon, so that nothing of the one before can remain.
        Canvas c(16, 16);
        c.Art(0, 0, art, kKeys, kColors);
        save(c, "icons", name, 24);
    }
    save(Heart('r'), "ui", "HeartRed", 16);
    save(Heart('b'), "ui", "HeartBlue", 16);
    // Capital G, the dark grey; a small g would give the lighter one.
    save(Heart('G'), "ui", "HeartEmpty", 16);
    Canvas coin(16, 16);
    coin.Art(0, 0, kCoin, kKeys, kColors);
    save(coin, "ui", "Coin", 16);
    for (int d = 0; d < 10; ++d) save(Digit(d), "digits", std::to_string(d), 32);
    // The three button states differ only in the face colour, from which Button derives outline,
    // shade and highlight.
    save(Button({236, 226, 206, 255}), "ui", "Button", 32);
    save(Button({255, 214, 64, 255}), "ui", "ButtonSelected", 32);
    save(Button({130, 126, 122, 255}), "ui", "ButtonDisabled", 32);
    save(Panel(), "ui", "Panel", 32);
    return ok;
}

}  // namespace make_content
