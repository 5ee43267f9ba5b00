// The item catalogue: every item template of the game, looked up by the item's Name (continuing a saved run
// restores the inventory from it).
//
// Minimal for now: the list and the lookup. The item pools' owner completes it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Template.h"

namespace game {

class ItemHolder_SO : public engine::DataAsset {
public:
    std::vector<engine::TemplateRef> items;

    void Read(engine::FieldReader& r) override { r.Required("items", items); }
    void Validate(engine::ContentProblems& problems) const override;
    // The template whose Item has that Name, or null.
    const engine::Template* GetItem(const std::string& name) const;
};

}  // namespace game
