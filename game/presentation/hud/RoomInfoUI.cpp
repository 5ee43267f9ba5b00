// The room information line.
#include "game/presentation/hud/RoomInfoUI.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/map/RoomType.h"

namespace game {

// Composes the line from the localized room name and, for a secret kind, its count, so 1 of 3 adds
// " 1/3" to the name. The hidden flag is read while composing, so HideCounts shows from the next
// UpdateText on.
void RoomInfoUI::Read(engine::FieldReader& r) {
    r.Field("text", text);
}

void RoomInfoUI::Awake() {
    if (!text) text = GetComponentInChildren<engine::Text>(true);
    // A null kind empties the line, so the designer's text does not stay until the first room is
    // reported.
    UpdateText(nullptr, 0, 0);
}

void RoomInfoUI::UpdateText(const RoomType* kind, int curentCount, int maxCount) {
    if (!text) return;
    if (!kind) {
        text->SetText("");
        return;
    }
    std::string line = MainLocalizationController::GetString(kind->NameKey());
    if (kind->isSecretRoom)
        line += isHidden ? " ?/?" : " " + std::to_string(curentCount) + "/" + std::to_string(maxCount);
    text->SetText(line);
}

ENGINE_COMPONENT(RoomInfoUI);

}  // namespace game
