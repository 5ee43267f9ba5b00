// One room on a level map.
#include "game/map/Room.h"

#include "game/map/RoomType.h"

namespace game {

bool Room::IsSecret() const {
    return type && type->isSecretRoom;
}

}  // namespace game
