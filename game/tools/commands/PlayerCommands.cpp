// The developer commands on the player.
#include "game/tools/commands/PlayerCommands.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/run/items/Item.h"
#include "game/run/items/ItemHolder_SO.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerGoldController.h"
#include "game/run/player/PlayerHPController.h"
#include "game/run/player/PlayerItemsController.h"

namespace game {

// Applies the developer commands that change the player's items, gold and hearts. Each DoAction
// reaches the controller it needs through args.player and does nothing when the player or that
// controller is missing. The values they work with, such as the item list and the gold amount, are
// loaded by Read, which also feeds the labels of the list window.
void Command_AddItems::Read(engine::FieldReader& r) {
    DebugCommand::Read(r);
    r.Field("itemsToAdd", itemsToAdd);
    r.Field("useCustomName", useCustomName);
    r.Field("CustomName", CustomName);
}

std::string Command_AddItems::GetCommandString() const {
    if (useCustomName) return CustomName;
    std::string names;
    for (const engine::TemplateRef& item : itemsToAdd) {
        const Item* data = ItemHolder_SO::ItemOf(item.Get());
        // The separator goes in front of a name only once there is text before it, so items named
        // A and B give "Add Items:A + B". An entry without item data shows as "?".
        names += (names.empty() ? "" : " + ") + (data ? data->Name : std::string("?"));
    }
    return "Add Items:" + names;
}

void Command_AddItems::DoAction(GameArgs& args) {
    PlayerItemsController* inventory = args.player ? args.player->itemsController.Get() : nullptr;
    if (!inventory) return;
    // One set of event arguments serves all the items added by this press.
    Item::ItemExternalEventArgs external{args.player, args.main, {0, 0}};
    // Each copy belongs to the inventory's object, so it ends with the run like every other item.
    for (const engine::TemplateRef& item : itemsToAdd)
        if (item.Get())
            if (Item* copy = world().Instantiate<Item>(*item.Get(), &inventory->gameObject()))
                inventory->AddItem(copy, external);
}

void Command_ChargeItems::DoAction(GameArgs& args) {
    PlayerItemsController* inventory = args.player ? args.player->itemsController.Get() : nullptr;
    if (!inventory) return;
    // The loop walks a copy of the list, so a charge that changes ActiveItems cannot invalidate
    // the iteration.
    const std::vector<engine::Ref<Item>> active = inventory->ActiveItems;
    for (const engine::Ref<Item>& item : active)
        if (item) inventory->TryChargeItem(item.Get(), 1);
}

void Command_GiveGold::Read(engine::FieldReader& r) {
    DebugCommand::Read(r);
    r.Field("GoldToAdd", GoldToAdd);
}

// The pointer is declared in the condition, so a missing player and a missing gold controller both
// end here without effect.
void Command_GiveGold::DoAction(GameArgs& args) {
    if (PlayerGoldController* gold = args.player ? args.player->goldController.Get() : nullptr)
        gold->AddGold(GoldToAdd);
}

void Command_HealToFull::DoAction(GameArgs& args) {
    if (PlayerHPController* hearts = args.player ? args.player->playerHPController.Get() : nullptr)
        hearts->HealToFullRedHP();
}

ENGINE_COMPONENT(Command_AddItems);
ENGINE_COMPONENT(Command_ChargeItems);
ENGINE_COMPONENT(Command_GiveGold);
ENGINE_COMPONENT(Command_HealToFull);

}  // namespace game
