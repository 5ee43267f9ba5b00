// What every secret-room tip does: highlights, markers and their routine.
#include "game/board/tips/SceretRoomTipBase.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/board/views/NumberFlag.h"
#include "game/board/views/Room_GM.h"
#include "game/map/LevelMap.h"
#include "game/map/RoomType.h"

namespace game {

// Gives the tips their shared life cycle: the end of a drawing triggers OnSetUp, Activate
// highlights rooms and starts the tip's own display, and Deactivate undoes both. Highlights and
// markers are kept in separate lists, so each can be removed without the other. SetUp must run
// first, since the map and the renderer are reached through the hub it stores.
void SceretRoomTipBase::Read(engine::FieldReader& r) {
    r.Field("roomType", roomType);
    r.Field("TipTile", TipTile);
    r.Field("HighlightTile", HighlightTile);
    r.Field("typesToHighlight", typesToHighlight);
}

void SceretRoomTipBase::SetUp(MainGameLevelMapController& hub) {
    main = &hub;
    if (LevelMapRenderer* renderer = hub.LevelMapRenderer.Get())
        renderer->onRenderEnded.Add(*this, [this] { OnSetUp(); });
}

void SceretRoomTipBase::Activate() {
    // Activating a tip that is already shown hides it first, so highlights and markers are not
    // doubled.
    if (active_) Deactivate();
    active_ = true;
    HighlightAllRooms();
    OnActivate();
}

void SceretRoomTipBase::Deactivate() {
    active_ = false;
    AllRemoveHighlight();
    OnDeactivate();
}

LevelMap* SceretRoomTipBase::Map() const {
    return main ? main->LevelMap.get() : nullptr;
}

LevelMapRenderer* SceretRoomTipBase::Renderer() const {
    return main ? main->LevelMapRenderer.Get() : nullptr;
}

void SceretRoomTipBase::HighlightAllRooms() {
    LevelMap* map = Map();
    LevelMapRenderer* renderer = Renderer();
    GameMapRoomUnlockController* unlock = main ? main->GameMapRoomUnlockController.Get() : nullptr;
    if (!map || !renderer || !unlock || !HighlightTile) return;
    for (const auto& room : map->rooms)
        for (const auto& kind : typesToHighlight) {
            Room_GM* view = nullptr;
            // The view itself is not used; the lookup only makes sure that the room has been
            // drawn. A kind listed twice in `typesToHighlight` would highlight its rooms twice.
            if (!unlock->IsUnlocked(*room) || room->type != kind.Get() ||
                !renderer->TryGetRoom_GM(room->position, view))
                continue;
            if (engine::GameObject* h = renderer->CreateObject(*HighlightTile, room->position))
                highlights.push_back(h);
        }
}

void SceretRoomTipBase::AllRemoveHighlight() {
    for (const auto& h : highlights)
        if (h) world().Destroy(h.Get());
    highlights.clear();
}

void SceretRoomTipBase::CreateTile(engine::Vec2Int cell) {
    if (TipTile) CreateTileAndReturn(cell, *TipTile);
}

engine::GameObject* SceretRoomTipBase::CreateTileAndReturn(engine::Vec2Int cell,
                                                           const engine::Template& tile) {
    LevelMapRenderer* renderer = Renderer();
    engine::GameObject* created = renderer ? renderer->CreateObject(tile, cell) : nullptr;
    // Markers must be recorded here, because ClearAll destroys only what this list holds.
    if (created) TipHolders.push_back({created, cell});
    return created;
}

void SceretRoomTipBase::ClearAll() {
    for (const auto& holder : TipHolders)
        if (holder.tile) world().Destroy(holder.tile.Get());
    TipHolders.clear();
}

void SceretRoomTipBase::StartTipRoutine(engine::Routine routine) {
    // A tip has one routine at a time; an old one left running would go on adding markers.
    routine_.Stop();
    routine_ = StartCoroutine(std::move(routine));
}

// The list and the marker are taken by value because the routine outlives the call, and a later
// set-up may replace the tip's own list while it waits.
engine::Routine SceretRoomTipBase::ShowScores(TipScores list, engine::TemplateRef numberMarker, float delay,
                                              int maxNumber, bool useReverseValues) {
    for (const auto& entry : list) {
        // A score of 2.6 shows the number 3, while 0.3 rounds to 0 and gets the plain tile, as do
        // negative scores.
        const int n = engine::RoundToInt(entry.score);
        if (n <= 0 || !numberMarker) {
            CreateTile(entry.cell);
        } else if (engine::GameObject* marker = CreateTileAndReturn(entry.cell, *numberMarker)) {
            if (auto* number = marker->GetComponent<NumberFlag>())
                number->SetNumber(n, true, maxNumber, useReverseValues);
        }
        co_await engine::WaitForSeconds{delay};
    }
}

}  // namespace game
