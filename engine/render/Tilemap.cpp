// Tile layers on a grid.
#include "engine/render/Tilemap.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Grid.h"

namespace engine {

// Keeps tiles in a map ordered by cell and draws them at the centres given by the Grid found on
// the object or its parents. Read only stores the tiles named in content; Awake places them
// through SetTile, the same path game code uses. The grid is looked up on each call, not cached.
void Tile::Read(FieldReader& r) {
    r.Required("sprite", sprite);
    r.Field("color", color);
}

void Tilemap::TileEntry::Read(FieldReader& r) {
    r.Required("cell", cell);
    r.Required("tile", tile);
}

void Tilemap::Read(FieldReader& r) {
    r.Field("color", color);
    r.Field("tiles", initial_);
    ReadSorting(r);
}

// If a cell is listed twice, the later entry wins.
void Tilemap::Awake() {
    // Tiles named in content are set once the references are resolved.
    for (const TileEntry& e : initial_) SetTile(e.cell, e.tile.Get());
    initial_.clear();
}

// Setting a tile resets the cell's own colour to white, so SetColor must come after it. The map
// keeps a bare pointer, so the tile must outlive its cell.
void Tilemap::SetTile(Vec2Int cell, const Tile* tile) {
    if (!tile) {
        cells_.erase(cell);
        return;
    }
    cells_[cell] = Entry{tile, Color::White()};
}

const Tile* Tilemap::GetTile(Vec2Int cell) const {
    auto it = cells_.find(cell);
    return it == cells_.end() ? nullptr : it->second.tile;
}

// Does nothing on an empty cell; a colour is not remembered for a tile set later.
void Tilemap::SetColor(Vec2Int cell, Color c) {
    auto it = cells_.find(cell);
    if (it != cells_.end()) it->second.color = c;
}

Color Tilemap::GetColor(Vec2Int cell) const {
    auto it = cells_.find(cell);
    return it == cells_.end() ? Color::White() : it->second.color;
}

std::vector<Vec2Int> Tilemap::Cells() const {
    std::vector<Vec2Int> out;
    out.reserve(cells_.size());
    for (auto& [cell, e] : cells_) out.push_back(cell);
    return out;
}

Grid* Tilemap::grid() const {
    return GetComponentInParent<Grid>();
}

Vec2Int Tilemap::WorldToCell(Vec3 world) const {
    const Grid* g = grid();
    return g ? g->WorldToCell(world) : Vec2Int::None();
}

// Without a grid this gives the zero vector, which can also be a real centre.
Vec3 Tilemap::GetCellCenterWorld(Vec2Int cell) const {
    const Grid* g = grid();
    return g ? g->GetCellCenterWorld(cell) : Vec3{};
}

void Tilemap::CollectQuads(std::vector<WorldQuad>& out) const {
    const Grid* g = grid();
    if (!g || color.a <= 0) return;
    // Size and rotation come from the tilemap's own transform, while the grid sets only the
    // position.
    const Vec3 scale = transform().lossyScale();
    const float rotation = transform().rotation();
    for (const auto& [cell, e] : cells_) {
        if (!e.tile->sprite) continue;
        const Sprite* s = e.tile->sprite.Get();
        const Vec2 size{s->worldSize().x * scale.x, s->worldSize().y * scale.y};
        // The three colours multiply, so white in any of them leaves the others unchanged.
        out.push_back(
            MakeQuad(s, g->GetCellCenterWorld(cell), size, rotation, color * e.tile->color * e.color));
    }
}

ENGINE_ASSET(Tile);
ENGINE_COMPONENT(Tilemap);

}  // namespace engine
