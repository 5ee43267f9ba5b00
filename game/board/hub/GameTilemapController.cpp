// Markers, flags, extra tilemaps and the board snapshots.
#include "game/board/hub/GameTilemapController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Grid.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/map/GridMap.h"
#include "game/map/LevelMap.h"

namespace game {

using engine::Vec2Int;
using FlagType = GameMap_Flag::FlagType;

// Keeps the marks on the board and can write them to a snapshot and rebuild them. A marker lives
// in two places, as a tile in checkedMarkerTilemap and as a cell in markedPos, and the methods
// here change both together. A flag is a scene object found by its cell in the flags map, stored
// with its template so that Load can make it again after the object is gone. Start connects the
// level's end to ClearAll and takes the main controller, without which no cell counts as on the
// board.
void GameTilemapController::Read(engine::FieldReader& r) {
    r.Field("beckgroundTilemap", beckgroundTilemap);
    r.Field("checkedMarkerTilemap", checkedMarkerTilemap);
    r.Field("markerTile", markerTile);
    r.Field("grid", grid);
    r.Field("flag_prefab", flag_prefab);
    r.Field("flag_2_prefab", flag_2_prefab);
}

void GameTilemapController::Start() {
    mainGameLevelMapController = MainGameLevelMapController::Instance;
    if (!grid) grid = world().FindObjectOfType<engine::Grid>(true);
    if (auto* main = mainGameLevelMapController.Get()) main->onLevelOver.Add(*this, [this] { ClearAll(); });
}

// --- markers ---

void GameTilemapController::SetMarker(Vec2Int pos) {
    // The list decides whether a cell is already marked, so a cell is recorded once even when
    // there is no tilemap to draw on, and a snapshot still contains it.
    if (std::find(markedPos.begin(), markedPos.end(), pos) != markedPos.end()) return;
    if (auto* tilemap = checkedMarkerTilemap.Get()) tilemap->SetTile(pos, markerTile.Get());
    markedPos.push_back(pos);
}

bool GameTilemapController::IsMarked(Vec2Int pos) const {
    const engine::Tilemap* tilemap = checkedMarkerTilemap.Get();
    // Asks the tilemap and not markedPos, so without a tilemap the answer is false even for a
    // recorded cell.
    return tilemap && tilemap->HasTile(pos);
}

void GameTilemapController::RemoveMarker(Vec2Int pos) {
    if (auto* tilemap = checkedMarkerTilemap.Get()) tilemap->SetTile(pos, nullptr);
    std::erase(markedPos, pos);
}

void GameTilemapController::ClearMarkers() {
    if (auto* tilemap = checkedMarkerTilemap.Get()) tilemap->ClearAllTiles();
    markedPos.clear();
    // Flags go together with the markers; ClearAll and Load rely on this and do not delete flags
    // themselves.
    DeleteFlags();
}

// --- flags ---

bool GameTilemapController::IsOnBoard(Vec2Int pos) const {
    const MainGameLevelMapController* main = mainGameLevelMapController.Get();
    return main && main->LevelMap && main->LevelMap->IsInRange(pos);
}

bool GameTilemapController::CanPlaceFlag(Vec2Int tilePos) const {
    if (!IsOnBoard(tilePos)) return false;
    GameMap_Flag* flag = nullptr;
    if (!TryGetFlag(tilePos, flag)) return true;
    // With both kinds in use, a cell holding Flag_1 accepts another flag and one holding Flag_2
    // refuses. With UseMultipleFlagTypes off, any standing flag refuses.
    return UseMultipleFlagTypes && flag->type != FlagType::Flag_2;
}

void GameTilemapController::AddFlag(Vec2Int tilePos) {
    GameMap_Flag* standing = nullptr;
    // Must be worked out before RemoveFlag, which takes away the flag whose type is read here. A
    // Flag_1 on (2,3) gives way to flag_2_prefab; a Flag_2 there, or an empty cell, gets
    // flag_prefab.
    const bool advances = UseMultipleFlagTypes && flag_2_prefab && TryGetFlag(tilePos, standing) &&
                          standing->type == FlagType::Flag_1;
    RemoveFlag(tilePos);  // never two flags on one cell
    CreateFlag(tilePos, advances ? flag_2_prefab.Get() : flag_prefab.Get());
}

void GameTilemapController::AddFlag(Vec2Int tilePos, FlagType type, const engine::Template* source) {
    // The type only helps to pick a template when source is null. It is not written to the new
    // flag, whose kind comes from its template.
    RemoveFlag(tilePos);
    if (!source) {
        // A kind without its template: the template of that kind among the controller's two.
        const bool first = !flag_2_prefab || type == FlagType::Flag_1;
        source = first ? flag_prefab.Get() : flag_2_prefab.Get();
    }
    CreateFlag(tilePos, source);
}

void GameTilemapController::SetFlag(Vec2Int tilePos, const engine::Template* flag) {
    // Tested before the removal, so a call for a cell off the board changes nothing. On the board
    // a null template just removes the standing flag.
    if (!IsOnBoard(tilePos)) return;
    RemoveFlag(tilePos);
    CreateFlag(tilePos, flag);
}

// Callers remove the old flag first: the map entry is overwritten at the end, and a flag still
// standing would stay in the scene with nothing here pointing to it.
void GameTilemapController::CreateFlag(Vec2Int tilePos, const engine::Template* source) {
    if (!source) return;
    engine::GameObject* object = world().Instantiate(*source, &gameObject());
    if (!object) return;
    auto* flag = object->GetComponent<GameMap_Flag>();
    if (!flag) {
        engine::Log::Error("Flag template " + source->id + " has no GameMap_Flag");
        // Without the component the object could not be tracked or removed later, so it goes at
        // once and the cell stays without an entry.
        world().Destroy(object);
        return;
    }
    const MainGameLevelMapController* main = mainGameLevelMapController.Get();
    if (main && main->grid) object->transform().SetPosition(main->grid->GetCellCenter(tilePos));
    object->transform().localRotation = 0;
    flags[tilePos] = PlacedFlag{flag, source};
}

void GameTilemapController::RemoveFlag(Vec2Int tilePos) {
    auto it = flags.find(tilePos);
    if (it == flags.end()) return;
    // The object may already be gone by other means; the entry is erased either way.
    if (GameMap_Flag* flag = it->second.flag.Get()) world().Destroy(&flag->gameObject());
    flags.erase(it);
}

bool GameTilemapController::TryGetFlag(Vec2Int pos, GameMap_Flag*& flag) const {
    auto it = flags.find(pos);
    // An entry whose object is gone counts as no flag, and the output is null whenever the result
    // is false.
    flag = it == flags.end() ? nullptr : it->second.flag.Get();
    return flag != nullptr;
}

void GameTilemapController::DeleteFlags() {
    for (auto& [cell, placed] : flags)
        if (GameMap_Flag* flag = placed.flag.Get()) world().Destroy(&flag->gameObject());
    flags.clear();
}

// --- extra tilemaps ---

engine::Tilemap* GameTilemapController::AddTilemap(const engine::Template& tilemap, const std::string& name) {
    engine::GameObject* parent = grid ? &grid->gameObject() : &gameObject();
    engine::GameObject* object = world().Instantiate(tilemap, parent);
    if (!object) return nullptr;
    // The name is the key GetTilemap searches by. Duplicates are not refused; the one added first
    // is then found.
    object->name = name;
    auto* added = object->GetComponent<engine::Tilemap>();
    if (!added) {
        engine::Log::Error("Tilemap template " + tilemap.id + " has no Tilemap");
        world().Destroy(object);
        return nullptr;
    }
    tilemaps.push_back(added);
    return added;
}

engine::Tilemap* GameTilemapController::GetTilemap(const std::string& name) const {
    for (const auto& t : tilemaps)
        if (t && t->gameObject().name == name) return t.Get();
    return nullptr;
}

void GameTilemapController::ShowTilemap(const std::string& name) {
    if (engine::Tilemap* t = GetTilemap(name)) t->gameObject().SetActive(true);
}

void GameTilemapController::HideTilemap(const std::string& name) {
    if (engine::Tilemap* t = GetTilemap(name)) t->gameObject().SetActive(false);
}

// --- level end and snapshots ---

void GameTilemapController::ClearAll() {
    ClearMarkers();
    // Only tilemaps from AddTilemap are in this list, so the background and marker tilemaps stay
    // in the scene.
    for (const auto& t : tilemaps)
        if (t) world().Destroy(&t->gameObject());
    tilemaps.clear();
}

void GameTilemapController::Save(SaveData& data) const {
    data.markedPos = markedPos;
    // Set even when there are no marks, so an empty board is a valid snapshot and restores as
    // empty.
    data.hasMarkers = true;
    data.flags.clear();
    for (const auto& [cell, placed] : flags)
        if (const GameMap_Flag* flag = placed.flag.Get())
            data.flags.push_back({cell, flag->type, placed.source});
}

bool GameTilemapController::Load(const SaveData& data) {
    // A snapshot that was never filled leaves the present marks untouched and returns false.
    if (!data.hasMarkers) return false;
    ClearMarkers();
    for (Vec2Int cell : data.markedPos) SetMarker(cell);
    // Passing the saved template brings back a flag placed by SetFlag with its own look, not that
    // of the two standard templates.
    for (const SavedFlag& saved : data.flags) AddFlag(saved.cell, saved.type, saved.source);
    return true;
}

ENGINE_COMPONENT(GameTilemapController);
ENGINE_COMPONENT(GameMap_Flag);

}  // namespace game
