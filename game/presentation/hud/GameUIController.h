// The HUD root of the level scene (the run's IGameHud): the way the rest of the game reaches the HUD panels,
// the four canvas layers that windows and popups are created into, and the flying-icon ("transfer")
// animations: hearts, coins or other icons that fly from where something happened (a board cell, an item's
// tile) to the HUD panel they feed, which reacts as each one arrives.
//
//   ui->CreateTransferAnimation({origin, ui->GoldCounterWorldPosition(), {1, 1, 1}, {0.5f, 0.5f, 1},
//                                ui->gold_prefab.Get(), nullptr}, 5);   // five coins, TransferAnimDelay
//                                apart
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/graphics/Sprite.h"
#include "engine/render/Camera.h"
#include "game/run/player/IGameHud.h"

namespace game {

class ComboCounterUI;
class PlayerActiveItemsUIController;
class PlayerGoldUIController;
class PlayerHpUIController;
class PlayerPassiveItemsUIController;
class PlayerTrinketUI;
class TransferAnimationUIObject;
class UnlockedRoomsCounterUIController;

class GameUIController : public IGameHud {
public:
    static inline GameUIController* Instance = nullptr;  // the newest HUD

    engine::Ref<engine::GameObject> Background_Holder, GameUI_Holder, MenuUI_Holder, OnTopUI_Holder;
    engine::TemplateRef gold_prefab;    // the coin icon
    engine::TemplateRef genericPrefab;  // an icon whose sprite the caller replaces
    // The panels, each found among the root's children when not set.
    engine::Ref<PlayerHpUIController> playerHpUIController;
    engine::Ref<PlayerActiveItemsUIController> playerActiveItemsUIController;
    engine::Ref<UnlockedRoomsCounterUIController> unlockedRoomsCounterUIController;
    engine::Ref<PlayerGoldUIController> playerGoldUIController;
    engine::Ref<game::ComboCounterUI> ComboCounterUI;
    engine::Ref<game::PlayerPassiveItemsUIController> PlayerPassiveItemsUIController;
    engine::Ref<game::PlayerTrinketUI> PlayerTrinketUI;
    engine::Ref<engine::Camera> Camera;  // the main camera when not set
    // One queue of icons per request and, at the same index, the time left before its next icon.
    std::vector<std::deque<TransferAnimData>> list;
    std::vector<float> delayList;
    float TransferAnimDelay = 0.1f;  // seconds between two icons of one request

    void Read(engine::FieldReader& r) override;

    // Queues `count` icons as one request; the first appears once TransferAnimDelay has run out.
    void CreateTransferAnimation(const TransferAnimData& data, int count) override;
    const engine::Template* GoldIcon() const override { return gold_prefab.Get(); }
    const engine::Template* GenericIcon() const override { return genericPrefab.Get(); }
    // Creates one icon at once and sends it on its way.
    TransferAnimationUIObject* CreateTransSingle(const TransferAnimData& data);
    // The icons queued and not yet shown.
    int QueuedIconCount() const;

    // A screen point (a HUD element's position) as a world point with z 0.
    engine::Vec3 GetPosition_Ui_To_World(engine::Vec3 point) const override;
    // World points of the gold counter and of the trinket panel (the root's own position without them).
    engine::Vec3 GoldCounterWorldPosition() const override;
    engine::Vec3 TrinketPanelWorldPosition() const override;
    engine::Component* ActiveItemsPanel() const override;
    engine::Vec3 HeartsPanelWorldPosition() const override;
    engine::Vec3 ActiveItemsPanelWorldPosition() const override;

    // The passive row and the item pop-ups, as item effects reach them.
    engine::Vec3 PassiveItemWorldPosition(const Item& item) const override;
    void SetPassiveItemHighlight(const Item& item, bool on) override;
    void SetPassiveItemSprite(const Item& item, engine::Sprite* sprite) override;
    void ShowItemPopup(const engine::Template& element, const std::vector<Item*>& items, bool useItemDesc,
                       int descId) override;

    // The holder of a layer; null for any other value.
    engine::GameObject* GetCanvasHolder(UIRenderType type) const override;
    // An instance of a template in a layer (without a parent for an unknown layer).
    engine::GameObject* InstantiateToCanvas(const engine::Template& object, UIRenderType type);
    template <class T>
    T* InstantiateToCanvas(const engine::Template& object, UIRenderType type) {
        engine::GameObject* o = InstantiateToCanvas(object, type);
        return o ? o->GetComponent<T>() : nullptr;
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Vec3 WorldPositionOf(const engine::Component* panel) const;
};

}  // namespace game
