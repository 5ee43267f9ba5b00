// The distance tip.
#include "game/board/tips/HermitRoomTip.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/map/LevelMap.h"
#include "game/map/RoomType.h"

namespace game {

// Scores the map once at set-up and replays the stored list as timed markers on activation. With
// `useHermitLoop` off the scores are still computed, but no marker appears.
void HermitRoomTip::Read(engine::FieldReader& r) {
    SceretRoomTipBase::Read(r);
    r.Field("useReverseValues", useReverseValues);
    r.Field("tileAppearDealy", tileAppearDealy);
    r.Field("useHermitLoop", useHermitLoop);
    r.Field("flag_prefab", flag_prefab);
}

void HermitRoomTip::OnSetUp() {
    LevelMap* map = Map();
    if (!map) return;
    // Sorting changes the map's own room order and comes first, so scoring reads the rooms by
    // distance.
    SortRoomsByDistance(*map);
    GetDistances(*map);
}

void HermitRoomTip::GetDistances(const LevelMap& map) {
    DistanceTipResult result = DistanceTipScores(map);
    list = std::move(result.list);
    max = result.max;
}

void HermitRoomTip::OnActivate() {
    if (useHermitLoop) StartTipRoutine(ShowScores(list, flag_prefab, tileAppearDealy, max, useReverseValues));
}

void HermitRoomTip::OnDeactivate() {
    StopTipRoutine();
    ClearAll();
}

ENGINE_COMPONENT(HermitRoomTip);

}  // namespace game
