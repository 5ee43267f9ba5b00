// The shop's window: a row of item tiles with prices and, when the shop sells them, a red and a blue heart.
// The first tap on a tile describes it (and says when the player cannot pay for it), the second buys it. The
// window only shows and reports: the shop controller fills it, decides every purchase and closes it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/ILocalizationCollectable.h"
#include "game/presentation/shop/ItemWindowText.h"
#include "game/presentation/shop/ShopItemSelectUI.h"
#include "game/run/shop/IShopWindow.h"
#include "game/run/shop/ShopPriceData.h"

namespace game {

class HpObject;
class InputListener;
class Item;
class ShopRoomController;

class ShopUIController : public engine::Component, public ILocalizationCollectable, public IShopWindow {
public:
    using PriceData = ShopPriceData;

    std::vector<engine::Ref<ShopItemSelectUI>> itemSelectUIs;  // the item tiles, in creation order
    engine::Ref<ShopItemSelectUI> redHeartUi, blueHeartUi;
    engine::TemplateRef prefab, hp_prefab;  // the item tile and the heart tile
    engine::Ref<engine::Text> ifCantBuy, itemDescription, onItemOverride, itemName, activeText;
    ItemSelectUI::ItemSelecEvent ItemSelected;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<game::InputListener> InputListener;
    engine::Ref<engine::GameObject> itemsHolder, healHolder;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<game::ShopRoomController> ShopRoomController;
    engine::Event<> SkipRequested, OnBuy, OnCantBuy;

    void Read(engine::FieldReader& r) override;

    void CreateWindow(const std::vector<PriceData>& items, game::ShopRoomController& shop,
                      bool spawnHp) override;
    void CloseWIndow() override;
    // A restocked offer in a given slot of the row.
    void AddNewItem(const PriceData& entry, int position) override;
    // The slot of the first tile showing an item of that name; false and -1 when none does.
    bool TryGetItemPosition(const Item& item, int& index) const override;
    void AddSkipRequestedListener(const engine::Object& owner, std::function<void()> listener) override {
        SkipRequested.Add(owner, std::move(listener));
    }
    void RemoveItemUI(ShopItemSelectUI* tile);
    void RequestSkip() { SkipRequested.Invoke(); }
    void OnItemEnter(ItemSelectUI* tile);
    void OnItemExit(ItemSelectUI* tile);
    void OnItemSelected(ItemSelectUI* tile);
    void OnHealSelect(bool) {}
    void SetText(const Item* item);

    // The window looks up the treasure window's keys and declares none of its own.
    std::vector<LocalizedString> OnLocalizationCollection() const override { return {}; }
    std::vector<std::string> GetLocalizationIDs() const override { return {}; }
    bool SkipLocalization() const override { return true; }

protected:
    void Start() override;

private:
    void AddHpObject(const HpObject& hp);
    ShopItemSelectUI* AddNreItemUI(const PriceData& entry);
    void Bind(ItemSelectUI& tile);
    bool BuyHeart(ItemSelectUI& tile);
};

}  // namespace game
