// A list of item templates: the catalogue of every item (names resolve to templates everywhere: continuing a
// saved run restores the inventory and the pools from it), a challenge's starting pool list and the default
// pool list.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Template.h"

namespace game {

class Item;

class ItemHolder_SO : public engine::DataAsset {
public:
    std::vector<engine::TemplateRef> items;

    void Read(engine::FieldReader& r) override { r.Required("items", items); }
    void Validate(engine::ContentProblems& problems) const override;
    // The first template whose Item has that Name, or null.
    const engine::Template* GetItem(const std::string& name) const;
    // Whether a template with the item's Name is listed.
    bool HasItem(const Item& item) const;

    // The Item of a template (read from its prototype), or null.
    static const Item* ItemOf(const engine::Template* item);
};

}  // namespace game
