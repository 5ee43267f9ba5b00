// The game's touch button, the base of every item and window tile: the first tap selects it, a tap on the
// selected button clicks it. One button of the whole game is selected at a time, so selecting a tile in one
// window deselects a tile of any other. A button with `clearOnClick` only clears the selection.
//
//   tile->OnSelect.Add(*this, [..] { describe it });   // the first tap (and OnDeSelect when it loses it)
//   tile->OnClick.Add(*this, [..] { take it });        // a tap on the selected tile
//   TouchSelectButton::SelectedChanged / ButtonClicked: the same, for every button of the game
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class TouchSelectButton : public engine::Component, public engine::PointerClickHandler {
public:
    // The one selected button of the game, or none (a destroyed button reads as none).
    static inline engine::Ref<TouchSelectButton> TouchSelected;
    // A button became selected (with it), or a clearing button cleared the selection (with none).
    static inline engine::Event<TouchSelectButton*> SelectedChanged;
    // The selected button was tapped again.
    static inline engine::Event<TouchSelectButton*> ButtonClicked;

    engine::Event<> OnClick, OnSelect, OnDeSelect;
    bool clearOnClick = false;
    engine::Ref<engine::Image> target;  // shows the button's state; own image when not set
    engine::AssetRef<engine::Sprite> normalSprite, selectedlSprite;

    void Read(engine::FieldReader& r) override;

    void OnPointerClick(const engine::PointerEventData& e) override;
    // Shows the selected or the normal sprite on `target`, when both are set.
    void SetSprite(bool isSelect);
    bool IsSelected() const { return TouchSelected.Get() == this; }

protected:
    void ReadButton(engine::FieldReader& r);
    void Awake() override;
    // The selected button lets the selection go, with no SelectedChanged.
    void OnDisable() override;

private:
    static void DeselectCurrent();
};

}  // namespace game
