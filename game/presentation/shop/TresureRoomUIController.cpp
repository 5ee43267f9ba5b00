// The treasure window.
#include "game/presentation/shop/TresureRoomUIController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/input/InputListener.h"
#include "game/run/items/Item.h"

namespace game {

// Runs the treasure window from filling to closing. CreateWindow makes one tile per usable item
// and subscribes to its pointer and selection events; hovering goes through SetText to the labels,
// and a selection goes out through ItemSelected. StartFadeAnimation then locks the tiles and hides
// the ones not taken, while CloseWIndow destroys them and empties itemSelectUIs, the list all
// these steps share. The tile template and the tiles' parent are required fields; the rest are
// optional, so the labels, the skip button and the input listener may be null.
void TresureRoomUIController::Read(engine::FieldReader& r) {
    r.Required("prefab", prefab);
    r.Field("itemDescription", itemDescription);
    r.Field("itemName", itemName);
    r.Field("activeText", activeText);
    r.Field("onItemOverride", onItemOverride);
    r.Field("CanvasGroup", CanvasGroup);
    r.Field("InputListener", InputListener);
    r.Required("itemsHolder", itemsHolder);
    r.Field("skipButton", skipButton);
    r.Field("fadeOutSpeed", fadeOutSpeed);
}

std::vector<LocalizedString> TresureRoomUIController::OnLocalizationCollection() const {
    return {{activeItemKey, "Active item"},
            {passiveItemKey, "Passive item"},
            {overrideItemKey, "Will remove"},
            {ItemWindowText::trinketKey, "Trinket"}};
}

// The same keys as in OnLocalizationCollection, so a key added to one list belongs in the other
// too.
std::vector<std::string> TresureRoomUIController::GetLocalizationIDs() const {
    return {activeItemKey, passiveItemKey, overrideItemKey, ItemWindowText::trinketKey};
}

void TresureRoomUIController::Start() {
    if (skipButton) skipButton->onClick.Add(*this, [this] { RequestSkip(); });
    CloseWIndow();
    // SetText passes these stored strings on at each hover, so the labels are looked up here once
    // and not per tile.
    activeItemStr = MainLocalizationController::GetString(activeItemKey);
    passiveItemStr = MainLocalizationController::GetString(passiveItemKey);
    willRemoveItemStr = MainLocalizationController::GetString(overrideItemKey);
}

ItemWindowText TresureRoomUIController::Texts() const {
    return {itemName.Get(), itemDescription.Get(), activeText.Get(), onItemOverride.Get()};
}

void TresureRoomUIController::SetText(const Item* item) {
    if (item)
        Texts().Show(*item, activeItemStr, passiveItemStr, willRemoveItemStr);
    else
        Texts().Clear();
}

// Tiles are appended to whatever itemSelectUIs still holds; only CloseWIndow empties it.
void TresureRoomUIController::CreateWindow(const std::vector<Item*>& items) {
    SetText(nullptr);
    if (InputListener) InputListener->SetEnabled(true);
    for (Item* item : items) {
        // A skipped item leaves no gap: items {A, null, B} give tiles 0 and 1, so a tile's index
        // is not an index into items.
        if (!item || !prefab || !itemsHolder) continue;
        auto* tile = world().Instantiate<ItemSelectUI>(*prefab, itemsHolder.Get());
        if (!tile) continue;
        itemSelectUIs.emplace_back(tile);
        tile->SetUp(*item);
        tile->PointerEnter.Add(*this, [this](ItemSelectUI* t) { OnItemEnter(t); });
        tile->PointerExit.Add(*this, [this](ItemSelectUI* t) { OnItemExit(t); });
        tile->Selected.Add(*this, [this](ItemSelectUI* t) { OnItemSelected(t); });
    }
    // OnItemSelected switched the button off for the previous choice, so every new window has to
    // switch it on again.
    if (skipButton) skipButton->interactable = true;
    gameObject().SetActive(true);
}

void TresureRoomUIController::OnItemEnter(ItemSelectUI* tile) {
    SetText(tile ? tile->item.Get() : nullptr);
}

void TresureRoomUIController::OnItemExit(ItemSelectUI*) {
    SetText(nullptr);
}

// The choice is reported before the skip button goes dead, and the button stays dead until the
// next CreateWindow.
void TresureRoomUIController::OnItemSelected(ItemSelectUI* tile) {
    ItemSelected.Invoke(tile);
    if (skipButton) skipButton->interactable = false;
}

// The conditional has type ItemSelectUI* even when it yields null, so this reaches the other
// overload and does not call itself.
void TresureRoomUIController::StartFadeAnimation(engine::GameObject* selected) {
    StartFadeAnimation(selected ? selected->GetComponent<ItemSelectUI>() : nullptr);
}

// Wraps the listener so that the treasure room gets a plain Choice and never sees the tile type; a
// null tile is not passed on.
void TresureRoomUIController::AddItemSelectedListener(const engine::Object& owner,
                                                      std::function<void(const Choice&)> listener) {
    ItemSelected.Add(owner, [listener = std::move(listener)](ItemSelectUI* tile) {
        if (tile) listener({&tile->gameObject(), tile->item.Get()});
    });
}

void TresureRoomUIController::StartFadeAnimation(ItemSelectUI* selected) {
    const auto it = std::find_if(itemSelectUIs.begin(), itemSelectUIs.end(),
                                 [&](const auto& t) { return t.Get() == selected; });
    // -1 stands for a tile that is not in the list. It equals no index in ItemSelectAnim, so then
    // every tile is hidden.
    const int index = it == itemSelectUIs.end() ? -1 : static_cast<int>(it - itemSelectUIs.begin());
    if (gameObject().activeInHierarchy()) StartCoroutine(ItemSelectAnim(index));
}

// Input is cut for all tiles, the taken one included, so that no second choice can follow. With
// three tiles and selected = 1, tiles 0 and 2 get alpha 0 and tile 1 stays visible.
engine::Routine TresureRoomUIController::ItemSelectAnim(int selected) {
    for (auto& tile : itemSelectUIs) {
        if (!tile || !tile->CanvasGroup) continue;
        tile->CanvasGroup->interactable = false;
        tile->CanvasGroup->blocksRaycasts = false;
    }
    // fadeOutSpeed acts only as a switch here: 0.5 and 5 both hide the tiles in one step, 0 leaves
    // them visible.
    if (!itemSelectUIs.empty() && fadeOutSpeed > 0)
        for (size_t i = 0; i < itemSelectUIs.size(); ++i)
            if (static_cast<int>(i) != selected && itemSelectUIs[i] && itemSelectUIs[i]->CanvasGroup)
                itemSelectUIs[i]->CanvasGroup->alpha = 0;
    // This wait is also what makes the function a coroutine, as its Routine return type needs.
    co_await engine::NextFrame{};
}

// A null tile is valid input: it matches the first list entry whose reference is null and just
// erases it. CloseWIndow relies on this, since each pass must shorten the list by one for its loop
// to end.
void TresureRoomUIController::RemoveItemUI(ItemSelectUI* tile) {
    auto it = std::find_if(itemSelectUIs.begin(), itemSelectUIs.end(),
                           [&](const auto& t) { return t.Get() == tile; });
    if (it == itemSelectUIs.end()) return;
    if (tile) {
        // Unsubscribed before the destruction, so that a tile on its way out no longer calls back
        // into the window.
        tile->PointerEnter.RemoveAll(*this);
        tile->PointerExit.RemoveAll(*this);
        tile->Selected.RemoveAll(*this);
        world().Destroy(&tile->gameObject());
    }
    itemSelectUIs.erase(it);
}

void TresureRoomUIController::CloseWIndow() {
    while (!itemSelectUIs.empty()) RemoveItemUI(itemSelectUIs.front().Get());
    gameObject().SetActive(false);
    StopAllCoroutines();
}

ENGINE_COMPONENT(TresureRoomUIController);

}  // namespace game
