// The active-item slots.
#include "game/presentation/hud/PlayerActiveItemsUIController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/input/GameLevelInputManager.h"
#include "game/input/InputManager_SO.h"
#include "game/input/InputReader.h"
#include "game/run/items/Item.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"

namespace game {

// Draws the active items as a rotation of the inventory list that starts at the selected item, so
// slot numbers here are offsets from the selection and not inventory indices. Start wires the
// buttons and the inventory's events, and those events lead back to UpdateUI, which redraws all
// slots from the inventory's current state. Clicks change only the inventory or raise an input
// action; they don't touch the slots directly. Inside the class the member PlayerItemsController
// hides the type of that name, hence the game:: prefix.
void PlayerActiveItemsUIController::Read(engine::FieldReader& r) {
    r.Field("items", items);
    r.Field("charges", charges);
    r.Field("swapButton", swapButton);
    r.Field("noCharge", noCharge);
    r.Field("fullCharge", fullCharge);
    r.Field("doubleCharge", doubleCharge);
    r.Field("chargeSprites", chargeSprites);
    r.Field("active", active);
    r.Field("altFireTip", altFireTip);
    r.Field("altButton", altButton);
}

void PlayerActiveItemsUIController::Start() {
    if (Player::instance) PlayerItemsController = Player::instance->itemsController;
    if (swapButton)
        swapButton->onClick.Add(*this, [] {
            if (MainGameLevelMapController* main = MainGameLevelMapController::Instance)
                main->SwitchActiveItem();
        });
    // The button is looked for on the image's parent, which is the slot itself; a slot without one
    // just can't be tapped. The slot number is captured by value because the loop variable is gone
    // when the click comes.
    for (size_t slot = 0; slot < items.size(); ++slot) {
        engine::GameObject* holder = items[slot] ? items[slot]->gameObject().parent() : nullptr;
        if (auto* button = holder ? holder->GetComponent<engine::Button>() : nullptr)
            button->onClick.Add(*this, [this, slot] { OnSlotClicked(static_cast<int>(slot)); });
    }
    // The fallback has to be settled before the subscription below, or a button found through the
    // tip would get no handler.
    if (!altButton && altFireTip && altFireTip->gameObject().parent())
        altButton = altFireTip->gameObject().parent()->GetComponent<engine::Button>();
    // The control is one more source of the level input's alternative action: it reaches whoever holds
    // input, as the mouse, the key and the gamepad do.
    if (altButton)
        altButton->onClick.Add(*this, [this] {
            if (InputManager_SO* routing = InputManager_SO::Shared(world()); routing && routing->InputReader)
                routing->InputReader->OnAleternativeAction();
        });
    if (game::PlayerItemsController* inventory = PlayerItemsController.Get()) {
        for (auto* event : {&inventory->ActiveItemSwitched, &inventory->ActiveItemUpdated,
                            &inventory->ItemAdded, &inventory->ItemRemoved})
            event->Add(*this, [this](Item*) { UpdateUI(); });
        // Using an item matters here only for its charge badge, so items without charges cause no
        // redraw.
        inventory->OnItemUsed.Add(*this, [this](Item& item, const Item::ItemExternalEventArgs&) {
            if (item.isChargeItem) UpdateUI();
        });
    }
    // The events report later changes only, so the items held at the start are drawn here; without
    // an inventory this hides the slots.
    UpdateUI();
}

namespace {
void ShowParent(const engine::Component* c, bool shown) {
    if (c && c->gameObject().parent()) c->gameObject().parent()->SetActive(shown);
}
}  // namespace

void PlayerActiveItemsUIController::UpdateUI() {
    const game::PlayerItemsController* inventory = PlayerItemsController.Get();
    const int held = inventory ? inventory->CurentActiveItems() : 0;
    for (size_t j = 0; j < items.size(); ++j) ShowParent(items[j].Get(), static_cast<int>(j) < held);
    // Slot i shows the item i places after the selected one, wrapping round: with 3 held and index
    // 2 selected, the slots show items 2, 0 and 1. The modulo never divides by zero, as the loop
    // doesn't run when held is 0. Items beyond the last slot aren't drawn.
    for (int i = 0; i < held && i < static_cast<int>(items.size()); ++i) {
        const Item* item =
            inventory->ActiveItems[static_cast<size_t>((inventory->selectedActiveItem + i) % held)].Get();
        if (!item) continue;
        if (items[static_cast<size_t>(i)]) items[static_cast<size_t>(i)]->sprite = item->Sprite;
        // The list of badges may be shorter than the list of slots or have gaps.
        if (static_cast<size_t>(i) >= charges.size() || !charges[static_cast<size_t>(i)]) continue;
        engine::Image& badge = *charges[static_cast<size_t>(i)];
        badge.gameObject().SetActive(item->isChargeItem);
        badge.sprite.Set(ChargeSprite(item->curentCharge));
    }
    const Item* selected = inventory ? inventory->SelectedItem() : nullptr;
    // Slot 0 is where the rotation puts the selected item, so only this image gets the glow; null
    // takes it off again.
    if (!items.empty() && items[0])
        items[0]->material = selected && selected->CanUseItem_AtAll() ? active : nullptr;
    ShowParent(altFireTip.Get(), selected && selected->hasAltMode);
}

engine::Sprite* PlayerActiveItemsUIController::ChargeSprite(int charges) const {
    // The count is clamped to the list: with 3 sprites, a count of 5 gives index 2 and a negative
    // one index 0. The list must not be empty here, or the upper bound would be -1.
    if (!chargeSprites.empty())
        return chargeSprites[static_cast<size_t>(
                                 std::clamp(charges, 0, static_cast<int>(chargeSprites.size()) - 1))]
            .Get();
    return charges <= 0 ? noCharge.Get() : charges == 1 ? fullCharge.Get() : doubleCharge.Get();
}

void PlayerActiveItemsUIController::OnSlotClicked(int slot) {
    game::PlayerItemsController* inventory = PlayerItemsController.Get();
    const int held = inventory ? inventory->CurentActiveItems() : 0;
    // With no inventory held is 0, so this also returns before the pointer is used.
    if (slot <= 0 || slot >= held) return;  // slot 0 shows the item selected already
    const GameLevelInputManager* cursor = inventory->input.Get();
    // The same rotation as in UpdateUI turns the slot back into an inventory index: with 3 held
    // and index 2 selected, slot 1 selects item 0. Without a level input the item gets
    // Vec2Int::None as its tile.
    inventory->SelectActiveItem(
        (inventory->selectedActiveItem + slot) % held,
        inventory->ExternalArgs(cursor ? cursor->CurentTileMousePosition : engine::Vec2Int::None()));
}

ENGINE_COMPONENT(PlayerActiveItemsUIController);

}  // namespace game
