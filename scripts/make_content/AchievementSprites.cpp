// The profile's sprites, drawn with code: one 48 x 48 medallion per achievement (a gold ring around the
// achievement's sign), the locked medallion, and the wallet's three currencies (money, a revive token, an
// item box) at 32 x 32 for texts and counters.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "scripts/make_content/Canvas.h"
#include "scripts/make_content/Content.h"

namespace make_content {

namespace {

// Paints the profile's sprites on in-memory canvases from discs, rectangles, lines and polygons,
// and hands each to SaveSprite. The entry point walks a table of named signs, draws each over a
// fresh medallion, then adds the locked medallion and the currencies. Pictures are built back to
// front: the colours are opaque and later shapes cover earlier ones, so the order of calls inside
// a drawing matters. Coordinates are pixels with y growing downward, written for the fixed canvas
// sizes.
const Rgba kOutline{20, 16, 24, 255}, kGold{255, 214, 64, 255}, kGoldDark{170, 120, 30, 255},
    kRim{120, 80, 24, 255}, kFace{52, 44, 70, 255}, kFaceLocked{46, 46, 52, 255}, kGrey{130, 130, 140, 255},
    kWhite{250, 248, 240, 255}, kRed{220, 50, 56, 255}, kRedDark{130, 20, 36, 255}, kBlue{90, 150, 240, 255},
    kGreen{90, 200, 110, 255}, kOrange{240, 140, 40, 255}, kSteel{176, 182, 190, 255},
    kWood{150, 100, 60, 255}, kCyan{120, 230, 230, 255}, kPurple{170, 110, 220, 255};

// Thickens a line by drawing shifted copies along both x and y, so steep and flat lines both gain
// width. Width 3 uses offsets -1 to 1, width 2 uses -1 and 0, width 1 just 0.
void Thick(Canvas& c, int x0, int y0, int x1, int y1, int width, Rgba color) {
    for (int o = -(width / 2); o <= (width - 1) / 2; ++o) {
        c.Line(x0 + o, y0, x1 + o, y1, color);
        c.Line(x0, y0 + o, x1, y1 + o, color);
    }
}

// A filled polygon (even-odd rule, pixel centres).
void Polygon(Canvas& c, const std::vector<std::pair<float, float>>& points, Rgba color) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            bool inside = false;
            // j trails i by one point and starts at the last, so the closing edge is tested
            // without repeating the first point in the list.
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const auto [xi, yi] = points[i];
                const auto [xj, yj] = points[j];
                // Counts the edges crossed by a ray going right from the pixel centre; an odd
                // count means inside. The first test must stay in front: it rejects horizontal
                // edges, for which yj - yi would be zero in the division.
                if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
            }
            if (inside) c.Set(x, y, color);
        }
}

// A five-pointed star around (cx, cy), one point up.
void Star(Canvas& c, float cx, float cy, float r, Rgba color) {
    std::vector<std::pair<float, float>> points;
    for (int i = 0; i < 10; ++i) {
        // Starts at minus a quarter turn, which is up because y grows downward, and steps by 36
        // degrees. Even points lie at the full radius and odd ones at 0.42 of it, so r = 11 puts
        // the notches at 4.62.
        const float a = -1.5707963f + i * 0.6283185f, d = i % 2 ? r * 0.42f : r;
        points.push_back({cx + d * std::cos(a), cy + d * std::sin(a)});
    }
    Polygon(c, points, color);
}

// Two discs form the lobes and shrinking rows form the point. With s = 9 there are 11 rows, whose
// half width falls from 9 to 1; the rows start one pixel above cy, inside the discs, so no gap
// shows.
void Heart(Canvas& c, float cx, float cy, float s, Rgba color) {
    c.FillCircle(cx - s * 0.5f, cy - s * 0.25f, s * 0.55f, color);
    c.FillCircle(cx + s * 0.5f, cy - s * 0.25f, s * 0.55f, color);
    for (int i = 0; i < static_cast<int>(s * 1.3f); ++i) {
        const int half = static_cast<int>(s * 1.05f) - i * 4 / 5;
        if (half > 0)
            c.FillRect(static_cast<int>(cx) - half, static_cast<int>(cy) + i - 1, half * 2, 1, color);
    }
}

// The medallion behind every achievement's sign.
Canvas Medallion(Rgba face, Rgba ring) {
    Canvas c(48, 48);
    // Each smaller disc leaves a ring of the one before it: 1.5 pixels of outline, 3 of ring
    // colour and 1.5 of rim around the face.
    c.FillCircle(24, 24, 23.5f, kOutline);
    c.FillCircle(24, 24, 22, ring);
    c.FillCircle(24, 24, 19, kRim);
    c.FillCircle(24, 24, 17.5f, face);
    return c;
}

using Sign = std::function<void(Canvas&)>;

// The table is built on the first call and kept, so the returned reference stays valid. Each name
// becomes a file name, so names must be unique and must not be "Locked", which is saved in the
// same folder.
const std::vector<std::pair<std::string, Sign>>& Signs() {
    static const std::vector<std::pair<std::string, Sign>> signs = {
        {"FirstVictory",  // a sun rising over the ground
         [](Canvas& c) {
             for (int i = 0; i < 7; ++i) {
                 // Spreads seven rays evenly over the upper half circle, half a step in from the
                 // horizon; i = 3 points straight up, to (24, 14).
                 const float a = 3.1415926f * (i + 0.5f) / 7;
                 Thick(c, 24, 28, 24 + static_cast<int>(-std::cos(a) * 14),
                       28 - static_cast<int>(std::sin(a) * 14), 2, kOrange);
             }
             c.FillCircle(24, 28, 8, kGold);
             // Drawn after the sun, so the ground hides its lower half.
             c.FillRect(9, 28, 30, 8, kWood);
         }},
        {"EasyDone", [](Canvas& c) { Star(c, 24, 24, 11, kGold); }},
        {"NormalDone",
         [](Canvas& c) {
             Star(c, 17, 25, 8, kGold);
             Star(c, 31, 25, 8, kGold);
         }},
        {"LongDone",
         [](Canvas& c) {
             Star(c, 14, 27, 6.5f, kGold);
             Star(c, 24, 19, 7.5f, kGold);
             Star(c, 34, 27, 6.5f, kGold);
         }},
        {"SpeedRun",  // a lightning bolt
         [](Canvas& c) {
             const int bolt[][2] = {{28, 9}, {17, 26}, {25, 26}, {19, 40}, {32, 21}, {24, 21}, {28, 9}};
             // Seven points make six strokes; the last point repeats the first to close the bolt.
             for (int i = 0; i + 1 < 7; ++i)
                 Thick(c, bolt[i][0], bolt[i][1], bolt[i + 1][0], bolt[i + 1][1], 3, kGold);
             c.FillRect(22, 21, 6, 5, kGold);
         }},
        {"Untouched",  // a heart behind a shield
         [](Canvas& c) {
             Heart(c, 24, 22, 9, kRed);
             c.FillRect(17, 24, 14, 8, kBlue);
             // Tapers the shield below its straight part, from 14 pixels wide at row 32 to 2 at
             // row 38.
             for (int i = 0; i < 7; ++i) c.FillRect(17 + i, 32 + i, 14 - 2 * i, 1, kBlue);
         }},
        {"Demolition",  // a bomb in its blast
         [](Canvas& c) {
             // The blast goes first so that the bomb covers its middle.
             Star(c, 24, 25, 15, kOrange);
             c.FillCircle(24, 26, 8, kOutline);
             c.FillCircle(21, 23, 2.5f, kGrey);
             Thick(c, 27, 18, 31, 13, 2, kWood);
         }},
        {"Perfection",  // a cut gem
         [](Canvas& c) {
             // The upper part widens from 16 to 23 pixels over rows 16 to 23; the lower one starts
             // at 24 and loses two per row.
             for (int i = 0; i < 8; ++i) c.FillRect(16 - i / 2, 16 + i, 16 + i, 1, kCyan);
             for (int i = 0; i < 13; ++i) c.FillRect(12 + i, 24 + i, 24 - 2 * i, 1, kBlue);
             Thick(c, 17, 17, 22, 23, 1, kWhite);
         }},
        {"NoPickaxe",  // a pickaxe struck out
         [](Canvas& c) {
             Thick(c, 15, 35, 31, 15, 3, kWood);
             Thick(c, 13, 17, 24, 11, 3, kSteel);
             Thick(c, 24, 11, 35, 19, 3, kSteel);
             // The red stroke comes last so that it crosses the whole pickaxe.
             Thick(c, 12, 12, 36, 36, 3, kRed);
         }},
        {"Hoard",  // a stack of coins
         [](Canvas& c) {
             for (int i = 0; i < 4; ++i) {
                 // Each coin sits 5 pixels above the last, with tops at rows 32, 27, 22 and 17;
                 // the gold is inset by one pixel and leaves a dark edge.
                 c.FillRect(15, 32 - i * 5, 18, 5, kGoldDark);
                 c.FillRect(16, 33 - i * 5, 16, 3, kGold);
             }
             c.FillCircle(24, 14, 6, kGold);
             c.FillRect(23, 11, 2, 6, kGoldDark);
         }},
        {"BigHeart",
         [](Canvas& c) {
             // The larger dark heart shows as a rim around the red one.
             Heart(c, 24, 22, 12, kRedDark);
             Heart(c, 24, 22, 10, kRed);
         }},
        {"Tutorial",  // two footprints
         [](Canvas& c) {
             c.FillCircle(18, 29, 4.5f, kWhite);
             c.FillCircle(18, 21, 3, kWhite);
             c.FillCircle(30, 23, 4.5f, kWhite);
             c.FillCircle(30, 15, 3, kWhite);
         }},
        {"WeeklyScore",  // a calendar page with a star
         [](Canvas& c) {
             c.FillRect(13, 14, 22, 22, kWhite);
             c.FillRect(13, 14, 22, 5, kRed);
             Star(c, 24, 28, 6.5f, kGold);
         }},
        {"Collector",  // a crown
         [](Canvas& c) {
             c.FillRect(13, 26, 22, 8, kGold);
             for (int i = 0; i < 3; ++i)
                 for (int j = 0; j < 10; ++j)
                     c.FillRect(13 + i * 9 + j / 3, 26 - j, 4 - (j / 3) * 1, 1, kGold);
             c.FillCircle(24, 30, 2, kRed);
             c.FillCircle(17, 30, 1.5f, kBlue);
             c.FillCircle(31, 30, 1.5f, kGreen);
         }},
        {"AllChallenges",  // a trophy
         [](Canvas& c) {
             c.FillRect(16, 13, 16, 12, kGold);
             c.FillCircle(24, 24, 8, kGold);
             c.FillRect(22, 30, 4, 5, kGoldDark);
             c.FillRect(17, 35, 14, 3, kGoldDark);
             c.Frame(12, 14, 5, 7, kGold);
             c.Frame(31, 14, 5, 7, kGold);
         }},
        {"ChallengeDone",  // a flag on a peak
         [](Canvas& c) {
             // Rows 2 * i + 1 wide starting at 24 - i stay centred on column 24, where the
             // flagpole meets the peak.
             for (int i = 0; i < 14; ++i) c.FillRect(24 - i, 24 + i, 2 * i + 1, 1, kGrey);
             Thick(c, 24, 10, 24, 24, 2, kWood);
             c.FillRect(25, 10, 10, 6, kPurple);
         }},
    };
    return signs;
}

Canvas Locked() {
    Canvas c = Medallion(kFaceLocked, kGrey);
    c.FillRect(16, 23, 16, 13, kGrey);
    // Two nested frames thicken the shackle; their lower edges merge with the body, which has the
    // same colour.
    c.Frame(18, 13, 12, 12, kGrey);
    c.Frame(19, 14, 10, 10, kGrey);
    c.FillRect(23, 27, 2, 5, kOutline);
    return c;
}

// Money: a violet crystal, apart from the run's gold coins.
Canvas Money() {
    Canvas c(32, 32);
    // The outline is the same crystal shape, one pixel larger on each side, drawn first so that
    // the purple leaves a dark border.
    for (int i = 0; i < 9; ++i) c.FillRect(16 - i - 1, 4 + i, 2 * i + 2, 1, kOutline);
    // The width shrinks by one per row while i / 2 moves the left edge every second row, so the
    // two sides step inward in turn. Row 13 is 18 wide, like row 12, which joins the halves.
    for (int i = 0; i < 15; ++i) c.FillRect(7 + i / 2, 13 + i, 18 - i, 1, kOutline);
    for (int i = 1; i < 9; ++i) c.FillRect(16 - i, 4 + i, 2 * i, 1, kPurple);
    for (int i = 0; i < 13; ++i) c.FillRect(8 + i / 2, 13 + i, 16 - i, 1, kPurple);
    Thick(c, 12, 10, 15, 16, 1, kWhite);
    return c;
}

// A revive token: a red cross on a white round token.
Canvas ReviveToken() {
    Canvas c(32, 32);
    c.FillCircle(16, 16, 13, kOutline);
    c.FillCircle(16, 16, 11.5f, kWhite);
    // Both bars are centred on (16, 16), so they cross in the middle of the token.
    c.FillRect(13, 8, 6, 16, kRed);
    c.FillRect(8, 13, 16, 6, kRed);
    return c;
}

// An item box: a wooden crate with a gold band.
Canvas ItemBox() {
    Canvas c(32, 32);
    c.FillRect(4, 7, 24, 20, kOutline);
    c.FillRect(5, 8, 22, 18, kWood);
    // The two bands share one colour, so their order does not matter, but both must follow the
    // wood.
    c.FillRect(5, 14, 22, 4, kGold);
    c.FillRect(14, 8, 4, 18, kGold);
    return c;
}

}  // namespace

// Returns true only if every sprite was saved; made is passed on to each SaveSprite call.
bool MakeAchievementSprites(const std::filesystem::path& content, std::vector<Made>& made) {
    bool ok = true;
    auto save = [&](const Canvas& c, const std::string& folder, const std::string& name, float ppu) {
        // SaveSprite stands left of && so that it runs even after an earlier failure; the other
        // way round, the first failure would skip all later sprites.
        ok = SaveSprite(content, c, "sprites/" + folder + "/" + name, ppu, made) && ok;
    };
    for (const auto& [name, sign] : Signs()) {
        // A fresh medallion for each sign, since the sign paints straight onto the canvas it is
        // given.
        Canvas c = Medallion(kFace, kGold);
        sign(c);
        save(c, "achievements", name, 48);
    }
    save(Locked(), "achievements", "Locked", 48);
    save(Money(), "ui", "Money", 32);
    save(ReviveToken(), "ui", "ReviveToken", 32);
    save(ItemBox(), "ui", "ItemBox", 32);
    return ok;
}

}  // namespace make_content
