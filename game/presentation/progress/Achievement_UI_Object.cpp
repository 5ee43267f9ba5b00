// An achievement's tile.
#include "game/presentation/progress/Achievement_UI_Object.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/meta/achievements/Achievment.h"

namespace game {

namespace {

// Shows an achievement's face, name, description and locked or unlocked label, and opens its own
// text panel while it is selected. SetUp does the drawing and stores isUnlocked for whoever
// handles the selection later; Start only ties the panel to the select and deselect events.
void Show(const engine::Ref<engine::Text>& text, bool shown) {
    if (text) text->gameObject().SetActive(shown);
}

}  // namespace

void Achievement_UI_Object::Read(engine::FieldReader& r) {
    ReadButton(r);
    r.Field("achievment", achievment);  // a tile template leaves it to each instance
    r.Field("image", image);
    r.Field("textBackground", textBackground);
    r.Field("nameText", nameText);
    r.Field("descriptionText", descriptionText);
    r.Field("lockedText", lockedText);
    r.Field("unlockedText", unlockedText);
    r.Field("ach_normalSprite", ach_normalSprite);
    r.Field("lockedSprite", lockedSprite);
}

void Achievement_UI_Object::Start() {
    auto panel = [this](bool shown) {
        if (textBackground) textBackground->SetActive(shown);
    };
    OnSelect.Add(*this, [panel] { panel(true); });
    OnDeSelect.Add(*this, [panel] { panel(false); });
}

void Achievement_UI_Object::SetUp(bool unlocked, bool, bool) {
    isUnlocked = unlocked;
    // Closes a panel left open by an earlier selection, so that the tile starts out closed each
    // time it is set up.
    if (textBackground) textBackground->SetActive(false);
    // An unlocked tile takes the first sprite that exists: ach_normalSprite, then the
    // achievement's own, then the button's normalSprite. A locked tile uses lockedSprite alone,
    // with no fallback.
    engine::Sprite* face = lockedSprite.Get();
    if (unlocked) {
        face = ach_normalSprite.Get();
        if (!face && achievment) face = achievment->sprite.Get();
        if (!face) face = normalSprite.Get();
    }
    if (image) image->sprite.Set(face);
    Show(unlockedText, unlocked);
    Show(lockedText, !unlocked);
    // The face and labels are set before this check, so a tile without an achievement still shows
    // its state; only its name and description stay untouched.
    if (!achievment) return;
    if (nameText) nameText->SetText(MainLocalizationController::GetString(achievment->NameKey()));
    if (descriptionText)
        descriptionText->SetText(MainLocalizationController::GetString(achievment->DescriptionKey()));
}

ENGINE_COMPONENT(Achievement_UI_Object);

}  // namespace game
