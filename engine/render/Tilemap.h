// Tile and Tilemap: a layer of tiles set per cell of the Grid on the tilemap's object or a parent. A tile is
// a data asset (a sprite and a colour); each cell may carry its own colour on top.
//   {"type": "Tile", "id": "tiles/Floor", "sprite": "sprites/tiles/Floor"}
//   {"type": "Tilemap", "sortingOrder": -1, "tiles": [{"cell": [0, 0], "tile": "tiles/Floor"}]}
#pragma once

#include <map>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/graphics/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

class Grid;

class Tile : public DataAsset {
public:
    AssetRef<Sprite> sprite;
    Color color;
    void Read(FieldReader& r) override;
};

class Tilemap : public WorldRenderer {
public:
    Color color;  // tints every tile

    void Read(FieldReader& r) override;
    void CollectQuads(std::vector<WorldQuad>& out) const override;

    // A null tile clears the cell.
    void SetTile(Vec2Int cell, const Tile* tile);
    const Tile* GetTile(Vec2Int cell) const;
    bool HasTile(Vec2Int cell) const { return GetTile(cell) != nullptr; }
    void SetColor(Vec2Int cell, Color c);
    Color GetColor(Vec2Int cell) const;
    void ClearAllTiles() { cells_.clear(); }
    size_t tileCount() const { return cells_.size(); }
    std::vector<Vec2Int> Cells() const;  // every cell with a tile, row by row from the bottom

    // The grid the tiles lie on (own object first, then the parents), or null.
    Grid* grid() const;
    Vec2Int WorldToCell(Vec3 world) const;
    Vec3 GetCellCenterWorld(Vec2Int cell) const;

private:
    struct Entry {
        const Tile* tile = nullptr;
        Color color;
    };
    struct TileEntry {  // as read from content
        Vec2Int cell;
        AssetRef<Tile> tile;
        void Read(FieldReader& r);
    };
    // Row by row from the bottom, then left to right: the order tiles are drawn in, so that overlapping
    // tiles always stack the same way.
    struct RowOrder {
        bool operator()(Vec2Int a, Vec2Int b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
    };
    std::map<Vec2Int, Entry, RowOrder> cells_;
    std::vector<TileEntry> initial_;

protected:
    void Awake() override;
};

}  // namespace engine
