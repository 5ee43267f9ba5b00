// The catalogue of every item as the inventory sees it: a saved inventory comes back from it, by name.
// GameProgressionController implements it (its `all_items`); the inventory finds it in the scene, because
// the progression builds on the player.
#pragma once

#include "engine/core/World.h"

namespace game {

class ItemHolder_SO;

class IItemCatalogue {
public:
    virtual ~IItemCatalogue() = default;
    // The catalogue, or null.
    virtual const ItemHolder_SO* GetAllItems() const = 0;

    // The catalogue's holder in the world's scenes, or null.
    static const IItemCatalogue* Find(const engine::World& world) {
        return world.FindObjectOfType<IItemCatalogue>(true);
    }
};

}  // namespace game
