// The text label.
#include "game/presentation/ui/TextLabel.h"

#include "engine/core/Content.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/graphics/Font.h"

namespace game {

// Forwards label calls to the Text on the same object, looked up again on each call. With no Text,
// reading gives an empty string and the setters do nothing.
std::string TextLabel::GetText() const {
    engine::Text* text = Text();
    return text ? text->text() : std::string();
}

void TextLabel::SetText(const std::string& value) {
    if (engine::Text* text = Text()) text->SetText(value);
}

void TextLabel::SetFont(const std::string& family) {
    engine::Text* text = Text();
    if (!text) return;
    for (engine::Font* font : world().content().assets().All<engine::Font>()) {
        // The family name must match exactly; when none does, the current font stays.
        if (font->face.family == family) {
            text->font.Set(font);
            return;
        }
    }
}

ENGINE_COMPONENT(TextLabel);

}  // namespace game
