// Canvas scaling and the layout pass of its tree.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::Read(FieldReader& r) {
    r.Field("layer", layer);
    r.Field("sortingOrder", sortingOrder);
    r.Field("referenceResolution", referenceResolution);
    r.Field("matchWidthOrHeight", matchWidthOrHeight);
    r.Field("fitReference", fitReference);
    // LayOut divides by both axes and takes logarithms of the ratios, so neither may be zero or
    // negative.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0)
        r.Error("referenceResolution", "must be above 0 on both axes");
}

bool Canvas::isRoot() const {
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

namespace {
// Works from the top down, because each rectangle is laid out within its parent's. An object
// without a RectTransform hands its children an empty rectangle at the origin.
void LayOutTree(GameObject& object, const Rect& parentRect, bool landscape) {
    Rect own{0, 0, 0, 0};
    if (auto* rt = object.GetComponent<RectTransform>()) {
        rt->LayOut(parentRect, landscape);
        own = rt->rect();
    }
    if (auto* grid = object.GetComponent<GridLayoutGroup>(); grid && grid->enabled()) grid->Arrange(own);
    for (auto& child : object.children())
        if (child->activeSelf()) LayOutTree(*child, own, landscape);
}
}  // namespace

void Canvas::LayOut(Vec2Int screen) {
    // At least one pixel each way, so a minimised window cannot give a scale of zero.
    const float w = std::max(1, screen.x), h = std::max(1, screen.y);
    const float m = Clamp(matchWidthOrHeight, 0, 1);
    const float byWidth = w / referenceResolution.x, byHeight = h / referenceResolution.y;
    // Blending logarithms gives the geometric mean at 0.5: a 1080 by 960 screen on a 540 by 960
    // reference has ratios 2 and 1, so the scale is about 1.41, or 1 with `fitReference`.
    scale_ =
        fitReference ? std::min(byWidth, byHeight) : std::exp(Lerp(std::log(byWidth), std::log(byHeight), m));
    rect_ = {0, 0, w / scale_, h / scale_};
    Transform& t = transform();
    // Screen space whatever the parents: the canvas sits at the screen's origin with the scale above.
    t.localRotation = t.parent() ? -t.parent()->rotation() : 0;
    const Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3{1, 1, 1};
    // Cancels the parent's scale: a canvas scale of 3 under a parent scaled by 2 is stored as 1.5.
    // A parent scale of zero cannot be cancelled and is ignored.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    t.localScale = {div(scale_, parentScale.x), div(scale_, parentScale.y), 1};
    t.SetPosition({0, 0, 0});
    // The rectangle is in canvas units, but orientation comes from the screen; a square screen
    // counts as portrait.
    for (auto& child : gameObject().children())
        if (child->activeSelf()) LayOutTree(*child, rect_, screen.x > screen.y);
}

std::vector<Canvas*> CanvasesInDrawOrder(const World& world) {
    std::vector<Canvas*> out;
    world.ForEachObject(false, [&](GameObject& o) {
        for (Canvas* c : o.GetComponents<Canvas>())
            if (c->enabled() && c->isRoot()) out.push_back(c);
        return true;
    });
    // The stable sort keeps canvases of equal layer and order in the order the world visited them.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->layer != b->layer) return a->layer < b->layer;
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

ENGINE_COMPONENT(Canvas);

}  // namespace engine
