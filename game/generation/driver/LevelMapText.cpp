// Writing a level map as text.
#include "game/generation/driver/LevelMapText.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "game/map/LevelMap.h"
#include "game/map/RoomType.h"

namespace game {

namespace {

// Letters for the kinds on the map, by kind id so that a map always reads the same.
std::map<const RoomType*, char> KindLetters(const LevelMap& map) {
    std::vector<const RoomType*> kinds;
    for (const auto& room : map.rooms)
        if (room->type && std::find(kinds.begin(), kinds.end(), room->type) == kinds.end())
            kinds.push_back(room->type);
    // Letters are handed out in this order, so sorting by id, not by pointer, keeps them the same
    // from run to run.
    std::sort(kinds.begin(), kinds.end(), [](const RoomType* a, const RoomType* b) { return a->id < b->id; });

    std::map<const RoomType*, char> letters;
    std::set<char> used;
    for (const RoomType* kind : kinds) {
        // Case separates secret from ordinary kinds, so a secret 's' and an ordinary 'S' do not
        // compete for the same letter.
        auto shaped = [&](char c) {
            return kind->isSecretRoom ? static_cast<char>(std::tolower(c))
                                      : static_cast<char>(std::toupper(c));
        };
        // Stays '?' when all letters of the needed case are taken; several kinds can then share
        // it.
        char chosen = '?';
        // The name's own letters are tried first, then the alphabet. Two ordinary kinds named Shop
        // and Shrine, in id order, get S and H.
        std::string candidates = kind->typeName + "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        for (char c : candidates) {
            if (!std::isalpha(static_cast<unsigned char>(c))) continue;
            const char letter = shaped(c);
            if (!used.count(letter)) {
                chosen = letter;
                break;
            }
        }
        used.insert(chosen);
        letters[kind] = chosen;
    }
    return letters;
}

}  // namespace

std::string LevelMapText(const LevelMap& map) {
    const std::map<const RoomType*, char> letters = KindLetters(map);
    std::string text;
    // Rows run from the highest y down because text is written top first and +y is north.
    for (int y = map.LevelY - 1; y >= 0; --y) {
        for (int x = 0; x < map.LevelX; ++x) {
            const Room* room = map.GetRoom({x, y});
            // The at call relies on KindLetters having covered the kind of every room the grid can
            // return.
            text += !room ? '.' : (room->type ? letters.at(room->type) : '#');
        }
        text += '\n';
    }
    // The map is ordered by pointer, so its entries are copied out and sorted by id to give the
    // legend a stable order.
    std::vector<std::pair<const RoomType*, char>> legend(letters.begin(), letters.end());
    std::sort(legend.begin(), legend.end(), [](auto& a, auto& b) { return a.first->id < b.first->id; });
    text += "# ordinary room\n";
    for (auto& [kind, letter] : legend)
        text +=
            std::string(1, letter) + " " + kind->typeName + (kind->isSecretRoom ? " (secret)" : "") + "\n";
    return text;
}

}  // namespace game
