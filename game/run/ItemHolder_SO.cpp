// The item catalogue's lookup and its content check.
#include "game/run/ItemHolder_SO.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/run/Item.h"

namespace game {

namespace {
// Reads the Item component off a template's prototype, without instantiating it, both to look
// templates up by Name and to report those that have no Item. An unset reference or a missing
// prototype gives null.
const Item* ItemOf(const engine::TemplateRef& t) {
    engine::GameObject* prototype = t ? t->Prototype() : nullptr;
    return prototype ? prototype->GetComponent<Item>() : nullptr;
}
}  // namespace

const engine::Template* ItemHolder_SO::GetItem(const std::string& name) const {
    // With duplicate names the first entry wins.
    for (const engine::TemplateRef& t : items)
        if (const Item* item = ItemOf(t); item && item->Name == name) return t.Get();
    return nullptr;
}

void ItemHolder_SO::Validate(engine::ContentProblems& problems) const {
    // Unset entries are passed over; a faulty third entry is reported as items[2].
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] && !ItemOf(items[i]))
            Problem(problems, "items[" + std::to_string(i) + "]",
                    "the template " + items[i]->id + " has no Item");
}

ENGINE_ASSET(ItemHolder_SO);

}  // namespace game
