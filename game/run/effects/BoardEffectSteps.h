// Steps the board effects share: uncovering one covered secret room, marking empty cells next to the doors of
// the rooms found, and blasts at random places of the board. Choices use the engine's global generator; the
// cell inside a room that a random blast hits comes from the level-generation stream.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace game {

struct EffectParts;
class Room;

// The secret rooms of the board whose anchor cell is still covered, in the order of the map's rooms.
std::vector<Room*> LockedSecretRooms(const EffectParts& board);
// Uncovers one of them at random with a fake explosion at its anchor (drawn at once, roomUnlocked raised, the
// combo kept); false when none is left.
bool RevealOneSecretRoom(const EffectParts& board);
// Marks as dug up to `count` random cells that lie on the board, hold no room and sit in front of a door of a
// room that is not secret (a cell behind one of that room's own walls is left out); `positions` is the
// scratch list of candidates. The number marked (0, and the error "MAP was null", without a map).
int MarkCellsNextToExits(const EffectParts& board, int count, std::vector<engine::Vec2Int>& positions);
// Between `min` and `max` real explosions of range 1, each at a random cell of a random room; the number set
// off (0 without a map or rooms).
int RandomBlasts(const EffectParts& board, int min, int max);

}  // namespace game
