// The treasure room between levels (a component under the progression): a few items from the treasure pool
// of which the player takes one, or gold for taking none. The HUD's treasure window shows the offers and
// reports the choice and the skip; after a short pause the room is done (ItemSelected), and the treasure step
// closes it and moves on. A room ends once: a second choice, or a skip after a choice, changes nothing.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/run/shop/ITreasureWindow.h"

namespace game {

class Item;
class ItemPoolController;
class MainGameLevelMapController;
class PlayerGoldController;
class PlayerItemsController;

class TreasureRoomController : public engine::Component {
public:
    engine::Ref<game::PlayerItemsController> PlayerItemsController;  // taken when the room starts
    engine::Ref<game::PlayerGoldController> PlayerGoldController;
    engine::Ref<MainGameLevelMapController> main;
    engine::Ref<game::ItemPoolController> ItemPoolController;  // the run's pools when not set
    int itemsToGenerate = 3;
    int goldOnSkip = 5;
    float waitTimeOnEnd = 0.6f;            // seconds between a choice or skip and the end of the room
    std::vector<engine::Ref<Item>> items;  // the offers
    engine::Event<> OnTresureOpened, ItemSelected, OnTresureClosed;
    bool isSkipping = false;  // the room is ending (a choice or a skip was made)

    void Read(engine::FieldReader& r) override;

    // At the end of the treasure step's fade-in: draws the offers and opens the window.
    void CreateWindow();
    void CloseWindow();
    void OnItemSelected(const ITreasureWindow::Choice& choice);
    void OnSkip();
    ITreasureWindow* Window() const;

protected:
    void Start() override;

private:
    engine::Routine WaitThenEnd();

    engine::Ref<engine::Component> window_;  // the ITreasureWindow
};

}  // namespace game
