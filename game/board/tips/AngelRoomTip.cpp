// The boundary tip.
#include "game/board/tips/AngelRoomTip.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/map/LevelMap.h"
#include "game/map/RoomType.h"

namespace game {

// Records the anchors at set-up and, while the tip is shown, runs a routine that turns the
// frontier into the next ring and marks it, until a ring comes out empty. Set-up must come first,
// because the routine starts from the recorded anchors.
void AngelRoomTip::Read(engine::FieldReader& r) {
    SceretRoomTipBase::Read(r);
    r.Field("bossRoomType", bossRoomType);
    r.Field("libraryType", libraryType);
    r.Field("AppearTime", AppearTime);
}

void AngelRoomTip::OnSetUp() {
    angelPos.clear();
    bossPos.clear();
    // Hiding comes before the map check, so a flood over the old anchors ends even when there is
    // no map.
    OnDeactivate();
    const LevelMap* map = Map();
    if (!map) return;
    for (const auto& room : map->rooms) {
        if (bossRoomType && room->type == bossRoomType.Get()) bossPos.push_back(room->position);
        if (libraryType && room->type == libraryType.Get()) angelPos.push_back(room->position);
    }
}

void AngelRoomTip::OnActivate() {
    StartTipRoutine(MainCo());
}

void AngelRoomTip::OnDeactivate() {
    ClearAll();
    allPos.clear();
    lastPos.clear();
    StopTipRoutine();
}

engine::Routine AngelRoomTip::MainCo() {
    lastPos = angelPos;
    lastPos.insert(lastPos.end(), bossPos.begin(), bossPos.end());
    // Anchors count as reached from the start; `allPos` is empty here because OnDeactivate cleared
    // it.
    allPos.insert(lastPos.begin(), lastPos.end());
    for (;;) {
        lastPos = BoundaryTipStep(lastPos, allPos, bossPos, angelPos);
        for (engine::Vec2Int cell : lastPos) CreateTile(cell);
        co_await engine::WaitForSeconds{AppearTime};
        if (lastPos.empty()) break;
    }
}

ENGINE_COMPONENT(AngelRoomTip);

}  // namespace game
