// The HUD as the run sees it: the canvas layers that the run's objects are made into, and the flying icons
// ("transfers") that carry gold or an item's picture from where something happened to the HUD panel it
// feeds. GameUIController (game/presentation/hud/) implements it; the run finds it in the scene, because
// presentation builds on the run.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace engine {
class Sprite;
class World;
}  // namespace engine

namespace game {

class Item;

class IGameHud : public engine::Component {
public:
    // The canvas layers, back to front.
    enum class UIRenderType : std::int32_t { Background = 0, GameUI = 1, MenuUI = 2, OnTopUI = 3 };

    struct TransferAnimData {
        engine::Vec3 origin;       // world point where the icon appears
        engine::Vec3 destination;  // world point it flies to
        engine::Vec3 startScale{1, 1, 1}, endScale{1, 1, 1};
        const engine::Template* prefab = nullptr;  // a TransferAnimationUIObject template
        engine::Sprite* spriteToChange = nullptr;  // replaces the icon's sprite when set
    };

    // Queues `count` icons as one request; the first appears once the HUD's delay between icons has run out.
    virtual void CreateTransferAnimation(const TransferAnimData& data, int count) = 0;
    // The icon templates: the coin, and an icon whose sprite the caller replaces (each null when not set).
    virtual const engine::Template* GoldIcon() const = 0;
    virtual const engine::Template* GenericIcon() const = 0;

    // A screen point (a HUD element's position) as a world point with z 0.
    virtual engine::Vec3 GetPosition_Ui_To_World(engine::Vec3 point) const = 0;
    // World points of the gold counter's coin and of the trinket panel (the root's own position without them).
    virtual engine::Vec3 GoldCounterWorldPosition() const = 0;
    virtual engine::Vec3 TrinketPanelWorldPosition() const = 0;
    // The panel of the active items, or null.
    virtual engine::Component* ActiveItemsPanel() const = 0;
    // World points of the hearts panel and of the active items' panel (the root's own position without them).
    virtual engine::Vec3 HeartsPanelWorldPosition() const = 0;
    virtual engine::Vec3 ActiveItemsPanelWorldPosition() const = 0;

    // The passive-items row, as item effects use it: where an item's icon stands (the row's own position
    // when the item has none), its icon lit or not, and the picture it shows (null: the item's own).
    virtual engine::Vec3 PassiveItemWorldPosition(const Item& item) const = 0;
    virtual void SetPassiveItemHighlight(const Item& item, bool on) = 0;
    virtual void SetPassiveItemSprite(const Item& item, engine::Sprite* sprite) = 0;

    // An item pop-up: a copy of `element` (a pop-up template) showing the items' pictures, and the text of
    // item `descId` when `useItemDesc`, queued to be shown one at a time while a level is played.
    virtual void ShowItemPopup(const engine::Template& element, const std::vector<Item*>& items, bool useItemDesc,
                               int descId) = 0;

    // The holder of a layer; null for any other value.
    virtual engine::GameObject* GetCanvasHolder(UIRenderType type) const = 0;

    // The HUD of the world's scenes, or null.
    static IGameHud* Find(const engine::World& world);
    // The layer that level timers draw their text on: the HUD's game layer, or the first game-layer canvas
    // of a scene without a HUD.
    static engine::GameObject* GameLayer(const engine::World& world);
};

}  // namespace game

template <>
struct engine::EnumNames<game::IGameHud::UIRenderType> {
    using T = game::IGameHud::UIRenderType;
    static constexpr std::pair<std::string_view, T> values[] = {
        {"Background", T::Background}, {"GameUI", T::GameUI}, {"MenuUI", T::MenuUI}, {"OnTopUI", T::OnTopUI}};
};
