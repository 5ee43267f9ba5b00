// The HUD's item pop-ups: items granted by effects are shown one pop-up at a time, in the order they were
// queued, and only while a level is played (a pop-up queued between levels waits for the next level). A
// pop-up leaves on its own (its template gives it a timer); the shower waits until it is gone.
//
//   auto* popup = world.Instantiate<GameUI_ItemShower_Element>(element, &GameUI_ItemShower::Instance->gameObject());
//   popup->SetUpItems({present, gift}, true, 1);   // both pictures, the gift's text
//   GameUI_ItemShower::AddToQueue(popup);
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class Item;
class ItemTextUIObject;
class MainGameLevelMapController;

class GameUI_ItemShower_Element : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> itemImages;
    engine::Ref<ItemTextUIObject> itemTextUIObject;

    void Read(engine::FieldReader& r) override;

    // Image j shows item j (hidden without one); the text block shows item `descId` when `useItemDesc`.
    void SetUpItems(const std::vector<Item*>& items, bool useItemDesc, int descId);
};

class GameUI_ItemShower : public engine::Component {
public:
    static inline GameUI_ItemShower* Instance = nullptr;  // the newest shower

    engine::Ref<MainGameLevelMapController> main;
    std::deque<engine::Ref<GameUI_ItemShower_Element>> instantiationQueue;
    engine::Ref<GameUI_ItemShower_Element> currentInstance;
    bool isWorking = false;

    // Hides the pop-up and queues it on the shower (nothing without one).
    static void AddToQueue(GameUI_ItemShower_Element* element);
    // Shows the oldest queued pop-up that still exists.
    void InstantiateNextInQueue();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
};

}  // namespace game
