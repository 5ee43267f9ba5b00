// An item tile of the shop and treasure windows: a touch-select button that shows an item (or a heart) and
// reports the first tap ("enter": the window describes it), losing the selection ("exit") and the second tap
// ("selected": the window buys or takes it).
#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/ui/TouchSelectButton.h"

namespace game {

class Item;

class ItemSelectUI : public TouchSelectButton {
public:
    using ItemSelecEvent = engine::Event<ItemSelectUI*>;
    using TouchSelectButton::OnPointerClick;

    engine::Ref<engine::Image> itemImage;
    engine::Ref<game::Item> item;  // none for a heart tile
    engine::Ref<engine::Text> itemName;
    std::string ItemSavedName;                     // the item's Name, or the heart's
    engine::Ref<engine::CanvasGroup> CanvasGroup;  // own when not set
    engine::AssetRef<engine::Sprite> RegularSprite, SelectedSprite;
    engine::Ref<engine::Image> image;  // the tile's own image
    ItemSelecEvent Selected, PointerEnter, PointerExit;

    void Read(engine::FieldReader& r) override;

    // Shows the item's picture and its name in the current language.
    void SetUp(game::Item& shown);
    // Shows a picture and a name as given (a heart).
    void SetUp(const engine::Sprite* sprite, const std::string& Name);

    void OnPointerClick() { Selected.Invoke(this); }
    virtual void OnPointerEnter() { PointerEnter.Invoke(this); }
    virtual void OnPointerExit() { PointerExit.Invoke(this); }
    void SetSprite_Regular();
    void SetSprite_Selected();

protected:
    void ReadTile(engine::FieldReader& r);
    void Awake() override;
};

}  // namespace game
