// The pictures of the wallet's windows, drawn with code: the cave medic of the revive window, the item box
// closed and open, the daily login's calendar page and the check mark of a chosen preparation item.
#include <cmath>
#include <string>

#include "scripts/make_content/Canvas.h"
#include "scripts/make_content/Content.h"

namespace make_content {

namespace {

const Rgba kOutline{20, 16, 24, 255}, kGold{255, 214, 64, 255}, kGoldDark{170, 120, 30, 255},
    kWhite{250, 248, 240, 255}, kCoatShade{200, 196, 190, 255}, kRed{220, 50, 56, 255},
    kSkin{232, 182, 140, 255}, kHelmet{214, 160, 40, 255}, kBeam{255, 240, 170, 90}, kWood{150, 100, 60, 255},
    kWoodDark{100, 64, 36, 255}, kSteel{176, 182, 190, 255}, kGreen{90, 200, 110, 255}, kPaper{236, 228, 210, 255},
    kInk{60, 52, 70, 255}, kGlow{255, 236, 150, 140};

// The cave medic: a miner's helmet with its lamp lit, a white coat with a red cross.
Canvas Medic() {
    Canvas c(64, 64);
    for (int i = 0; i < 14; ++i) c.FillRect(40 + i, 10 - i / 3, 2, 4 + (2 * i) / 3, kBeam);  // the lamp's beam
    c.FillRect(12, 40, 40, 24, kOutline);  // the coat
    c.FillRect(14, 42, 36, 22, kWhite);
    c.FillRect(14, 42, 4, 22, kCoatShade);
    c.FillRect(46, 42, 4, 22, kCoatShade);
    c.FillRect(28, 46, 8, 16, kRed);  // the cross
    c.FillRect(24, 50, 16, 8, kRed);
    c.FillCircle(32, 28, 13, kOutline);  // the head
    c.FillCircle(32, 29, 11.5f, kSkin);
    c.FillRect(26, 29, 3, 3, kOutline);  // eyes and a smile
    c.FillRect(35, 29, 3, 3, kOutline);
    c.FillRect(28, 35, 8, 2, kOutline);
    c.FillRect(17, 14, 30, 10, kOutline);  // the helmet and its lamp
    c.FillRect(18, 15, 28, 8, kHelmet);
    c.FillRect(15, 22, 34, 3, kOutline);
    c.FillCircle(32, 15, 4.5f, kOutline);
    c.FillCircle(32, 15, 3, kGold);
    return c;
}

// A wooden crate with iron corners and a gold lock.
void Crate(Canvas& c, int top) {
    c.FillRect(6, top, 52, 58 - top, kOutline);
    c.FillRect(8, top + 2, 48, 54 - top, kWood);
    for (int y = top + 8; y < 56; y += 9) c.FillRect(8, y, 48, 1, kWoodDark);
    c.FillRect(8, top + 2, 5, 5, kSteel);
    c.FillRect(51, top + 2, 5, 5, kSteel);
    c.FillRect(8, 51, 5, 5, kSteel);
    c.FillRect(51, 51, 5, 5, kSteel);
}

Canvas BoxClosed() {
    Canvas c(64, 64);
    Crate(c, 22);
    c.FillRect(4, 14, 56, 12, kOutline);  // the lid
    c.FillRect(6, 16, 52, 8, kWoodDark);
    c.FillRect(26, 24, 12, 14, kOutline);  // the lock
    c.FillRect(28, 26, 8, 10, kGold);
    c.FillRect(31, 29, 2, 4, kOutline);
    return c;
}

Canvas BoxOpen() {
    Canvas c(64, 64);
    for (int i = 0; i < 5; ++i) {  // light rising from the crate
        const int x = 14 + i * 9;
        for (int y = 2; y < 30; ++y)
            if ((y + i) % 2 == 0) c.Blend(x + (y % 3) - 1, y, kGlow);
    }
    c.FillCircle(32, 26, 12, kGlow);
    Crate(c, 26);
    c.FillRect(2, 8, 12, 22, kOutline);  // the lid, thrown open to the left
    c.FillRect(4, 10, 8, 18, kWoodDark);
    c.FillRect(28, 30, 8, 6, kGold);
    return c;
}

// A calendar page with a red top and a green tick.
Canvas Calendar() {
    Canvas c(48, 48);
    c.FillRect(6, 6, 36, 38, kOutline);
    c.FillRect(8, 8, 32, 34, kPaper);
    c.FillRect(8, 8, 32, 9, kRed);
    c.FillRect(14, 3, 4, 8, kInk);
    c.FillRect(30, 3, 4, 8, kInk);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) c.FillRect(11 + col * 7, 21 + row * 6, 4, 3, kCoatShade);
    for (int i = 0; i < 3; ++i) {
        c.Line(15, 30 + i, 21, 36 + i, kGreen);
        c.Line(21, 36 + i, 35, 22 + i, kGreen);
    }
    return c;
}

Canvas Check() {
    Canvas c(24, 24);
    for (int i = -2; i <= 2; ++i) {
        c.Line(3, 12 + i, 9, 18 + i, kOutline);
        c.Line(9, 18 + i, 21, 6 + i, kOutline);
    }
    for (int i = -1; i <= 1; ++i) {
        c.Line(4, 12 + i, 9, 17 + i, kGreen);
        c.Line(9, 17 + i, 20, 6 + i, kGreen);
    }
    return c;
}

}  // namespace

bool MakeMetaWindowSprites(const std::filesystem::path& content, std::vector<Made>& made) {
    bool ok = true;
    auto save = [&](const Canvas& c, const std::string& name) {
        ok = SaveSprite(content, c, "sprites/meta/" + name, 32, made) && ok;
    };
    save(Medic(), "Medic");
    save(BoxClosed(), "BoxClosed");
    save(BoxOpen(), "BoxOpen");
    save(Calendar(), "Calendar");
    save(Check(), "Check");
    return ok;
}

}  // namespace make_content
