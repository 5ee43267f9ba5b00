// One room on a level map.
#include "game/board/Room.h"

#include "game/board/RoomType.h"

namespace game {

bool Room::IsSecret() const {
    return type && type->isSecretRoom;
}

}  // namespace game
