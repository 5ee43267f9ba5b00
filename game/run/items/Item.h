// An item: a template object that designers assemble from parts. The `Item` component carries its identity
// (`Name`, also its text keys "Item_Name_" + Name and "Item_Desc_" + Name), its kind (active or passive,
// with charges or not) and its picture; the item object's other components are its parts: its passive
// effects (`ItemEffect`, hooked while the item is held) and its use behaviours (`ItemUseBehaviour`, run when
// an active item is used), each in component order. An item of a third kind, a trinket, is held in the
// player's one trinket slot and used from the HUD's trinket button. Every grant gives the inventory a fresh
// copy of the template; saves and possession tests go by `Name`.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "game/foundation/localization/ILocalizationCollectable.h"
#include "game/run/items/ItemPoolType.h"

namespace game {

class ItemEffect;
class ItemUseBehaviour;
class MainGameLevelMapController;
class Player;

class Item : public engine::Component, public ILocalizationCollectable {
public:
    // What a caller passes to every item operation.
    struct ItemExternalEventArgs {
        game::Player* player = nullptr;
        MainGameLevelMapController* mainGameController = nullptr;
        engine::Vec2Int tilePos{0, 0};  // the cell aimed at: the cursor cell for a use
    };
    // What the item's parts receive.
    struct ItemInternalEventArgs {
        Item* item = nullptr;
        ItemExternalEventArgs external;
    };
    enum class ItemRarity : std::int32_t { common = 0, rare = 1, epic = 2 };

    bool isUseItem = false;     // an active item, used on cells; else passive (or a trinket)
    bool isTrinket = false;     // held in the trinket slot and used from its button, never on a cell
    bool isChargeItem = false;  // spends a charge per use
    bool hasAltMode = false;    // has an alternative use
    std::string Name;           // the identity, and the default text of the name
    std::string Description;    // the default text of the description
    engine::AssetRef<engine::Sprite> Sprite;
    std::vector<engine::Ref<ItemUseBehaviour>> useBehaviours;  // the object's behaviours, taken when created
    std::vector<engine::Ref<ItemEffect>> onAddItemEffect;      // the object's effects, taken when created
    int maxCharge = 0;
    int curentCharge = 0;
    ItemRarity rarity = ItemRarity::common;
    bool quickUseItem = false;        // a single tap uses it
    std::vector<ItemPoolType> pools;  // the pools that hold the item; its ItemPoolingRule parts decide draws
    bool EDITOR_SkipLocalizationCollection = false;

    void Read(engine::FieldReader& r) override;

    std::vector<LocalizedString> OnLocalizationCollection() const override;
    std::vector<std::string> GetLocalizationIDs() const override;
    bool SkipLocalization() const override { return EDITOR_SkipLocalizationCollection; }
    std::string NameKey() const { return "Item_Name_" + Name; }
    std::string DescriptionKey() const { return "Item_Desc_" + Name; }

    ItemInternalEventArgs CreateEventArgs(const ItemExternalEventArgs& external) { return {this, external}; }

    // Hooks / unhooks every effect, in order.
    virtual void OnItemAdd(const ItemExternalEventArgs& external);
    virtual void OnItemRemove(const ItemExternalEventArgs& external);
    // A use: refused (false) for a passive item, an item without charge, or when any behaviour cannot be
    // used here; else one charge is spent and every behaviour's use runs.
    bool TryUseItem(const ItemExternalEventArgs& external);
    // Every behaviour's use, with no test and no charge spent.
    void Force_UseItem(const ItemExternalEventArgs& external);
    bool CanUseItem_AtAll() const { return (isUseItem || isTrinket) && (!isChargeItem || curentCharge > 0); }
    // A passive item: neither active nor a trinket; its effects are hooked while it is held.
    bool IsPassive() const { return !isUseItem && !isTrinket; }
    void OnSelect(const ItemExternalEventArgs& external);
    void OnDeSelect(const ItemExternalEventArgs& external);
    void OnAltUse(const ItemExternalEventArgs& external);
    void OnTilePosChanged(const ItemExternalEventArgs& external);
    void Charge(int amount);
    void Recharge();

protected:
    void Awake() override;

private:
    template <class Fn>
    void ForEachBehaviour(const ItemExternalEventArgs& external, Fn fn);
};

}  // namespace game

template <>
struct engine::EnumNames<game::Item::ItemRarity> {
    using T = game::Item::ItemRarity;
    static constexpr std::pair<std::string_view, T> values[] = {
        {"common", T::common}, {"rare", T::rare}, {"epic", T::epic}};
};
