// The small item text block.
#include "game/presentation/hud/ItemDescriptionTextController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

namespace {
// Writes an item's name and description and switches between two unlock texts, one for the
// unlocked and one for the locked state. Every text reference may be unset, in which case the call
// skips it.
void Show(const engine::Ref<engine::Text>& text, bool shown) {
    if (text) text->gameObject().SetActive(shown);
}
}  // namespace

void ItemDescriptionTextController::Read(engine::FieldReader& r) {
    r.Field("itemNameText", itemNameText);
    r.Field("UnlockText", UnlockText);
    r.Field("LockText", LockText);
    r.Field("DescriptionText", DescriptionText);
}

void ItemDescriptionTextController::SetName(const std::string& text) {
    if (itemNameText) itemNameText->SetText(text);
}

void ItemDescriptionTextController::SetDescription(const std::string& text) {
    if (DescriptionText) DescriptionText->SetText(text);
}

void ItemDescriptionTextController::RemoveUnlocks() {
    Show(UnlockText, false);
    Show(LockText, false);
}

// Shows one of the two texts and hides the other, so it also undoes RemoveUnlocks.
void ItemDescriptionTextController::SetUnlock(bool unlocked) {
    Show(UnlockText, unlocked);
    Show(LockText, !unlocked);
}

void ItemDescriptionTextController::SetUnlock(bool unlocked, const std::string& greenText,
                                              const std::string& redText) {
    // Both texts are replaced whatever the state, so a later SetUnlock(bool) can flip between them
    // without passing the strings again.
    if (UnlockText) UnlockText->SetText(greenText);
    if (LockText) LockText->SetText(redText);
    SetUnlock(unlocked);
}

ENGINE_COMPONENT(ItemDescriptionTextController);

}  // namespace game
