// The HUD's own sprites, drawn with code: the charge badges of the active items (none, one, two or more
// charges), the swap button's arrows and the eraser of the mark-down mode.
#include <cmath>

#include "scripts/make_content/Canvas.h"
#include "scripts/make_content/Content.h"

namespace make_content {

namespace {

const Rgba kOutline{20, 16, 24, 255}, kPip{255, 214, 64, 255}, kPipEmpty{70, 66, 72, 255},
    kWhite{250, 248, 240, 255}, kPink{240, 150, 170, 255}, kBlueGrey{120, 140, 180, 255};

// A dark badge: one grey pip without a charge, one lit pip for one charge, two lit pips for two or more.
Canvas ChargeBadge(int charges) {
    Canvas c(16, 16);
    c.FillCircle(7.5f, 7.5f, 7.5f, kOutline);
    if (charges < 2) {
        c.FillCircle(7.5f, 7.5f, 3.5f, charges == 0 ? kPipEmpty : kPip);
    } else {
        c.FillCircle(4.5f, 7.5f, 2.5f, kPip);
        c.FillCircle(10.5f, 7.5f, 2.5f, kPip);
    }
    return c;
}

// Two arrows, one right over one left.
Canvas Swap() {
    Canvas c(32, 32);
    const auto arrow = [&](int y, bool right, Rgba color) {
        c.FillRect(6, y - 2, 20, 5, kOutline);
        c.FillRect(7, y - 1, 18, 3, color);
        for (int i = 0; i < 7; ++i) {
            const int x = right ? 19 + i : 12 - i;
            c.FillRect(x - 1, y - 7 + i, 3, 15 - 2 * i, kOutline);
        }
        for (int i = 1; i < 6; ++i) {
            const int x = right ? 19 + i : 12 - i;
            c.FillRect(x, y - 6 + i, 1, 13 - 2 * i, color);
        }
    };
    arrow(10, true, kWhite);
    arrow(22, false, kWhite);
    return c;
}

// A slanted rubber eraser.
Canvas Eraser() {
    Canvas c(32, 32);
    for (int i = 0; i < 18; ++i) {
        c.FillRect(6 + i, 20 - i / 2, 4, 10, kOutline);
    }
    for (int i = 1; i < 17; ++i) c.FillRect(7 + i, 21 - i / 2, 2, 8, i < 8 ? kPink : kBlueGrey);
    return c;
}

}  // namespace

bool MakeHudSprites(const std::filesystem::path& content, std::vector<Made>& made) {
    bool ok = true;
    auto save = [&](const Canvas& c, const std::string& name, float ppu) {
        const std::string rel = "sprites/hud/" + name + ".png";
        std::filesystem::create_directories(content / "sprites/hud");
        ok = c.SavePng((content / rel).string()) && ok;
        made.push_back({"sprites/hud/" + name, rel, ppu});
    };
    save(ChargeBadge(0), "ChargeNone", 16);
    save(ChargeBadge(1), "ChargeOne", 16);
    save(ChargeBadge(2), "ChargeTwo", 16);
    save(Swap(), "Swap", 32);
    save(Eraser(), "Eraser", 32);
    return ok;
}

}  // namespace make_content
