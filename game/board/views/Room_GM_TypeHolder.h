// A room view placed by hand in a scene (tutorial boards, the menu's floating boards): it names its room's
// kind, shape, the direction of the room it grew from and its distance, and shows the kind's colour and icon.
#pragma once

#include "engine/core/Assets.h"
#include "game/board/views/Room_GM.h"

namespace game {

class RoomType;
class Room_Figure;

class Room_GM_TypeHolder : public Room_GM {
public:
    engine::AssetRef<game::RoomType> RoomType;
    engine::AssetRef<game::Room_Figure> Room_Figure;
    engine::Vec2Int parentDirection;  // (0,0) marks the start room
    int distance = 0;

    void Read(engine::FieldReader& r) override;

protected:
    // In place of the random base: the kind's colour (when it overrides the level's) and icon.
    void Awake() override;
};

}  // namespace game
