// Drawing the book's board pictures.
#include "scripts/make_content/BoardPictures.h"

#include <algorithm>

namespace make_content {

namespace {

// Turns the text rows of a board picture into a canvas, 32 pixels square for a character. Rock is
// painted over the whole canvas first and the cells are drawn on top, so whatever a cell leaves
// free stays rock. A room draws only its own half of a passage after looking at its four
// neighbours: two adjoining rooms meet across the gap, while a covered X is marked from outside
// alone.
constexpr int kCell = 32, kGap = 3;
const Rgba kRock{62, 50, 44, 255}, kRockDark{44, 36, 32, 255}, kFloor{222, 210, 186, 255},
    kFloorEdge{150, 136, 116, 255}, kStart{120, 196, 110, 255}, kWall{150, 70, 52, 255},
    kDoor{250, 240, 214, 255}, kHidden{255, 214, 64, 255}, kOther{200, 200, 210, 150};

Rgba RoomColor(char c) {
    switch (c) {
        case 'S': return kStart;
        case 'B': return {176, 58, 46, 255};
        case 'T': return {230, 190, 70, 255};
        case 'H': return {90, 160, 210, 255};
        case 'A': return {150, 90, 170, 255};
        case 'L': return {110, 130, 200, 255};
        default: return kFloor;
    }
}

// Characters without a colour of their own count as rooms too, and so does 'X', so a covered X
// must be handled before this test.
bool IsRoom(char c) { return c != '#' && c != 'x'; }

}  // namespace

Canvas DrawBoardPicture(const BoardPicture& p) {
    // The first row sets the width, so there must be at least one row and none may be shorter than
    // it.
    const int rows = static_cast<int>(p.rows.size()), columns = static_cast<int>(p.rows.front().size());
    Canvas c(columns * kCell, rows * kCell);
    auto at = [&](int x, int y) { return x >= 0 && y >= 0 && y < rows && x < columns ? p.rows[y][x] : '#'; };
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.Set(x, y, Noise(x / 4, y / 4, 7) < 0.3f ? kRockDark : kRock);
    const int dx[4] = {0, 1, 0, -1}, dy[4] = {-1, 0, 1, 0};
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const char ch = at(x, y);
            const int left = x * kCell, top = y * kCell;
            if (ch == 'x') {
                c.Frame(left + kGap, top + kGap, kCell - 2 * kGap, kCell - 2 * kGap, kOther);
                continue;
            }
            if (ch == 'X' && p.secret) {
                // Dashes start at 3, 7 and so on to 27 and are 2 pixels long, so the last one ends
                // flush with the far side.
                for (int i = kGap; i < kCell - kGap; i += 4) {  // a dashed golden outline: still covered
                    c.FillRect(left + i, top + kGap, 2, 2, kHidden);
                    c.FillRect(left + i, top + kCell - kGap - 2, 2, 2, kHidden);
                    c.FillRect(left + kGap, top + i, 2, 2, kHidden);
                    c.FillRect(left + kCell - kGap - 2, top + i, 2, 2, kHidden);
                }
                continue;
            }
            if (!IsRoom(ch)) continue;
            c.FillRect(left + kGap, top + kGap, kCell - 2 * kGap, kCell - 2 * kGap,
                       ch == 'X' ? p.color : RoomColor(ch));
            c.Frame(left + kGap, top + kGap, kCell - 2 * kGap, kCell - 2 * kGap, kFloorEdge);
            for (int d = 0; d < 4; ++d) {
                const char n = at(x + dx[d], y + dy[d]);
                const bool facesHidden = n == 'X' && p.secret;
                if (!IsRoom(n) && !facesHidden) continue;
                const bool wall = facesHidden && p.facing == BoardPicture::Facing::walls;
                const Rgba color = wall ? kWall : kDoor;
                const int cx = left + kCell / 2, cy = top + kCell / 2;
                if (dx[d] != 0) {
                    // The mark is 5 pixels deep, the gap of 3 and 2 of the room, so that it breaks
                    // the room's frame: 27 to 31 on the right, 0 to 4 on the left.
                    const int edge = dx[d] > 0 ? left + kCell - kGap - 2 : left;
                    c.FillRect(edge, cy - (wall ? 10 : 5), kGap + 2, wall ? 20 : 10, color);
                } else {
                    const int edge = dy[d] > 0 ? top + kCell - kGap - 2 : top;
                    c.FillRect(cx - (wall ? 10 : 5), edge, wall ? 20 : 10, kGap + 2, color);
                }
            }
        }
    return c;
}

}  // namespace make_content
