// The menu's item display and its animated parts.
#include "game/presentation/menu/background/MenuItemsDisplay.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/sound/PlaySound.h"
#include "game/run/items/Item.h"
#include "game/run/items/ItemHolder_SO.h"
#include "game/meta/achievements/UnlockControllerData_SO.h"

namespace game {

// Shows those menu items that the player has available. An item hides its own object in Awake, and
// the controller's Start then calls Activate on its listed items, which switches on the ones that
// pass IsUnlocked. Hiding belongs in Awake so that it does not undo what Start switches on.
void MainMenu_ClickableItem::Read(engine::FieldReader& r) {
    r.Field("item", item);
    r.Field("UnlockControllerData_SO", UnlockControllerData_SO);
    r.Field("curentPool", curentPool);
}

void MainMenu_ClickableItem::Awake() {
    gameObject().SetActive(false);
}

bool MainMenu_ClickableItem::IsUnlocked() const {
    const Item* own = ItemHolder_SO::ItemOf(item.Get());
    if (!own) return false;
    // Either source is enough: the pool is asked first, then the unlock data by the item's name. A
    // source that is not set counts as a no.
    if (curentPool && curentPool->HasItem(*own)) return true;
    return UnlockControllerData_SO && UnlockControllerData_SO->IsItemUnlocked(own->Name);
}

bool MainMenu_ClickableItem::Activate() {
    // A locked item is left hidden, and the result tells the caller so.
    if (!IsUnlocked()) return false;
    gameObject().SetActive(true);
    return true;
}

void MainMenuAnimationsController::Read(engine::FieldReader& r) {
    r.Field("items", items);
    r.Field("items_delay", items_delay);
    r.Field("start_delay", start_delay);
    r.Field("playSound", playSound);
}

void MainMenuAnimationsController::Start() {
    for (const auto& entry : items)
        if (entry) entry->Activate();
}

ENGINE_COMPONENT(MainMenu_ClickableItem);
ENGINE_COMPONENT(MainMenuAnimationsController);

}  // namespace game
