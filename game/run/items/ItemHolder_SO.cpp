// The item catalogue's lookup and its content check.
#include "game/run/items/ItemHolder_SO.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/run/items/Item.h"

namespace game {

// Resolves item names to templates through the Item component on each template's prototype. ItemOf
// is the shared step and gives null for a null template, a missing prototype or a prototype
// without an Item, so the name search and the content check need no null tests of their own before
// calling it.
const Item* ItemHolder_SO::ItemOf(const engine::Template* item) {
    engine::GameObject* prototype = item ? item->Prototype() : nullptr;
    return prototype ? prototype->GetComponent<Item>() : nullptr;
}

bool ItemHolder_SO::HasItem(const Item& item) const {
    return GetItem(item.Name) != nullptr;
}

const engine::Template* ItemHolder_SO::GetItem(const std::string& name) const {
    for (const engine::TemplateRef& t : items)
        if (const Item* item = ItemOf(t.Get()); item && item->Name == name) return t.Get();
    return nullptr;
}

void ItemHolder_SO::Validate(engine::ContentProblems& problems) const {
    // An empty entry is passed over without a problem; one that names a template without an Item
    // is reported by its index.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] && !ItemOf(items[i].Get()))
            Problem(problems, "items[" + std::to_string(i) + "]",
                    "the template " + items[i]->id + " has no Item");
}

ENGINE_ASSET(ItemHolder_SO);

}  // namespace game
