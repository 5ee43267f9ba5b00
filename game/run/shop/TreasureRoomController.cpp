// The treasure room: its offers, the choice and the skip.
#include "game/run/shop/TreasureRoomController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/run/items/Item.h"
#include "game/run/player/IGameHud.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerGoldController.h"
#include "game/run/player/PlayerItemsController.h"
#include "game/run/pools/ItemPoolController.h"
#include "game/run/shop/ItemOffers.h"

namespace game {

// Runs one treasure room and ends it through either a choice or a skip. CreateWindow draws the
// offers and clears `isSkipping`; OnItemSelected and OnSkip return at once if that flag is set,
// and otherwise set it, give the item or the gold and start WaitThenEnd. That coroutine waits,
// raises `ItemSelected` and clears the flag. CloseWindow is a separate call that closes the
// window, discards the offers and raises `OnTresureClosed`. A missing player or HUD drops only the
// part that needs it, so the room still reaches its end.
void TreasureRoomController::Read(engine::FieldReader& r) {
    r.Field("itemsToGenerate", itemsToGenerate);
    r.Field("goldOnSkip", goldOnSkip);
    r.Field("waitTimeOnEnd", waitTimeOnEnd);
}

void TreasureRoomController::Start() {
    main = MainGameLevelMapController::Instance;
    if (game::Player* player = Player::instance) {
        PlayerItemsController = player->itemsController;
        PlayerGoldController = player->goldController;
    }
    window_ = dynamic_cast<engine::Component*>(world().FindObjectOfType<ITreasureWindow>(true));
    if (ITreasureWindow* window = Window()) {
        // The listeners are added only here, so the window must already exist when the room
        // starts; one created later would not be heard.
        window->AddItemSelectedListener(*this,
                                        [this](const ITreasureWindow::Choice& c) { OnItemSelected(c); });
        window->AddSkipRequestedListener(*this, [this] { OnSkip(); });
    }
}

ITreasureWindow* TreasureRoomController::Window() const {
    return dynamic_cast<ITreasureWindow*>(window_.Get());
}

void TreasureRoomController::CreateWindow() {
    items.clear();
    std::vector<Item*> offers;
    std::vector<std::string> offered;  // one room never offers an item twice
    // Without a pool controller the loop does not run at all. An empty draw is skipped, so the
    // room may show fewer than itemsToGenerate offers.
    for (int i = 0; i < itemsToGenerate && ItemPoolController; ++i)
        if (Item* item = ItemPoolController->GetOfferFromPool(ItemPoolType::trasure, offered)) {
            items.emplace_back(item);
            offers.push_back(item);
            offered.push_back(item->Name);
        }
    // Cleared before the window opens, because a choice or a skip is ignored while this is set.
    isSkipping = false;
    ITreasureWindow* window = Window();
    if (window) window->CreateWindow(offers);
    OnTresureOpened.Invoke();
    if (!window) {  // nothing to choose from: the room ends after its pause, giving nothing
        engine::Log::Warning("The treasure room has no window; it ends at once");
        // Keeps a choice or a skip during the pause from starting a second coroutine.
        isSkipping = true;
        StartCoroutine(WaitThenEnd());
    }
}

void TreasureRoomController::CloseWindow() {
    if (ITreasureWindow* window = Window()) window->CloseWIndow();
    for (const auto& item : items) DiscardOffer(PlayerItemsController.Get(), item.Get());
    // Raised last, so listeners run after the window was told to close and the offers were
    // discarded.
    OnTresureClosed.Invoke();
}

void TreasureRoomController::OnItemSelected(const ITreasureWindow::Choice& choice) {
    if (isSkipping) return;
    // Set before anything is given, so a second call, even one made by a listener while the item
    // is handed over, cannot give another item.
    isSkipping = true;
    // A choice without a tile or an item gives nothing, but the fade and the pause below still
    // run, so the room does not get stuck.
    if (choice.tile && choice.item && PlayerItemsController) {
        GiveOffer(*PlayerItemsController, *choice.item);
        // The picture of a taken active item flies from its tile to the active items, a trinket's to the
        // trinket slot.
        IGameHud* hud = IGameHud::Find(world());
        const Item& taken = *choice.item;
        // Items of neither kind get no flight. One with both flags flies to the trinket slot,
        // because isTrinket decides the target.
        if ((taken.isUseItem || taken.isTrinket) && hud && hud->GenericIcon())
            hud->CreateTransferAnimation(
                {hud->GetPosition_Ui_To_World(choice.tile->transform().position()),
                 taken.isTrinket ? hud->TrinketPanelWorldPosition() : hud->ActiveItemsPanelWorldPosition(),
                 {0.8f, 0.8f, 0.8f},
                 {1, 1, 1},
                 hud->GenericIcon(),
                 choice.item->Sprite.Get()},
                1);
    }
    if (ITreasureWindow* window = Window()) window->StartFadeAnimation(choice.tile);
    StartCoroutine(WaitThenEnd());
}

void TreasureRoomController::OnSkip() {
    if (isSkipping) return;
    isSkipping = true;
    // The gold is added here in full, before the flight below, which is only a picture; without a
    // HUD the player still gets it.
    if (PlayerGoldController) PlayerGoldController->AddGold(goldOnSkip);
    IGameHud* hud = IGameHud::Find(world());
    if (ITreasureWindow* window = Window(); window && hud && hud->GoldIcon())
        hud->CreateTransferAnimation({hud->GetPosition_Ui_To_World(window->SkipButtonScreenPosition()),
                                      hud->GoldCounterWorldPosition(),
                                      {0.5f, 0.5f, 0.5f},
                                      {0.5f, 0.5f, 0.5f},
                                      hud->GoldIcon(),
                                      nullptr},
                                     goldOnSkip);
    StartCoroutine(WaitThenEnd());
}

engine::Routine TreasureRoomController::WaitThenEnd() {
    co_await engine::WaitForSeconds{waitTimeOnEnd};
    // Listeners run while `isSkipping` is still set, so a choice or a skip made during them is
    // turned away.
    ItemSelected.Invoke();
    isSkipping = false;
}

ENGINE_COMPONENT(TreasureRoomController);

}  // namespace game
