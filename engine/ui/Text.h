// Text: rich text in a UI rectangle (colour tags, <sprite=N> from a sprite set), in a font that a language
// may choose. `maxVisibleCharacters` reveals only the first N visible characters (a typewriter).
//   {"type": "Text", "text": "15 <sprite=0>", "fontSize": 24, "align": "center", "color": "#ffe080"}
#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/graphics/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextSpriteSet.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    AssetRef<Font> font;  // none: the default face
    int fontSize = 24;    // canvas units
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool wrap = true;
    int maxVisibleCharacters = -1;      // < 0: every character
    AssetRef<TextSpriteSet> spriteSet;  // none: the content's "text/Sprites"

    void Read(FieldReader& r) override;
    void Draw(UiPainter& painter) override;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // Characters and sprites a reader sees, tags excluded.
    int visibleCharacterCount() const { return parsed_.visibleCount(); }
    const RichText& parsed() const { return parsed_; }
    // The layout of the last frame drawn (tests, and callers that size things to the text); empty when
    // nothing was drawn.
    const TextLayoutResult& lastLayout() const { return layout_; }

private:
    std::string text_;
    RichText parsed_;
    // Laid out again only when the text or a parameter (size, font, box, colour, ...) changes.
    TextLayoutResult layout_;
    TextLayoutParams laidOutWith_;
    const RenderBackend* laidOutBy_ = nullptr;  // null: layout_ does not hold the current text
};

template <>
struct EnumNames<TextAlign> {
    static constexpr std::pair<std::string_view, TextAlign> values[] = {
        {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};
};
template <>
struct EnumNames<TextVerticalAlign> {
    static constexpr std::pair<std::string_view, TextVerticalAlign> values[] = {
        {"top", TextVerticalAlign::Top},
        {"middle", TextVerticalAlign::Middle},
        {"bottom", TextVerticalAlign::Bottom}};
};

}  // namespace engine
