// The common tip.
#include "game/board/tips/CommonRoomTip.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/map/LevelMap.h"
#include "game/map/RoomType.h"

namespace game {

void CommonRoomTip::Read(engine::FieldReader& r) {
    SceretRoomTipBase::Read(r);
    r.Field("tileAppearDealy", tileAppearDealy);
    r.Field("useBlocking", useBlocking);
    r.Field("flag_prefab", flag_prefab);
}

void CommonRoomTip::OnSetUp() {
    LevelMap* map = Map();
    if (!map) return;
    SortRoomsByDistance(*map);
    GetDistances(*map);
}

void CommonRoomTip::OnActivate() {
    // Four doors at a cell is the best a cell can score: green; one door is red.
    StartTipRoutine(ShowScores(list, flag_prefab, tileAppearDealy, 4, false));
}

void CommonRoomTip::OnDeactivate() {
    StopTipRoutine();
    ClearAll();
}

ENGINE_COMPONENT(CommonRoomTip);

}  // namespace game
