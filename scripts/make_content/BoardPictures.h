// Small board pictures for the book: a few cells of rock and rooms drawn from text rows, the room of the
// page highlighted, with the doors (or walls) of its neighbours facing it.
#pragma once

#include <string>
#include <vector>

#include "scripts/make_content/Canvas.h"

namespace make_content {

// Rows top to bottom; '#' rock, 'o' a room, 'S' the entrance, 'B' boss, 'T' treasure, 'H' shop,
// 'A' sacrifice, 'L' library, 'x' another secret room (covered), 'X' the room of the picture.
struct BoardPicture {
    std::vector<std::string> rows;
    enum class Facing { doors, walls } facing = Facing::doors;  // how X's neighbours face it
    bool secret = true;                                          // X is covered (a secret room)
    Rgba color{255, 214, 64, 255};                               // X's colour when shown
};

Canvas DrawBoardPicture(const BoardPicture& picture);

}  // namespace make_content
