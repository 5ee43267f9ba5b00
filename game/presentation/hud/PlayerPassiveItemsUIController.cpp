// The passive-items row.
#include "game/presentation/hud/PlayerPassiveItemsUIController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/hud/PassiveItemUIElement.h"
#include "game/presentation/hud/UnlockedRoomsCounterUIController.h"
#include "game/run/items/ItemEffect.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"

namespace game {

// Keeps one icon element per passive item in step with the inventory. Start subscribes to items
// gained and lost and then passes those already held through the same OnItemAdd, so both ways
// create, bind, register and place an element alike. Each element also listens to its item's
// effects, which light it through StartHIghlightAnim. Calls from outside name an item, and
// FindElement turns it into an element; the items list is the one record of what is shown, and its
// order decides the places.
void PlayerPassiveItemsUIController::Read(engine::FieldReader& r) {
    r.Required("prefab", prefab);
    r.Field("spacing", spacing);
    r.Field("maxRows", maxRows);
    r.Field("highlight", highlight);
    r.Field("defaultMat", defaultMat);
    r.Field("animHighlightTime", animHighlightTime);
}

void PlayerPassiveItemsUIController::Start() {
    if (Player::instance) PlayerItemsController = Player::instance->itemsController;
    if (game::PlayerItemsController* inventory = PlayerItemsController.Get()) {
        inventory->ItemAdded.Add(*this, [this](Item* item) { OnItemAdd(item); });
        inventory->ItemRemoved.Add(*this, [this](Item* item) { OnItemRemove(item); });
    }
    SetUp();
}

void PlayerPassiveItemsUIController::SetUp() {
    if (!PlayerItemsController) return;
    // The loop runs over a copy, so a change to the inventory's list while elements are being
    // created can't invalidate it.
    for (const auto& item : std::vector(PlayerItemsController->passiveItems)) OnItemAdd(item.Get());
}

void PlayerPassiveItemsUIController::OnItemAdd(Item* item) {
    if (!item || !item->IsPassive() || !prefab) return;
    auto* element = world().Instantiate<PassiveItemUIElement>(*prefab, &gameObject());
    if (!element) return;
    // The item must be bound before ListenToEffects, which reads it from the element and does
    // nothing when it is null.
    element->SetUp(item);
    items.emplace_back(element);
    ListenToEffects(*element, true);
    PlaceElements();
}

void PlayerPassiveItemsUIController::OnItemRemove(Item* item) {
    if (!item || !item->IsPassive()) return;
    PassiveItemUIElement* element = FindElement(item);
    if (!element) return;
    // The subscriptions go while the element still exists, since it is the key they are removed
    // by.
    ListenToEffects(*element, false);
    // The element leaves the list before it is destroyed, so PlaceElements closes the gap and
    // doesn't count it.
    std::erase_if(items, [&](const engine::Ref<PassiveItemUIElement>& e) { return e.Get() == element; });
    world().Destroy(&element->gameObject());
    PlaceElements();
}

void PlayerPassiveItemsUIController::ListenToEffects(PassiveItemUIElement& element, bool listen) {
    Item* item = element.item.Get();
    if (!item) return;
    for (const auto& effect : item->onAddItemEffect) {
        if (!effect) continue;
        // The element, not this controller, is registered as the listener, so RemoveAll for one
        // icon leaves the other icons' subscriptions in place.
        if (listen)
            effect->OnEffectActivated.Add(element, [this, item] { StartHIghlightAnim(item); });
        else
            effect->OnEffectActivated.RemoveAll(element);
    }
}

// The rows have no layout of their own: the elements stand `spacing` apart in the order they were added, in
// rows one step of `spacing` above another; when they do not all fit the panel's rectangle at full size they
// are made smaller (the panel's scale), in the number of rows that keeps them largest.
void PlayerPassiveItemsUIController::PlaceElements() {
    const auto* panel = GetComponent<engine::RectTransform>();
    // The size is remembered for Update, which compares it each frame to notice a resized panel.
    // Without a RectTransform the default size is used.
    placedSize_ = panel ? panel->size() : engine::Vec2{};
    // The horizontal spacing serves as the step in both directions, for columns and for rows.
    const CounterRows layout =
        FitCounterRows(static_cast<int>(items.size()), {spacing.x, spacing.x}, placedSize_, maxRows);
    transform().localScale = {layout.scale, layout.scale, 1};
    int i = 0;
    for (const auto& element : items)
        if (auto* rect = element ? element->GetComponent<engine::RectTransform>() : nullptr) {
            // With 4 per row and spacing {56, 0}, element 5 gets column 1 and row 1 and stands at
            // {56, 56}. When perRow is 0 they all go in a single row, which also avoids dividing
            // by zero.
            const int column = layout.perRow > 0 ? i % layout.perRow : i;
            const int row = layout.perRow > 0 ? i / layout.perRow : 0;
            rect->anchoredPosition = spacing * static_cast<float>(column) + engine::Vec2{0, spacing.x * row};
            // Counts only elements that were placed, so one without a RectTransform leaves no gap.
            ++i;
        }
}

void PlayerPassiveItemsUIController::Update() {
    const auto* panel = GetComponent<engine::RectTransform>();
    // Unequal sizes are the only trigger here; adding and removing items call PlaceElements
    // themselves.
    if (panel && panel->size() != placedSize_) PlaceElements();
}

PassiveItemUIElement* PlayerPassiveItemsUIController::FindElement(const Item* item) const {
    // The whole list is searched for the very item before names are tried, so of two items with
    // the same name each finds its own icon.
    for (const auto& element : items)
        if (element && element->item.Get() == item) return element.Get();
    if (!item) return nullptr;
    return FindElement(item->Name);
}

PassiveItemUIElement* PlayerPassiveItemsUIController::FindElement(const std::string& name) const {
    for (const auto& element : items)
        if (element && element->item && element->item->Name == name) return element.Get();
    return nullptr;
}

void PlayerPassiveItemsUIController::SetHighlight(const Item* item, bool on) {
    // A missing element or image is ignored, so this may be called for an item that has no icon.
    if (PassiveItemUIElement* element = FindElement(item); element && element->image)
        element->image->material = on ? highlight : defaultMat;
}

void PlayerPassiveItemsUIController::SetSprite(const Item* item, engine::Sprite* sprite) {
    PassiveItemUIElement* element = FindElement(item);
    if (!element || !element->image) return;
    if (sprite)
        element->image->sprite.Set(sprite);
    else if (element->item)
        element->image->sprite = element->item->Sprite;
}

void PlayerPassiveItemsUIController::StartHIghlightAnim(const Item* item) {
    // With no element for the item, no coroutine is started.
    if (PassiveItemUIElement* element = FindElement(item)) StartCoroutine(HIghlight_Co(element));
}

// The reference is taken by value so that the coroutine keeps its own copy across the wait.
engine::Routine PlayerPassiveItemsUIController::HIghlight_Co(engine::Ref<PassiveItemUIElement> element) {
    if (element && element->image) element->image->material = highlight;
    co_await engine::WaitForSeconds{animHighlightTime};
    // Checked again because the item may have been removed, and its element destroyed, during the
    // wait.
    if (element && element->image) element->image->material = defaultMat;
}

ENGINE_COMPONENT(PlayerPassiveItemsUIController);

}  // namespace game
