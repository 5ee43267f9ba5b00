// Anchored layout of UI rectangles.
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RectTransform::Placement::Read(FieldReader& r) {
    r.Field("anchorMin", anchorMin);
    r.Field("anchorMax", anchorMax);
    r.Field("pivot", pivot);
    r.Field("position", anchoredPosition);
    r.Field("size", sizeDelta);
}

void RectTransform::Read(FieldReader& r) {
    Placement portrait = Current();
    portrait.Read(r);
    Use(portrait);
    size_ = sizeDelta;
    Placement landscape = portrait;  // what it does not name stays as in portrait
    if (r.Field("landscape", landscape)) other_ = landscape;
    r.Field("shrinkToFit", shrinkToFit);
}

void RectTransform::Use(const Placement& p) {
    anchorMin = p.anchorMin;
    anchorMax = p.anchorMax;
    pivot = p.pivot;
    anchoredPosition = p.anchoredPosition;
    sizeDelta = p.sizeDelta;
}

void RectTransform::LayOut(const Rect& parent, bool landscapeScreen) {
    Vec3& local = transform().localPosition;
    if (other_ && landscapeScreen != landscape_) {
        // The screen turned: the placement in use is kept as it is now, the other one comes in.
        const Placement now = Current();
        Use(*other_);
        other_ = now;
        landscape_ = landscapeScreen;
        laidOut_ = false;  // the transform's position belongs to the other placement
    }
    // Someone moved the transform since the last layout: the move becomes part of the anchored position.
    if (laidOut_ && (local.x != written_.x || local.y != written_.y))
        anchoredPosition += Vec2{local.x - written_.x, local.y - written_.y};
    const Vec2 lo{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    const Vec2 hi{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    size_ = Vec2{hi.x - lo.x, hi.y - lo.y} + sizeDelta;
    if (shrinkToFit) {
        float scale = 1;
        if (parent.width > 0 && size_.x > parent.width) scale = std::min(scale, parent.width / size_.x);
        if (parent.height > 0 && size_.y > parent.height) scale = std::min(scale, parent.height / size_.y);
        transform().localScale = {scale, scale, 1};
    }
    const Vec2 reference{Lerp(lo.x, hi.x, pivot.x), Lerp(lo.y, hi.y, pivot.y)};
    written_ = reference + anchoredPosition;
    local.x = written_.x;
    local.y = written_.y;
    laidOut_ = true;
}

Rect RectTransform::ScreenRect() const {
    const Rect r = rect();
    const Vec3 corners[4] = {transform().TransformPoint({r.x, r.y, 0}),
                             transform().TransformPoint({r.x + r.width, r.y, 0}),
                             transform().TransformPoint({r.x, r.y + r.height, 0}),
                             transform().TransformPoint({r.x + r.width, r.y + r.height, 0})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec3& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

ENGINE_COMPONENT(RectTransform);

}  // namespace engine
