// Drawing UI images.
#include "engine/ui/Image.h"

#include "engine/core/TypeRegistry.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Reads an image's fields and draws it as a tinted sprite, or as a filled rectangle when it has no
// sprite, with a second additive pass if the material asks for one.
void Image::Read(FieldReader& r) {
    ReadGraphic(r);
    r.Field("sprite", sprite);
    r.Field("material", material);
    r.Field("preserveAspect", preserveAspect);
}

void Image::Draw(UiPainter& painter) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect rect = rt->ScreenRect();
    Color tint = color * stateTint;
    tint.a *= painter.alpha;
    if (material && material->blend == BlendMode::Alpha) tint = tint * material->color;
    // Also skips the glow: an image with no alpha of its own shows none.
    if (tint.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    if (!sprite) {
        painter.backend.FillRect(rect, tint);
        return;
    }
    if (preserveAspect && sprite->height() > 0) {
        const float aspect = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
        // A 200 x 100 sprite in a 100 x 100 rectangle has aspect 2, so w = 100 and h = 50, centred
        // with 25 left above and below.
        const float w = std::min(rect.width, rect.height * aspect), h = w / aspect;
        rect = {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
    }
    SpriteDraw d;
    d.sprite = sprite.Get();
    d.rect = rect;
    d.pivot = {rect.width / 2, rect.height / 2};
    d.tint = tint;
    painter.backend.DrawSprite(d);
    if (material && material->blend == BlendMode::Additive) {
        d.blend = BlendMode::Additive;
        // The glow takes the material's colour and the groups' alpha, not the image's colour or
        // state tint.
        d.tint = {material->color.r, material->color.g, material->color.b, material->color.a * painter.alpha};
        painter.backend.DrawSprite(d);
    }
}

ENGINE_COMPONENT(Image);

}  // namespace engine
