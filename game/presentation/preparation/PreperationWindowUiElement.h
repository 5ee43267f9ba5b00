// PreperationWindowUiElement: one tile of the preparation window, one kind of preparation item: its picture,
// "x" + the copies owned, a check mark when a copy is marked for the run. The selected tile shows the
// window's shared description panel and the one button that applies: mark a copy, unmark it, or buy one
// when none is left. A kind not yet unlocked shows its hidden name and look, and no button.
#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "game/meta/runstart/PreperationData_SO.h"
#include "game/presentation/ui/TouchSelectButton.h"

namespace game {

class Item;

class PreperationWindowUiElement : public TouchSelectButton {
public:
    int id = 0;  // the tile's entry in the window's designer data
    PreperationElementType type = PreperationElementType::basic;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> counter, nameText, ItemDescription, HiddenDescription;
    std::string hiddenName = "?";
    engine::Ref<engine::GameObject> SelectedCheckMark;
    engine::AssetRef<engine::Material> BaseMat, hiddenMat;
    engine::Ref<engine::GameObject> selectForRun, deselectForRun, BuyItem;
    bool isSelected = false;

    void Read(engine::FieldReader& r) override;

    void UpdateUI(const Item* item, int count, bool selected, bool unlocked);

protected:
    void Start() override;

private:
    void OnPointerSelect() { isSelected = true; }
    void OnPointerDeSelect();
    void LockedLook();
    static void Show(engine::Ref<engine::GameObject>& object, bool shown);
};

}  // namespace game
