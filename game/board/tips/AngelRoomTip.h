// The boundary tip: floods, one ring a step outward from the anchors, the borders of every rectangle spanned
// by a boss room and a landmark room (`libraryType`), where rooms of its kind stand.
#pragma once

#include <set>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "game/board/tips/SceretRoomTipBase.h"

namespace game {

class AngelRoomTip : public SceretRoomTipBase {
public:
    engine::AssetRef<RoomType> bossRoomType;
    engine::AssetRef<RoomType> libraryType;  // the landmark kind
    float AppearTime = 0.1f;                 // seconds between two rings
    std::vector<engine::Vec2Int> angelPos;   // anchors of the landmark rooms
    std::vector<engine::Vec2Int> bossPos;    // anchors of the boss rooms
    std::set<engine::Vec2Int> allPos;        // cells already reached
    std::vector<engine::Vec2Int> lastPos;    // the current frontier

    void Read(engine::FieldReader& r) override;
    // Hides the tip and records the anchors of the map's boss and landmark rooms, in map order.
    void OnSetUp() override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine MainCo();
};

}  // namespace game
