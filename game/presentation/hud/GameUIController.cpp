// The HUD root: panels, layers and the transfer queue.
#include "game/presentation/hud/GameUIController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/hud/ComboCounterUI.h"
#include "game/presentation/hud/GameUI_ItemShower.h"
#include "game/presentation/hud/PassiveItemUIElement.h"
#include "game/presentation/hud/PlayerActiveItemsUIController.h"
#include "game/presentation/hud/PlayerGoldUIController.h"
#include "game/presentation/hud/PlayerHpUIController.h"
#include "game/presentation/hud/PlayerPassiveItemsUIController.h"
#include "game/presentation/hud/PlayerTrinketUI.h"
#include "game/presentation/hud/TransferAnimationUIObject.h"
#include "game/presentation/hud/UnlockedRoomsCounterUIController.h"

namespace game {

// Links the game to the HUD: it turns panel positions into world points, creates objects in the
// canvas layers, forwards item effects to the passive row and the pop-up queue, and spawns flying
// icons. Icon requests go into list and delayList, which Update drains frame by frame through
// CreateTransSingle. The two vectors are matched by index, so entries must be added and erased in
// both together. Awake fills the references the other methods use, and those methods accept a
// missing panel.
void GameUIController::Read(engine::FieldReader& r) {
    r.Field("Background_Holder", Background_Holder);
    r.Field("GameUI_Holder", GameUI_Holder);
    r.Field("MenuUI_Holder", MenuUI_Holder);
    r.Field("OnTopUI_Holder", OnTopUI_Holder);
    r.Field("gold_prefab", gold_prefab);
    r.Field("genericPrefab", genericPrefab);
    r.Field("Camera", Camera);
    r.Field("TransferAnimDelay", TransferAnimDelay);
}

void GameUIController::Awake() {
    // Instance is replaced right after this, so the old HUD's OnDestroy, which clears only its own
    // pointer, cannot reset the new one.
    if (Instance && Instance != this) world().Destroy(Instance);
    Instance = this;
    list.clear();
    delayList.clear();
    if (!Camera) Camera = engine::Camera::Main(world());
    // Read loads none of the panels, so a panel that nothing else has set is looked up here.
    FillFromChildren(playerHpUIController);
    FillFromChildren(playerActiveItemsUIController);
    FillFromChildren(unlockedRoomsCounterUIController);
    FillFromChildren(playerGoldUIController);
    FillFromChildren(ComboCounterUI);
    FillFromChildren(PlayerPassiveItemsUIController);
    FillFromChildren(PlayerTrinketUI);
}

void GameUIController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// --- transfers ---

void GameUIController::CreateTransferAnimation(const TransferAnimData& data, int count) {
    // A negative count becomes 0 instead of a huge unsigned size. An empty request creates no
    // icon, and Update removes it when its delay runs out.
    list.emplace_back(static_cast<size_t>(std::max(count, 0)), data);
    delayList.push_back(TransferAnimDelay);
}

int GameUIController::QueuedIconCount() const {
    int queued = 0;
    for (const auto& request : list) queued += static_cast<int>(request.size());
    return queued;
}

// Every request runs on its own clock: an icon when its delay runs out, then the next one a delay later.
void GameUIController::Update() {
    if (!list.empty()) world().RequestFrame();  // transfers wait their turn
    // With a delay of 0.1 s, a request for 3 icons shows them about 0.1, 0.2 and 0.3 s after it
    // was queued, and two requests made together run side by side.
    for (float& delay : delayList) delay -= time().deltaTime;
    for (size_t i = 0; i < list.size();) {
        if (delayList[i] <= 0) {
            // The delay starts afresh and time overrun is not carried over, so a request shows at
            // most one icon per frame: after a 0.25 s frame one icon appears, not two.
            delayList[i] = TransferAnimDelay;
            if (!list[i].empty()) {
                // Copied, because pop_front destroys the queued element before the icon is
                // created.
                const TransferAnimData data = list[i].front();
                list[i].pop_front();
                CreateTransSingle(data);
            }
            if (list[i].empty()) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                delayList.erase(delayList.begin() + static_cast<std::ptrdiff_t>(i));
                // The next request has moved into slot i, so i must not advance or that request
                // would be skipped this frame.
                continue;
            }
        }
        ++i;
    }
}

// Places the icon at the origin with no rotation, swaps its sprite when one is given, sets the
// start scale and only then starts the flight. It returns null without a prefab or an instance,
// but also when the instance lacks a TransferAnimationUIObject; in that last case the object
// exists and stays at the origin.
TransferAnimationUIObject* GameUIController::CreateTransSingle(const TransferAnimData& data) {
    if (!data.prefab) return nullptr;
    engine::GameObject* object = world().Instantiate(*data.prefab);
    if (!object) return nullptr;
    object->transform().SetPosition(data.origin);
    object->transform().localRotation = 0;
    auto* icon = object->GetComponent<TransferAnimationUIObject>();
    if (data.spriteToChange && icon && icon->SpriteRenderer)
        icon->SpriteRenderer->sprite.Set(data.spriteToChange);
    object->transform().localScale = data.startScale;
    if (icon) icon->StartTransfer(data.destination, data.endScale);
    return icon;
}

// --- positions and layers ---

engine::Vec3 GameUIController::GetPosition_Ui_To_World(engine::Vec3 point) const {
    // Without a camera the result is the world origin, not the HUD's position.
    if (!Camera) return {};
    engine::Vec3 world = Camera->ScreenToWorldPoint(point);
    // Drops the depth the camera gives, so icons start and land on the z 0 plane.
    world.z = 0;
    return world;
}

// Gives the world point of the centre of the panel's screen rectangle: x 100, y 40, width 60 and
// height 20 give the screen point (130, 50). A null panel, or one without a RectTransform, gives
// the root's own position, so callers need no check.
engine::Vec3 GameUIController::WorldPositionOf(const engine::Component* panel) const {
    const auto* rect = panel ? panel->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return transform().position();
    const engine::Rect r = rect->ScreenRect();
    return GetPosition_Ui_To_World({r.x + r.width / 2, r.y + r.height / 2, 0});
}

engine::Vec3 GameUIController::GoldCounterWorldPosition() const {
    // The coin (the panel's animated icon) rather than the number: a coin flying in must not hide the digit
    // it changes.
    const PlayerGoldUIController* gold = playerGoldUIController.Get();
    const engine::Animator* coin = gold ? gold->animator.Get() : nullptr;
    // A coin without a RectTransform would send icons to the HUD root, so the whole gold panel is
    // used instead.
    if (coin && coin->GetComponent<engine::RectTransform>()) return WorldPositionOf(coin);
    return WorldPositionOf(gold);
}

engine::Vec3 GameUIController::TrinketPanelWorldPosition() const {
    return WorldPositionOf(PlayerTrinketUI.Get());
}

engine::Component* GameUIController::ActiveItemsPanel() const {
    return playerActiveItemsUIController.Get();
}

engine::Vec3 GameUIController::HeartsPanelWorldPosition() const {
    return WorldPositionOf(playerHpUIController.Get());
}

engine::Vec3 GameUIController::ActiveItemsPanelWorldPosition() const {
    return WorldPositionOf(playerActiveItemsUIController.Get());
}

// --- the passive row and the item pop-ups ---

engine::Vec3 GameUIController::PassiveItemWorldPosition(const Item& item) const {
    const game::PlayerPassiveItemsUIController* row = PlayerPassiveItemsUIController.Get();
    const PassiveItemUIElement* element = row ? row->FindElement(&item) : nullptr;
    // An item without an element in the row falls back to the centre of the row, and without a row
    // to the HUD root.
    return element ? WorldPositionOf(element) : WorldPositionOf(row);
}

void GameUIController::SetPassiveItemHighlight(const Item& item, bool on) {
    if (game::PlayerPassiveItemsUIController* row = PlayerPassiveItemsUIController.Get())
        row->SetHighlight(&item, on);
}

void GameUIController::SetPassiveItemSprite(const Item& item, engine::Sprite* sprite) {
    if (game::PlayerPassiveItemsUIController* row = PlayerPassiveItemsUIController.Get())
        row->SetSprite(&item, sprite);
}

void GameUIController::ShowItemPopup(const engine::Template& element, const std::vector<Item*>& items,
                                     bool useItemDesc, int descId) {
    GameUI_ItemShower* shower = GameUI_ItemShower::Instance;
    if (!shower) return;
    auto* popup = world().Instantiate<GameUI_ItemShower_Element>(element, &shower->gameObject());
    if (!popup) return;
    // The pop-up is filled before AddToQueue hides it, so it is ready whenever its turn comes.
    popup->SetUpItems(items, useItemDesc, descId);
    GameUI_ItemShower::AddToQueue(popup);
}

engine::GameObject* GameUIController::GetCanvasHolder(UIRenderType type) const {
    switch (type) {
        case UIRenderType::Background:
            return Background_Holder.Get();
        case UIRenderType::GameUI:
            return GameUI_Holder.Get();
        case UIRenderType::MenuUI:
            return MenuUI_Holder.Get();
        case UIRenderType::OnTopUI:
            return OnTopUI_Holder.Get();
    }
    // Reached only by a value that matches no case, since each case returns.
    return nullptr;
}

engine::GameObject* GameUIController::InstantiateToCanvas(const engine::Template& object, UIRenderType type) {
    return world().Instantiate(object, GetCanvasHolder(type));
}

ENGINE_COMPONENT(GameUIController);

}  // namespace game
