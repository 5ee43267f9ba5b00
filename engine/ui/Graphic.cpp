// Shared parts of UI graphics.
#include "engine/ui/Graphic.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Reads the fields that graphics share and decides whether a graphic can be hit at a point.
void Graphic::ReadGraphic(FieldReader& r) {
    r.Field("color", color);
    r.Field("raycastTarget", raycastTarget);
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

bool Graphic::HitTest(Vec2 p) const {
    const RectTransform* rt = rectTransform();
    // Without a RectTransform a graphic has no area and is not hit.
    return raycastTarget && isActiveAndEnabled() && rt && rt->ContainsScreenPoint(p);
}

}  // namespace engine
