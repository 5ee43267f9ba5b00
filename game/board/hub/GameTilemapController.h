// The marks on the board: markers on cells that cannot hold a secret room (a missed dig, an explosion, the
// blocked exits of a found secret room) and the player's flags of two kinds. It also owns the board's
// background tilemap and extra named tilemaps. Marks are cleared when a level ends; the boss rush takes a
// snapshot per board and restores it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/Tilemap.h"
#include "game/board/views/GameMap_Flag.h"

namespace engine {
class Grid;
}

namespace game {

class MainGameLevelMapController;

class GameTilemapController : public engine::Component {
public:
    // One flag of a snapshot: its cell, its kind and the template it was made from. A snapshot holds no
    // scene object, so it restores exactly after the board's flag objects are gone.
    struct SavedFlag {
        engine::Vec2Int cell;
        GameMap_Flag::FlagType type = GameMap_Flag::FlagType::Flag_1;
        const engine::Template* source = nullptr;
    };
    struct SaveData {
        std::vector<engine::Vec2Int> markedPos;
        std::vector<SavedFlag> flags;
        bool hasMarkers = false;
    };

    // Flags cycle through two kinds.
    static inline bool UseMultipleFlagTypes = true;

    engine::Ref<game::MainGameLevelMapController> mainGameLevelMapController;  // taken when it starts
    engine::Ref<engine::Tilemap> beckgroundTilemap;
    engine::Ref<engine::Tilemap> checkedMarkerTilemap;
    engine::AssetRef<engine::Tile> markerTile;
    std::vector<engine::Ref<engine::Tilemap>> tilemaps;  // extra tilemaps added at run time
    engine::Ref<engine::Grid> grid;                      // parent of added tilemaps; found when not set
    std::vector<engine::Vec2Int> markedPos;              // marked since the last clear, in order, each once
    engine::TemplateRef flag_prefab;                     // the first kind
    engine::TemplateRef flag_2_prefab;                   // the second kind

    void Read(engine::FieldReader& r) override;

    // --- markers ---
    void SetMarker(engine::Vec2Int pos);
    bool IsMarked(engine::Vec2Int pos) const;
    void RemoveMarker(engine::Vec2Int pos);
    void ClearMarkers();

    // --- flags ---
    // On the board, and no flag there yet or one that can still advance to the second kind.
    bool CanPlaceFlag(engine::Vec2Int tilePos) const;
    // The next flag on the cell: a first-kind flag becomes a second-kind one, anything else a first-kind one.
    // Whatever stood on the cell is removed first.
    void AddFlag(engine::Vec2Int tilePos);
    // A flag of the given kind from the given template (a snapshot's restore).
    void AddFlag(engine::Vec2Int tilePos, GameMap_Flag::FlagType type, const engine::Template* source);
    // The mark-down mode: a flag from any template, replacing what stands on the cell.
    void SetFlag(engine::Vec2Int tilePos, const engine::Template* flag);
    void RemoveFlag(engine::Vec2Int tilePos);
    bool TryGetFlag(engine::Vec2Int pos, GameMap_Flag*& flag) const;
    void DeleteFlags();

    // --- extra tilemaps ---
    engine::Tilemap* AddTilemap(const engine::Template& tilemap, const std::string& name);
    engine::Tilemap* GetTilemap(const std::string& name) const;
    void ShowTilemap(const std::string& name);
    void HideTilemap(const std::string& name);

    // --- level end and snapshots ---
    // Every marker, flag and added tilemap goes (at the end of every level).
    void ClearAll();
    void Save(SaveData& data) const;
    bool Load(const SaveData& data);

protected:
    void Start() override;

    struct PlacedFlag {
        engine::Ref<GameMap_Flag> flag;
        const engine::Template* source = nullptr;
    };
    std::map<engine::Vec2Int, PlacedFlag> flags;  // the flag on each flagged cell

private:
    // Creates a flag from a template at the cell's centre, as a child of this controller.
    void CreateFlag(engine::Vec2Int tilePos, const engine::Template* source);
    bool IsOnBoard(engine::Vec2Int pos) const;
};

}  // namespace game
