// Drawing UI text: layout in the rectangle at the canvas's scale, then runs and inline sprites.
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Parses rich text when the string changes and, on each draw, sends its laid-out runs and inline
// sprites to the backend. The layout is kept between frames: laidOutBy_ and laidOutWith_ record
// the backend and the parameters it was made for, and a mismatch in either makes a new one.
void Text::Read(FieldReader& r) {
    ReadGraphic(r);
    std::string t;
    // Goes through SetText so that parsed_ follows the string.
    if (r.Field("text", t)) SetText(std::move(t));
    r.Field("font", font);
    r.Field("fontSize", fontSize);
    r.Field("align", align);
    r.Field("verticalAlign", verticalAlign);
    r.Field("wrap", wrap);
    r.Field("maxVisibleCharacters", maxVisibleCharacters);
    r.Field("spriteSet", spriteSet);
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    parsed_ = ParseRichText(text_);
    // The compared parameters do not hold the text, so without this reset a new string with the
    // same settings would be drawn with the old layout.
    laidOutBy_ = nullptr;
}

void Text::Draw(UiPainter& painter) {
    const RectTransform* rt = rectTransform();
    if (!rt || parsed_.elements.empty()) {
        // Emptied so that lastLayout() does not return what an earlier frame drew.
        layout_ = {};
        laidOutBy_ = nullptr;
        return;
    }
    TextLayoutParams p;
    p.face = FaceOf(font.Get(), painter.assets);
    // A fontSize of 24 at a vertical scale of 1.5 gives 36 pixels; a tiny scale still gives 1.
    p.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * transform().lossyScale().y)));
    p.box = rt->ScreenRect();
    p.align = align;
    p.verticalAlign = verticalAlign;
    p.wrap = wrap;
    p.maxVisible = maxVisibleCharacters;
    p.color = color * stateTint;
    p.color.a *= painter.alpha;
    p.sprites = spriteSet        ? spriteSet.Get()
                : painter.assets ? painter.assets->Get<TextSpriteSet>("text/Sprites")
                                 : nullptr;
    if (laidOutBy_ != &painter.backend || p != laidOutWith_) {
        layout_ = LayoutText(parsed_, p, painter.backend);
        laidOutWith_ = p;
        laidOutBy_ = &painter.backend;
    }
    for (const TextRun& run : layout_.runs) {
        if (run.color.a <= 0) continue;
        painter.backend.DrawText({p.face, p.pixelSize, run.text, run.baseline, run.color});
    }
    for (const TextSprite& s : layout_.sprites) {
        SpriteDraw d;
        d.sprite = s.sprite;
        d.rect = s.rect;
        // Inline sprites keep their own colours and take only the text's opacity, which includes
        // the canvas groups' fade.
        d.tint = {1, 1, 1, p.color.a};
        painter.backend.DrawSprite(d);
    }
}

ENGINE_COMPONENT(Text);

}  // namespace engine
