// The practice scene's buttons.
#include "game/presentation/tutorial/levels/PracticeLevelList.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/map/RoomType.h"
#include "game/presentation/tutorial/levels/MainPracticeController.h"

namespace game {

// Builds one entry for each practised kind at the start and then keeps the mark in step with the
// controller. A click only asks the controller for a level; the mark moves when LevelChosen comes
// back, so a choice the controller ignores leaves it where it was. One number serves throughout as
// the index into typeToHide, the index into entries_ and the level id.
void PracticeLevelList::Read(engine::FieldReader& r) {
    r.Field("practice", practice);
    r.Required("entryTemplate", entryTemplate);
    r.Field("spacing", spacing);
}

void PracticeLevelList::Start() {
    if (!practice) practice = world().FindObjectOfType<MainPracticeController>(true);
    MainPracticeController* controller = practice.Get();
    if (!controller || !entryTemplate) return;
    for (size_t i = 0; i < controller->typeToHide.size(); ++i) {
        engine::GameObject* entry = world().Instantiate(*entryTemplate, &gameObject());
        // Stored even when the kind, icon or button is missing, so that entries_[i] stays the
        // entry of level i for MarkChosen.
        entries_.emplace_back(entry);
        if (auto* rect = entry->GetComponent<engine::RectTransform>())
            rect->anchoredPosition.y -= spacing * static_cast<float>(i);
        if (const RoomType* kind = controller->typeToHide[i].Get()) {
            if (engine::GameObject* icon = entry->FindChild("Icon"))
                if (auto* image = icon->GetComponent<engine::Image>()) image->sprite.Set(kind->DisplayIcon());
            if (engine::GameObject* name = entry->FindChild("Name"))
                if (auto* text = name->GetComponent<engine::Text>())
                    text->SetText(MainLocalizationController::GetString(kind->NameKey()));
        }
        if (auto* button = entry->GetComponent<engine::Button>()) {
            // A copy for each handler: the loop counter is gone by the time a button is clicked.
            const int level = static_cast<int>(i);
            button->onClick.Add(*this, [this, level] {
                if (practice) practice->LoadLevel(level);
            });
        }
    }
    controller->LevelChosen.Add(*this, [this](int index) { MarkChosen(index); });
    // A level may have been chosen before the subscription above, and that event would have been
    // missed, so the mark is also set from the saved id. An id of -1 matches no entry and clears
    // every mark.
    MarkChosen(controller->savedId);
}

void PracticeLevelList::MarkChosen(int index) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (engine::GameObject* entry = entries_[i].Get())
            if (engine::GameObject* mark = entry->FindChild("Chosen"))
                mark->SetActive(static_cast<int>(i) == index);
}

ENGINE_COMPONENT(PracticeLevelList);

}  // namespace game
