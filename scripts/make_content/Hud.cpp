// The HUD's own sprites, drawn with code: the charge badges of the active items (none to four charges), the
// swap button's arrows, the alternative use's turning arrow and the eraser of the mark-down mode.
#include <algorithm>
#include <cmath>
#include <vector>

#include "scripts/make_content/Canvas.h"
#include "scripts/make_content/Content.h"

namespace make_content {

namespace {

const Rgba kOutline{20, 16, 24, 255}, kPip{255, 214, 64, 255}, kPipEmpty{70, 66, 72, 255},
    kWhite{250, 248, 240, 255}, kPink{240, 150, 170, 255}, kBlueGrey{120, 140, 180, 255};

// A dark badge with one lit pip per charge, up to four; a grey pip without a charge.
Canvas ChargeBadge(int charges) {
    Canvas c(24, 24);
    c.FillCircle(11.5f, 11.5f, 11.5f, kOutline);
    struct Pip {
        float x, y;
    };
    static const std::vector<Pip> kPips[] = {{{11.5f, 11.5f}},
                                             {{11.5f, 11.5f}},
                                             {{7, 11.5f}, {16, 11.5f}},
                                             {{11.5f, 6.5f}, {7, 15}, {16, 15}},
                                             {{7, 7}, {16, 7}, {7, 16}, {16, 16}}};
    const int shown = std::min(charges, 4);
    const float radius = shown <= 1 ? 5 : shown == 2 ? 3.5f : 3;
    for (const Pip& p : kPips[shown]) c.FillCircle(p.x, p.y, radius, charges == 0 ? kPipEmpty : kPip);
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

// An arrow turning round: a ring open at the upper right, its end an arrowhead.
Canvas AltUse() {
    Canvas c(32, 32);
    const Rgba clear{0, 0, 0, 0};
    c.FillCircle(15.5f, 16.5f, 12.5f, kOutline);
    c.FillCircle(15.5f, 16.5f, 10, kWhite);
    c.FillCircle(15.5f, 16.5f, 6.5f, kOutline);
    c.FillCircle(15.5f, 16.5f, 4, clear);
    c.FillRect(16, 0, 16, 16, clear);  // the opening
    for (int i = 0; i < 8; ++i) {      // the arrowhead, pointing right along the top
        c.FillRect(16 + i, 1 + i, 1, 15 - 2 * i, kOutline);
        if (i > 0 && i < 7) c.FillRect(16 + i, 2 + i, 1, 13 - 2 * i, kWhite);
    }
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
        ok = SaveSprite(content, c, "sprites/hud/" + name, ppu, made) && ok;
    };
    save(ChargeBadge(0), "ChargeNone", 24);
    save(ChargeBadge(1), "ChargeOne", 24);
    save(ChargeBadge(2), "ChargeTwo", 24);
    save(ChargeBadge(3), "ChargeThree", 24);
    save(ChargeBadge(4), "ChargeFour", 24);
    save(Swap(), "Swap", 32);
    save(AltUse(), "AltUse", 32);
    save(Eraser(), "Eraser", 32);
    return ok;
}

}  // namespace make_content
