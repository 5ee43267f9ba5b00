// A preparation tile.
#include "game/presentation/preparation/PreperationWindowUiElement.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/run/items/Item.h"

namespace game {

// Keeps one tile's picture, count and name current, and lets the selected tile also drive the
// description panel and the buttons for marking, unmarking and buying. Start hooks the button's
// select and deselect events, which set and clear isSelected. UpdateUI reads that flag, so a
// selection shows its panel and buttons only at the next UpdateUI call, while a deselection closes
// the panel at once.
void PreperationWindowUiElement::Read(engine::FieldReader& r) {
    ReadButton(r);
    r.Field("id", id);
    r.Required("kind", type);  // "type" names the component
    r.Field("itemImage", itemImage);
    r.Field("counter", counter);
    r.Field("nameText", nameText);
    r.Field("ItemDescription", ItemDescription);
    r.Field("HiddenDescription", HiddenDescription);
    r.Field("hiddenName", hiddenName);
    r.Field("SelectedCheckMark", SelectedCheckMark);
    r.Field("BaseMat", BaseMat);
    r.Field("hiddenMat", hiddenMat);
    r.Field("selectForRun", selectForRun);
    r.Field("deselectForRun", deselectForRun);
    r.Field("BuyItem", BuyItem);
}

void PreperationWindowUiElement::Start() {
    OnSelect.Add(*this, [this] { OnPointerSelect(); });
    OnDeSelect.Add(*this, [this] { OnPointerDeSelect(); });
}

// The panel is the parent object of ItemDescription. It is closed only if this tile was the
// selected one, so the flag has to be tested before it is cleared.
void PreperationWindowUiElement::OnPointerDeSelect() {
    if (isSelected && ItemDescription)
        if (engine::GameObject* panel = ItemDescription->gameObject().parent()) panel->SetActive(false);
    isSelected = false;
}

void PreperationWindowUiElement::Show(engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void PreperationWindowUiElement::LockedLook() {
    if (itemImage) itemImage->material = hiddenMat;
    if (nameText) nameText->SetText(hiddenName);
}

// A null item clears the picture but leaves the name and description texts as they were. The
// count, check mark and picture are updated for each tile, selected or not.
void PreperationWindowUiElement::UpdateUI(const Item* item, int count, bool selected, bool unlocked) {
    if (itemImage) itemImage->sprite = item ? item->Sprite : engine::AssetRef<engine::Sprite>{};
    if (counter) {
        counter->SetText("x" + std::to_string(count));
        if (engine::GameObject* holder = counter->gameObject().parent()) holder->SetActive(!selected);
    }
    Show(SelectedCheckMark, selected);
    // Until localization is set up, the item's own Name and Description stand in for the
    // translated texts.
    const auto text = [](const std::string& key, const std::string& fallback) {
        return MainLocalizationController::IsSetUp ? MainLocalizationController::GetString(key) : fallback;
    };
    if (isSelected) {
        if (ItemDescription)
            if (engine::GameObject* panel = ItemDescription->gameObject().parent()) panel->SetActive(true);
        if (ItemDescription) ItemDescription->gameObject().SetActive(unlocked);
        if (HiddenDescription) HiddenDescription->gameObject().SetActive(!unlocked);
        // With the kind unlocked, count 0 and no mark shows only BuyItem, count 2 and no mark only
        // selectForRun, and a marked kind only deselectForRun, even at count 0.
        Show(BuyItem, count <= 0 && !selected && unlocked);
        Show(selectForRun, !selected && count > 0);
        Show(deselectForRun, selected);
        // The two lines above do not look at `unlocked`: a locked kind with count 2 would still
        // offer selectForRun. BuyItem needs no reset, as its own condition includes `unlocked`.
        if (!unlocked) {
            Show(selectForRun, false);
            Show(deselectForRun, false);
            return LockedLook();
        }
        if (ItemDescription && item)
            ItemDescription->SetText(text(item->NameKey(), item->Name) + "\n" +
                                     text(item->DescriptionKey(), item->Description));
    } else if (!unlocked) {
        return LockedLook();
    }
    // Undoes LockedLook, so a tile drawn as locked earlier gets its name and base material back
    // once its kind is unlocked.
    if (nameText && item) nameText->SetText(text(item->NameKey(), item->Name));
    if (itemImage) itemImage->material = BaseMat;
}

ENGINE_COMPONENT(PreperationWindowUiElement);

}  // namespace game
