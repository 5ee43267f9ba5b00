// The pooling rules: asking an item's rules, and the second-active-item rule.
#include "game/run/pools/ItemPoolingRule.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/run/items/Item.h"
#include "game/run/items/ItemHolder_SO.h"
#include "game/run/player/PlayerItemsController.h"
#include "game/run/pools/NeedActiveItem_Rule.h"

namespace game {

// Decides whether a template may be drawn by asking the rule components on its prototype object. A
// template with no prototype or no rules is allowed. NeedActiveItem_Rule is one such rule and
// judges by the inventory in the args, refusing when there is none.
bool ItemPoolingRule::AllAllow(const engine::Template& item, const PoolRulesArgs& args) {
    engine::GameObject* prototype = item.Prototype();
    if (!prototype) return true;
    for (const ItemPoolingRule* rule : prototype->GetComponents<ItemPoolingRule>())
        if (!rule->CanPool(args)) return false;
    return true;
}

void NeedActiveItem_Rule::Read(engine::FieldReader& r) {
    r.Required("pickaxe", pickaxe);
}

bool NeedActiveItem_Rule::CanPool(const PoolRulesArgs& args) const {
    const PlayerItemsController* inventory = args.PlayerItemsController;
    if (!inventory) return false;
    const Item* pick = ItemHolder_SO::ItemOf(pickaxe.Get());
    // Names are compared because held items are copies of their templates. Holding just the
    // pickaxe refuses; one more active item allows. If the pickaxe's item cannot be found, any
    // active item will do.
    for (const auto& item : inventory->ActiveItems)
        if (item && (!pick || item->Name != pick->Name)) return true;
    engine::Log::Info("Item Denied:" + gameObject().name);
    return false;
}

ENGINE_COMPONENT(NeedActiveItem_Rule);

}  // namespace game
