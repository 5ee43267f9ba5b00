// The items' sprites, drawn with code: one 32 x 32 picture per item (shown in the HUD and the windows), the
// cursor sprites of the digging tools, and the effects shown on the board (smoke, blast, lightning).
#include <cmath>

#include "scripts/make_content/Canvas.h"
#include "scripts/make_content/Content.h"

namespace make_content {

namespace {

// Paints each item, cursor and effect on a fresh canvas from rectangles, discs and thick lines,
// and saves them all as sprites. Every shape replaces the pixels under it, so order matters: a
// larger dark shape goes first, a smaller light one on top leaves a dark rim, and kClear cuts a
// hole. Translucent colours replace too, so their alpha lands in the PNG as given. MakeItemSprites
// calls the painters one by one and passes each canvas to SaveSprite.
const Rgba kOutline{20, 16, 24, 255}, kSteel{176, 182, 190, 255}, kSteelDark{96, 100, 110, 255},
    kWood{150, 100, 60, 255}, kWoodDark{90, 58, 34, 255}, kRed{220, 50, 56, 255}, kRedDark{130, 20, 36, 255},
    kGold{255, 214, 64, 255}, kOrange{240, 140, 40, 255}, kCyan{120, 230, 230, 255},
    kWhite{250, 248, 240, 255}, kBlack{40, 36, 44, 255}, kClear{0, 0, 0, 0};

// A line `width` pixels thick.
void Thick(Canvas& c, int x0, int y0, int x1, int y1, int width, Rgba color) {
    // The line is repeated with shifts in x and in y, so that steep and flat strokes both gain
    // thickness. Width 3 shifts by -1 to 1; an even width leans up and left, width 4 shifting by
    // -2 to 1.
    for (int o = -(width / 2); o <= (width - 1) / 2; ++o) {
        c.Line(x0 + o, y0, x1 + o, y1, color);
        c.Line(x0, y0 + o, x1, y1 + o, color);
    }
}

Canvas Pickaxe() {
    Canvas c(32, 32);
    Thick(c, 7, 27, 21, 9, 4, kWoodDark);
    Thick(c, 7, 27, 21, 9, 2, kWood);
    const int head[][2] = {{5, 11}, {10, 6}, {16, 4}, {22, 5}, {27, 9}, {29, 14}};
    // The whole dark head is drawn before any steel; in a single loop the dark stroke of one
    // segment would cover the steel of the last at their joint.
    for (int i = 0; i + 1 < 6; ++i)
        Thick(c, head[i][0], head[i][1], head[i + 1][0], head[i + 1][1], 4, kSteelDark);
    for (int i = 0; i + 1 < 6; ++i)
        Thick(c, head[i][0], head[i][1], head[i + 1][0], head[i + 1][1], 2, kSteel);
    return c;
}

Canvas Spade() {
    Canvas c(32, 32);
    c.FillRect(11, 2, 10, 3, kWoodDark);
    c.FillRect(15, 4, 3, 14, kWood);
    c.FillRect(9, 17, 15, 8, kSteelDark);
    c.FillCircle(16.5f, 24, 7.5f, kSteelDark);
    c.FillRect(10, 18, 13, 7, kSteel);
    c.FillCircle(16.5f, 24, 6, kSteel);
    return c;
}

// A round bomb with a lit fuse.
Canvas Bomb(float radius, Rgba body) {
    Canvas c(32, 32);
    c.FillCircle(15, 19, radius + 1, kOutline);
    c.FillCircle(15, 19, radius, body);
    // The highlight takes the place of the body's pixels instead of tinting them, so it is itself
    // translucent in the PNG.
    c.FillCircle(12, 16, radius / 3, {255, 255, 255, 120});
    Thick(c, 18, 10, 24, 5, 2, kWood);
    c.FillCircle(25, 4, 3, kOrange);
    c.FillCircle(25, 4, 1.5f, kGold);
    return c;
}

Canvas Dynamite() {
    Canvas c(32, 32);
    for (int i = 0; i < 3; ++i) {
        // Sticks are 6 wide and 6 apart, so they touch; the red inside is 4 wide, which leaves a
        // dark pixel along each side.
        c.FillRect(7 + i * 6, 10, 6, 18, kRedDark);
        c.FillRect(8 + i * 6, 11, 4, 16, kRed);
    }
    c.FillRect(6, 17, 20, 3, kWoodDark);
    Thick(c, 16, 10, 22, 4, 2, kWood);
    c.FillCircle(23, 3, 3, kOrange);
    return c;
}

Canvas Drill() {
    Canvas c(32, 32);
    for (int x = 4; x < 28; ++x) {
        // The cone narrows to the right: at x = 4 half is 8, a column 17 pixels tall, and from x =
        // 26 on it is 0, a single pixel. The shade changes every two columns, for the thread.
        const int half = (28 - x) / 3;
        c.FillRect(x, 16 - half, 1, half * 2 + 1, x % 4 < 2 ? kSteel : kSteelDark);
    }
    c.FillRect(1, 12, 5, 9, kWoodDark);
    c.FillRect(2, 13, 3, 7, kWood);
    return c;
}

// Four arms from the middle, `half` pixels either side of their axis, from `inner` to `outer` pixels out.
void Arms(Canvas& c, int half, int inner, int outer, Rgba color) {
    // The axis is pixel 16 itself, so an arm is 2 * half + 1 pixels wide.
    for (int o = -half; o <= half; ++o) {
        Thick(c, 16 - outer, 16 + o, 16 - inner, 16 + o, 1, color);
        Thick(c, 16 + inner, 16 + o, 16 + outer, 16 + o, 1, color);
        Thick(c, 16 + o, 16 - outer, 16 + o, 16 - inner, 1, color);
        Thick(c, 16 + o, 16 + inner, 16 + o, 16 + outer, 1, color);
    }
}

// Gold arms in a dark outline, so that the burst stays clear on a gold tile too.
Canvas Starburst() {
    Canvas c(32, 32);
    Arms(c, 2, 3, 14, kOutline);
    // Pixel 16 has its centre at 16.5, so the discs take that centre to line up with the arms.
    c.FillCircle(16.5f, 16.5f, 4.5f, kOutline);
    // One pixel narrower on each side, and one shorter at both ends, than the dark arms: 3 wide
    // against 5, and 4 to 13 out against 3 to 14.
    Arms(c, 1, 4, 13, kGold);
    c.FillCircle(16.5f, 16.5f, 3, kWhite);
    return c;
}

Canvas Resonator() {
    Canvas c(32, 32);
    c.FillCircle(16, 16, 13, kCyan);
    // Rings are made by clearing the inside of a disc, so the discs must go from the largest to
    // the smallest; a later clear would wipe out what lies within it.
    c.FillCircle(16, 16, 10, kClear);
    c.FillCircle(16, 16, 7, {70, 140, 240, 255});
    c.FillCircle(16, 16, 4, kClear);
    c.FillCircle(16, 16, 2, kWhite);
    return c;
}

Canvas Dowser() {
    Canvas c(32, 32);
    Thick(c, 16, 28, 16, 16, 3, kWood);
    Thick(c, 16, 16, 7, 5, 3, kWood);
    Thick(c, 16, 16, 25, 5, 3, kWood);
    for (auto [x, y] : {std::pair{6, 24}, {25, 22}, {22, 28}}) c.FillCircle(x, y, 2.5f, kGold);
    return c;
}

Canvas Passkey() {
    Canvas c(32, 32);
    c.FillCircle(9, 16, 7, kGold);
    // The hole is cut before the shaft is drawn; the shaft starts at column 15, still inside the
    // disc, so the two join.
    c.FillCircle(9, 16, 3.5f, kClear);
    c.FillRect(15, 14, 15, 4, kGold);
    c.FillRect(23, 18, 3, 5, kGold);
    c.FillRect(27, 18, 3, 7, kGold);
    return c;
}

Canvas BloodVial() {
    Canvas c(32, 32);
    c.FillRect(12, 3, 8, 4, kWoodDark);
    c.FillRect(10, 7, 12, 21, {210, 230, 240, 200});
    // The blood fills columns 11 to 20 and ends at row 26, just inside the frame drawn last; above
    // it, rows 8 to 13 stay as empty glass.
    c.FillRect(11, 14, 10, 13, kRed);
    c.FillRect(12, 15, 2, 10, {255, 140, 140, 255});
    c.Frame(10, 7, 12, 21, kOutline);
    return c;
}

// A cursor frame in a tool's colour, with a small glyph in a corner.
Canvas ToolCursor(Rgba color, int glyph) {
    Canvas c(32, 32);
    c.Frame(1, 1, 30, 30, color);
    // The inner frame has the same colour at alpha 120, a softer edge; apart from the glyph, the
    // middle stays clear and what lies under the cursor shows through.
    c.Frame(2, 2, 28, 28, {color.r, color.g, color.b, 120});
    // The comma keeps both fills under the one `if`; a semicolon would draw the second for every
    // glyph.
    if (glyph == 1) c.FillRect(21, 4, 7, 2, color), c.FillRect(24, 4, 2, 7, color);    // a pick
    if (glyph == 2) c.FillCircle(25, 7, 3, color);                                     // a bomb
    if (glyph == 3) c.FillRect(4, 15, 24, 2, color);                                   // across
    if (glyph == 4) c.FillRect(15, 4, 2, 24, color);                                   // up and down
    if (glyph == 5) c.FillCircle(25, 7, 2.5f, kGold), c.FillRect(21, 6, 3, 2, kGold);  // a key
    if (glyph == 6) c.FillRect(22, 6, 7, 1, kCyan), c.FillRect(25, 3, 1, 7, kCyan);    // a wand's spark
    return c;
}

Canvas Smoke() {
    Canvas c(32, 32);
    // Where the puffs overlap the alpha stays 150, since a disc replaces pixels and does not add
    // to them.
    for (auto [x, y, r] : {std::tuple{12.f, 18.f, 7.f}, {20.f, 16.f, 8.f}, {16.f, 10.f, 6.f}})
        c.FillCircle(x, y, r, {200, 196, 188, 150});
    return c;
}

Canvas Blast() {
    Canvas c(32, 32);
    for (int a = 0; a < 16; ++a) {
        const float t = a * 3.14159265f / 8;
        // Sixteen rays, 22.5 degrees apart, alternate long and short. Ray 2 points at 45 degrees
        // with length 15, so both its offsets round from 10.6 to 11 and it ends at (27, 27).
        const int len = a % 2 ? 9 : 15;
        Thick(c, 16, 16, 16 + static_cast<int>(std::lround(std::cos(t) * len)),
              16 + static_cast<int>(std::lround(std::sin(t) * len)), 2, kOrange);
    }
    c.FillCircle(16, 16, 7, kGold);
    c.FillCircle(16, 16, 3.5f, kWhite);
    return c;
}

// A zigzag bolt from (x, y0) along y (or, not `vertical`, the same along x) for `length` pixels.
void Bolt(Canvas& c, int x, int y0, int length, bool vertical) {
    int offset = 0;
    for (int step = 0; step < length; step += 6) {
        const int next = (step / 6) % 2 ? -4 : 4;
        // The last segment is cut to the length: for 64 it starts at step 60 and runs 4 pixels,
        // not 6.
        const int a = y0 + step, b = y0 + std::min(length, step + 6);
        if (vertical)
            Thick(c, x + offset, a, x + next, b, 3, kGold), Thick(c, x + offset, a, x + next, b, 1, kWhite);
        else
            Thick(c, a, x + offset, b, x + next, 3, kGold), Thick(c, a, x + offset, b, x + next, 1, kWhite);
        // Each segment starts where the last one ended, which keeps the bolt in one piece; the
        // first starts on the axis and the rest swing between 4 and -4.
        offset = next;
    }
}

Canvas Lightning() {
    Canvas c(32, 160);
    Bolt(c, 16, 0, 160, true);
    return c;
}

Canvas LightningCross() {
    Canvas c(160, 160);
    // The bolts cover 0 to 64 and 96 to 160 on each axis, so the middle of the cross stays open.
    Bolt(c, 80, 0, 64, true);
    Bolt(c, 80, 96, 64, true);
    Bolt(c, 80, 0, 64, false);
    Bolt(c, 80, 96, 64, false);
    return c;
}

Canvas LightningRing() {
    Canvas c(160, 160);
    for (int a = 0; a < 72; ++a) {
        // Dots sit 5 degrees apart, in turn 59 and 69 pixels out, which makes a zigzag ring. With
        // its radius of 3 the outermost dot reaches 72, within the 80 from the centre to the edge.
        const float t = a * 3.14159265f / 36, r = 64 + (a % 2 ? 5.f : -5.f);
        c.FillCircle(80 + std::cos(t) * r, 80 + std::sin(t) * r, 3, kGold);
    }
    return c;
}

}  // namespace

bool MakeItemSprites(const std::filesystem::path& content, std::vector<Made>& made) {
    bool ok = true;
    auto save = [&](const Canvas& c, const std::string& group, const std::string& name) {
        // SaveSprite stands before `&& ok`, so one failed sprite does not stop the rest from being
        // written, while `ok` stays false. At 32 pixels per unit, a 160-pixel effect spans 5
        // units.
        ok = SaveSprite(content, c, "sprites/" + group + "/" + name, 32, made) && ok;
    };
    save(Pickaxe(), "items", "Pickaxe");
    save(Spade(), "items", "Spade");
    save(Bomb(8, kBlack), "items", "Bomb");
    save(Dynamite(), "items", "Dynamite");
    save(Drill(), "items", "Drill");
    save(Starburst(), "items", "Starburst");
    save(Resonator(), "items", "Resonator");
    save(Dowser(), "items", "Dowser");
    save(Passkey(), "items", "Passkey");
    save(BloodVial(), "items", "BloodVial");
    save(ToolCursor(kWhite, 1), "cursor", "Dig");
    save(ToolCursor(kOrange, 2), "cursor", "Blast");
    save(ToolCursor(kGold, 3), "cursor", "LineAcross");
    save(ToolCursor(kGold, 4), "cursor", "LineUpDown");
    save(ToolCursor(kGold, 5), "cursor", "Key");
    save(ToolCursor(kCyan, 6), "cursor", "Wand");
    save(Smoke(), "effects", "Smoke");
    save(Blast(), "effects", "Blast");
    save(Lightning(), "effects", "Lightning");
    save(LightningCross(), "effects", "LightningCross");
    save(LightningRing(), "effects", "LightningRing");
    return ok;
}

}  // namespace make_content
