// ItemCollectionWindow: the items of the game a page at a time. In the main menu (`mainMenuVariant`) every
// item that some pool holds, unlocked when the unlocked-item registry or `curentPool` (the items available
// from the start) has it, with the count unlocked; in a level the items the player holds. Unlocked items come
// first, then by rarity, epic first. The list is built again each time the window opens, and its pages with it.
// The slot selected is described in the window's info panel (name, rarity, active or passive, description,
// and whether it is unlocked). Its pages turn as every list window's do (PagedListWindow); in a level the page
// buttons are shown only where there is a page to go to.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/presentation/progress/PagedListWindow.h"

namespace game {

class Item;
class ItemCollection_UI_Object;
class ItemHolder_SO;
class ItemTextUIObject;
class TouchSelectButton;
class UnlockControllerData_SO;

class ItemCollectionWindow : public PagedListWindow {
public:
    struct ItemHolder {
        const Item* item = nullptr;
        bool isUnlocked = false;
        // Unlocked before locked, then the higher rarity first.
        bool operator<(const ItemHolder& other) const;
    };

    engine::AssetRef<UnlockControllerData_SO> unlockController;
    std::vector<engine::Ref<ItemCollection_UI_Object>> itemHolders;  // the slots of one page
    bool mainMenuVariant = true;
    engine::AssetRef<ItemHolder_SO> all_items, curentPool;
    std::vector<ItemHolder> items;
    engine::Ref<engine::Text> itemsUnlocked, pageDescription;
    engine::Ref<ItemTextUIObject> infoPanel;            // the selected slot's item; hidden with none
    engine::Ref<engine::Text> infoLocked, infoUnlocked;  // in the info panel

    void Read(engine::FieldReader& r) override;

    void SetUp_MainMenu();
    void SetUp_InGame();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::GameObject* SlotObject(int slot) const override;
    std::size_t EntryCount() const override { return items.size(); }
    void ShowEntry(int slot, std::size_t entry) override;

private:
    void Build();
    void OnSelected(TouchSelectButton* button);
};

}  // namespace game
