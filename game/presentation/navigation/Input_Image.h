// An input hint (the key or button to press) that follows the control type: it shows the data's sprite for
// the current control type, and hides when the player asked for no hints (gameplay option
// `hideInputHelp`) or, with `justHideIfNotCurent`, when the data has nothing for the control type.
//   {"type": "Input_Image", "data": "input/Hint_Back", "gm": "Hint"}
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class InputManager_SO;
class Input_Image_Data_SO;

class Input_Image : public engine::Component {
public:
    engine::AssetRef<game::InputManager_SO> InputManager_SO;  // the content's shared one when not set
    engine::AssetRef<Input_Image_Data_SO> data;
    bool ignoreHideInputSetting = false;
    bool justHideIfNotCurent = false;
    bool ignoreSettingSprite = false;
    engine::Ref<engine::GameObject> gm;  // the object shown or hidden
    engine::Ref<engine::Image> Image;    // the image on `gm`, taken when it starts

    void Read(engine::FieldReader& r) override;
    void OnInputControllsChange();

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Show(bool shown) const;
};

}  // namespace game
