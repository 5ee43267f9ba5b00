// The input hint.
#include "game/presentation/navigation/Input_Image.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/options/GamePlayOptions.h"
#include "game/input/InputManager_SO.h"
#include "game/input/Input_Image_Data_SO.h"

namespace game {

// Decides whether a hint object is visible and which sprite it carries, from the control type, the
// hint's data and the player's options. The same check runs at start, on each later enable and
// whenever the input manager reports a new control scheme.
void Input_Image::Read(engine::FieldReader& r) {
    r.Field("InputManager_SO", InputManager_SO);
    r.Field("data", data);
    r.Field("ignoreHideInputSetting", ignoreHideInputSetting);
    r.Field("justHideIfNotCurent", justHideIfNotCurent);
    r.Field("ignoreSettingSprite", ignoreSettingSprite);
    r.Field("gm", gm);
}

void Input_Image::Start() {
    if (!InputManager_SO) InputManager_SO.Set(game::InputManager_SO::Shared(world()));
    if (gm) Image = gm->GetComponent<engine::Image>();
    if (InputManager_SO) InputManager_SO->ControlSchemeChanged.Add(*this, [this] { OnInputControllsChange(); });
    OnInputControllsChange();
}

void Input_Image::OnEnable() {
    // Before Start the input manager and the image may not be resolved yet; Start runs the check
    // itself once they are.
    if (started()) OnInputControllsChange();
}

void Input_Image::OnInputControllsChange() {
    if (!gm || !isActiveAndEnabled()) return;
    // Without an input manager the hint behaves as for keyboard and mouse.
    const auto type = InputManager_SO ? InputManager_SO->curentControlType
                                      : game::InputManager_SO::ControlType::keyboardMouse;
    // Comes before the option test, so a hint with ignoreHideInputSetting still hides when its
    // data lacks the control type.
    if (justHideIfNotCurent && (!data || !data->HasType(type))) return Show(false);
    if (!ignoreHideInputSetting) {
        // While no options are loaded the object keeps its present state, neither shown nor
        // hidden.
        if (!GamePlayOptions::hasData) return;
        if (GamePlayOptions::data.hideInputHelp) return Show(false);
    }
    if (Image && !ignoreSettingSprite && data) Image->sprite.Set(data->TryGetSprite(type));
    Show(true);
}

void Input_Image::Show(bool shown) const {
    gm->SetActive(shown);
}

ENGINE_COMPONENT(Input_Image);

}  // namespace game
