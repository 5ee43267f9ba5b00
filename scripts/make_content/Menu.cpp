// The main menu's own sprites, drawn with code: the background's floating mote, the intro's lantern, the
// options window's check box, check mark and slider knob, and the back hints for keys and gamepads.
#include <algorithm>
#include <cmath>
#include <utility>

#include "scripts/make_content/Canvas.h"
#include "scripts/make_content/Content.h"

namespace make_content {

namespace {

const Rgba kOutline{20, 16, 24, 255}, kBrass{200, 150, 60, 255}, kBrassDark{120, 84, 30, 255},
    kFlame{255, 200, 80, 255}, kFlameCore{255, 248, 220, 255}, kGlass{255, 214, 120, 150},
    kWhite{250, 248, 240, 255}, kFace{236, 226, 206, 255};

// A soft round mote, brightest in the middle.
Canvas Mote() {
    Canvas c(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const float d = std::hypot(x + 0.5f - 4, y + 0.5f - 4) / 4;
            if (d < 1) c.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(255 * (1 - d) * (1 - d))});
        }
    return c;
}

// A hanging lantern with its flame, and a halo around it.
Canvas Lantern() {
    Canvas c(48, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 48; ++x) {
            const float d = std::hypot(x + 0.5f - 24, y + 0.5f - 38) / 24;
            if (d < 1) c.Set(x, y, {255, 190, 90, static_cast<std::uint8_t>(70 * (1 - d) * (1 - d))});
        }
    c.Line(24, 0, 24, 18, kBrassDark);
    c.Frame(20, 16, 9, 5, kBrassDark);
    c.FillRect(15, 22, 19, 3, kOutline);
    c.FillRect(16, 22, 17, 2, kBrass);
    c.FillRect(16, 25, 17, 24, kOutline);
    c.FillRect(17, 26, 15, 22, kGlass);
    for (int x : {17, 31}) c.FillRect(x, 25, 1, 24, kBrass);
    c.FillCircle(24.5f, 38, 4.5f, kFlame);
    c.FillCircle(24.5f, 39, 2.5f, kFlameCore);
    c.FillRect(15, 49, 19, 3, kOutline);
    c.FillRect(16, 49, 17, 2, kBrass);
    return c;
}

// The toggle's box (light, so that the UI may tint it) and its check mark.
Canvas Box() {
    Canvas c(24, 24);
    c.FillRect(0, 0, 24, 24, kOutline);
    c.FillRect(2, 2, 20, 20, kFace);
    c.FillRect(3, 3, 18, 2, kWhite);
    return c;
}

Canvas Check() {
    Canvas c(24, 24);
    auto thick = [&](int x0, int y0, int x1, int y1) {
        for (int o = -2; o <= 2; ++o) c.Line(x0, y0 + o, x1, y1 + o, kOutline);
        for (int o = -1; o <= 1; ++o) c.Line(x0, y0 + o, x1, y1 + o, {60, 170, 90, 255});
    };
    thick(4, 12, 10, 18);
    thick(10, 18, 20, 5);
    return c;
}

// The slider's knob: a round face with an outline.
Canvas Knob() {
    Canvas c(24, 24);
    c.FillCircle(12, 12, 11.5f, kOutline);
    c.FillCircle(12, 12, 9.5f, kFace);
    c.FillCircle(10, 9, 3, kWhite);
    return c;
}

// The back hint for keys: a key cap with an arrow pointing back.
Canvas HintKey() {
    Canvas c(32, 28);
    c.FillRect(1, 1, 30, 26, kOutline);
    c.FillRect(3, 3, 26, 20, kFace);
    c.FillRect(3, 23, 26, 2, {170, 160, 146, 255});
    c.FillRect(9, 12, 14, 3, kOutline);
    for (int i = 0; i < 5; ++i) c.FillRect(8 - i + 4, 13 - i, 1, 2 * i + 1, kOutline);
    return c;
}

// The back hint for a gamepad: the four face buttons, the right-hand one lit.
Canvas HintPadEast() {
    Canvas c(28, 28);
    const float at[4][2] = {{14, 5}, {23, 14}, {14, 23}, {5, 14}};
    for (int i = 0; i < 4; ++i) {
        c.FillCircle(at[i][0], at[i][1], 4.5f, kOutline);
        c.FillCircle(at[i][0], at[i][1], 3.2f, i == 1 ? Rgba{255, 212, 90, 255} : Rgba{120, 112, 104, 255});
    }
    return c;
}

}  // namespace

bool MakeMenuSprites(const std::filesystem::path& content, std::vector<Made>& made) {
    const std::pair<Canvas, const char*> sprites[] = {
        {Mote(), "sprites/menu/Mote"}, {Lantern(), "sprites/menu/Lantern"}, {Box(), "sprites/ui/Box"},
        {Check(), "sprites/ui/Check"},   {Knob(), "sprites/ui/Knob"},         {HintKey(), "sprites/ui/HintKey"},
        {HintPadEast(), "sprites/ui/HintPadEast"}};
    bool ok = true;
    for (const auto& [canvas, id] : sprites) ok = SaveSprite(content, canvas, id, 32, made) && ok;
    return ok;
}

}  // namespace make_content
