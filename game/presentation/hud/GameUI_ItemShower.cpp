// The item pop-ups and their queue.
#include "game/presentation/hud/GameUI_ItemShower.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/presentation/hud/ItemTextUIObject.h"
#include "game/run/items/Item.h"

namespace game {

// Fills item pop-ups and shows them in turn. SetUpItems puts the items into a pop-up's images and
// text, AddToQueue hides the pop-up and stores it, and FixedUpdate activates the next one when a
// level is running and the current one is gone. The hub's level events switch isWorking, and
// without a hub at Start nothing turns it on.
void GameUI_ItemShower_Element::Read(engine::FieldReader& r) {
    r.Field("itemImages", itemImages);
    r.Field("itemTextUIObject", itemTextUIObject);
}

void GameUI_ItemShower_Element::SetUpItems(const std::vector<Item*>& items, bool useItemDesc, int descId) {
    if (itemImages.empty()) {
        engine::Log::Warning("ItemImages array is not set or empty");
        return;
    }
    // The image slots set the limit: with 3 images and 2 items the third image is hidden, and with
    // 4 items the fourth gets no picture.
    for (size_t j = 0; j < itemImages.size(); ++j) {
        engine::Image* image = itemImages[j].Get();
        if (!image) continue;
        const Item* item = j < items.size() ? items[j] : nullptr;
        image->gameObject().SetActive(item != nullptr);
        if (item) image->sprite = item->Sprite;
    }
    if (ItemTextUIObject* text = itemTextUIObject.Get()) {
        // The range is checked before items is indexed: with 2 items, descId 1 shows the second
        // item's text, while -1, 2 or a null entry hides the block.
        const bool show = useItemDesc && descId >= 0 && descId < static_cast<int>(items.size()) &&
                          items[static_cast<size_t>(descId)];
        text->gameObject().SetActive(show);
        if (show) text->SetUp(*items[static_cast<size_t>(descId)]);
    }
}

void GameUI_ItemShower::Awake() {
    Instance = this;
    instantiationQueue.clear();
}

void GameUI_ItemShower::Start() {
    main = MainGameLevelMapController::Instance;
    if (MainGameLevelMapController* hub = main.Get()) {
        hub->levelStarted.Add(*this, [this] { isWorking = true; });
        // Only the next pop-up is held back; one already on screen is left alone.
        hub->onLevelOver.Add(*this, [this] { isWorking = false; });
    }
}

void GameUI_ItemShower::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameUI_ItemShower::AddToQueue(GameUI_ItemShower_Element* element) {
    // Without a shower the pop-up is neither hidden nor queued.
    if (!element || !Instance) return;
    element->gameObject().SetActive(false);
    Instance->instantiationQueue.emplace_back(element);
}

void GameUI_ItemShower::FixedUpdate() {
    if (isWorking && !instantiationQueue.empty()) world().RequestFrame();  // the next pop-up waits its turn
    // currentInstance tests false once its pop-up is destroyed, and that is what lets the next one
    // in.
    if (isWorking && !currentInstance) InstantiateNextInQueue();
}

void GameUI_ItemShower::InstantiateNextInQueue() {
    while (!instantiationQueue.empty()) {
        engine::Ref<GameUI_ItemShower_Element> next = instantiationQueue.front();
        instantiationQueue.pop_front();
        // Skips to the next entry at once, so a destroyed pop-up costs no extra step.
        if (!next) continue;  // destroyed while it waited
        currentInstance = next;
        next->gameObject().SetActive(true);
        return;
    }
}

ENGINE_COMPONENT(GameUI_ItemShower);
ENGINE_COMPONENT(GameUI_ItemShower_Element);

}  // namespace game
