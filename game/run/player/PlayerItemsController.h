// The player's inventory: the active items (used on the cursor cell; the selected one is used) and the
// passive items (their effects are hooked while they are held); a trinket given to it goes to the player's
// trinket slot (PlayerTrinketController), in place of the one held before. It charges active items at every
// level set-up, switches and uses the selected item, follows the cursor, and keeps the run-save part
// "PlayerItemsSave" (the names of the passive items, then of the trinket, then of the active ones).
//
// A grant passes a fresh copy of an item template, made as a child of the inventory's object.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/foundation/runsave/GameLevelSaveDataUser.h"
#include "game/foundation/runsave/RunSaveRecords.h"
#include "game/run/items/Item.h"

namespace game {

class GameLevelInputManager;

class PlayerItemsController : public GameLevelSaveDataUser<ItemsSaveData> {
public:
    using ItemsSaveData = game::ItemsSaveData;
    using ItemUseEvent = engine::Event<Item&, const Item::ItemExternalEventArgs&>;
    using ItemEvent = engine::Event<Item*>;

    int maxACtiveItemsCount = 3;
    bool ChargeItemsOnLevelStart = true;
    std::vector<engine::Ref<Item>> passiveItems;
    std::vector<engine::Ref<Item>> ActiveItems;  // the editor places the starting items here
    int selectedActiveItem = 0;                  // indexes ActiveItems whenever it is not empty
    ItemUseEvent OnItemUsed, OnAfterItemUsed;
    ItemEvent ActiveItemSwitched, ActiveItemUpdated, ItemAdded, ItemRemoved;
    engine::Ref<game::GameLevelInputManager> input;  // taken when it starts
    engine::Ref<MainGameLevelMapController> main;    // taken when it starts

    void Read(engine::FieldReader& r) override;

    void AddItem(Item* item, const Item::ItemExternalEventArgs& external);
    void RemoveItem(Item* item, const Item::ItemExternalEventArgs& external);
    void RemoveItem(const std::string& name, const Item::ItemExternalEventArgs& external);
    bool HasItem(const Item* item) const;
    // The item in the player's trinket slot, or null.
    Item* Trinket() const;
    void UseItem(const Item::ItemExternalEventArgs& external);
    void UseItem_Alt(const Item::ItemExternalEventArgs& external);
    void SwitchActiveItem(const Item::ItemExternalEventArgs& external);
    // Selects the active item at `index` (a tap on its HUD slot) when it can be used at all; false when it
    // cannot, is selected already or there is no such item.
    bool SelectActiveItem(int index, const Item::ItemExternalEventArgs& external);
    void ChangeMaxActiveCount(int amount);
    bool TryChargeItem(Item* item, int amount);
    void ChargeAllActive();
    int CurentActiveItems() const { return static_cast<int>(ActiveItems.size()); }
    // The selected active item, or null while there is none.
    Item* SelectedItem() const;
    // Args aimed at a cell, with the player and the board hub.
    Item::ItemExternalEventArgs ExternalArgs(engine::Vec2Int tilePos = {0, 0}) const;

protected:
    void Awake() override {}  // the saved part is loaded when the inventory starts
    void Start() override;

    void LoadAwake(std::shared_ptr<ItemsSaveData> data) override;
    std::shared_ptr<ItemsSaveData> SaveDataRequest() override;
    std::string GetSaveName() const override { return "PlayerItemsSave"; }

private:
    void RemoveActiveAt(size_t index, const Item::ItemExternalEventArgs& external);
    void RemovePassiveAt(size_t index, const Item::ItemExternalEventArgs& external);
    // Puts a trinket into the trinket slot; the one it replaces is destroyed.
    void SetTrinket(Item* item);
    void ClampSelection();
    // Deselects the item selected now and selects the one at `index`; its cursor shows at the cursor cell.
    void Select(int index, const Item::ItemExternalEventArgs& external);
    void OnCursorMoved();
};

}  // namespace game
