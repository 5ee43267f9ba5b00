// The treasure room's window: a row of free item tiles of which the player takes one (two taps), or a skip
// button. It only shows and reports: the treasure room controller fills it, hears `ItemSelected` and
// `SkipRequested`, and closes it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/ILocalizationCollectable.h"
#include "game/presentation/shop/ItemSelectUI.h"
#include "game/presentation/shop/ItemWindowText.h"
#include "game/run/shop/ITreasureWindow.h"

namespace game {

class InputListener;
class Item;

class TresureRoomUIController : public engine::Component,
                                public ILocalizationCollectable,
                                public ITreasureWindow {
public:
    static constexpr const char* activeItemKey = "ItemType_ActiveItem";
    static constexpr const char* passiveItemKey = "ItemType_PassiveItem";
    static constexpr const char* overrideItemKey = "ItemType_OverrideItem";

    std::vector<engine::Ref<ItemSelectUI>> itemSelectUIs;  // in creation order
    engine::TemplateRef prefab;                            // the tile
    engine::Ref<engine::Text> itemDescription, itemName, activeText, onItemOverride;
    ItemSelectUI::ItemSelecEvent ItemSelected;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<game::InputListener> InputListener;
    engine::Ref<engine::GameObject> itemsHolder;  // the tiles' parent
    engine::Ref<engine::Button> skipButton;
    engine::Event<> SkipRequested;
    std::string activeItemStr = "Active item";
    std::string passiveItemStr = "Passive item";
    std::string willRemoveItemStr = "Will remove";
    float fadeOutSpeed = 1;  // above 0: the tiles not taken vanish when one is taken

    void Read(engine::FieldReader& r) override;

    void CreateWindow(const std::vector<Item*>& items) override;
    void CloseWIndow() override;
    void StartFadeAnimation(ItemSelectUI* selected);
    void RemoveItemUI(ItemSelectUI* tile);
    void RequestSkip() { SkipRequested.Invoke(); }
    void OnItemEnter(ItemSelectUI* tile);
    void OnItemExit(ItemSelectUI* tile);
    void OnItemSelected(ItemSelectUI* tile);
    void SetText(const Item* item);

    // The window as the treasure room sees it.
    void StartFadeAnimation(engine::GameObject* selected) override;
    engine::Vec3 SkipButtonScreenPosition() const override {
        return skipButton ? skipButton->transform().position() : engine::Vec3{};
    }
    void AddItemSelectedListener(const engine::Object& owner,
                                 std::function<void(const Choice&)> listener) override;
    void AddSkipRequestedListener(const engine::Object& owner, std::function<void()> listener) override {
        SkipRequested.Add(owner, std::move(listener));
    }

    std::vector<LocalizedString> OnLocalizationCollection() const override;
    std::vector<std::string> GetLocalizationIDs() const override;
    bool SkipLocalization() const override { return false; }

protected:
    // Binds the skip button, closes the window and takes the labels in the current language.
    void Start() override;

private:
    ItemWindowText Texts() const;
    engine::Routine ItemSelectAnim(int selected);
};

}  // namespace game
