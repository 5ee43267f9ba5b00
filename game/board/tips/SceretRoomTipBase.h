// The base of the secret-room tips. A tip serves one secret kind: while the player holds or toggles that
// kind's counter, the tip highlights the uncovered rooms of related kinds and puts markers on the board, one
// after another, that narrow down where rooms of the kind can lie. Tips recompute after every drawing of a
// level. Showing a tip that is shown already starts it over; hiding it stops its routine and removes every
// marker and highlight.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/board/tips/SecretRoomTipScores.h"

namespace game {

class LevelMap;
class LevelMapRenderer;
class MainGameLevelMapController;
class RoomType;

class SceretRoomTipBase : public engine::Component {
public:
    class TipTIleHolder {
    public:
        engine::Ref<engine::GameObject> tile;  // the marker created
        engine::Vec2Int pos;                   // its cell
    };

    engine::AssetRef<RoomType> roomType;  // the kind this tip serves
    engine::Ref<MainGameLevelMapController> main;
    engine::TemplateRef TipTile;        // the plain marker
    engine::TemplateRef HighlightTile;  // drawn over a related room
    std::vector<engine::AssetRef<RoomType>> typesToHighlight;
    std::vector<TipTIleHolder> TipHolders;  // every marker the tip created
    std::vector<engine::Ref<engine::GameObject>> highlights;

    void Read(engine::FieldReader& r) override;

    // Keeps the hub and recomputes after every drawing of a level.
    void SetUp(MainGameLevelMapController& hub);
    void Activate();
    void Deactivate();
    bool IsActive() const { return active_; }

    // Highlights the uncovered rooms of the related kinds that have a view.
    void HighlightAllRooms();
    void AllRemoveHighlight();
    void CreateTile(engine::Vec2Int cell);
    engine::GameObject* CreateTileAndReturn(engine::Vec2Int cell, const engine::Template& tile);
    // Destroys every marker that still exists.
    void ClearAll();

    // Recomputes from the map just drawn.
    virtual void OnSetUp() = 0;

protected:
    virtual void OnActivate() = 0;
    virtual void OnDeactivate() = 0;

    LevelMap* Map() const;
    LevelMapRenderer* Renderer() const;
    // The markers of a scored list, best first and `delay` apart: a plain marker where the rounded score is
    // 0 or less, else a number marker graded against maxNumber.
    engine::Routine ShowScores(TipScores list, engine::TemplateRef numberMarker, float delay, int maxNumber,
                               bool useReverseValues);
    // Starts the tip's routine (one at a time) and stops it.
    void StartTipRoutine(engine::Routine routine);
    void StopTipRoutine() { routine_.Stop(); }

private:
    bool active_ = false;
    engine::RoutineHandle routine_;
};

}  // namespace game
