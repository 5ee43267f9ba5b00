// Drawing the canvases' trees.
#include "engine/ui/UiRenderer.h"

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
// Walks each canvas's tree, drawing an object's own graphics before its children. Group alphas
// multiply on the way down, so 0.5 inside 0.5 draws at 0.25, and an inactive or fully faded object
// ends the walk for its whole subtree.
void DrawTree(GameObject& object, UiPainter& painter, float parentAlpha) {
    if (!object.activeInHierarchy()) return;
    float alpha = parentAlpha;
    for (const CanvasGroup* g : object.GetComponents<CanvasGroup>())
        if (g->enabled()) alpha *= g->alpha;
    if (alpha <= 0) return;
    // The painter is shared by the whole walk, so each object sets its alpha again after a
    // sibling's subtree has changed it.
    painter.alpha = alpha;
    for (auto& c : object.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->enabled()) g->Draw(painter);
    }
    for (auto& child : object.children()) DrawTree(*child, painter, alpha);
}
}  // namespace

void UiRenderer::DrawOverlay(const World& world, RenderBackend& backend) {
    UiPainter painter{backend, &world.content().assets(), 1};
    for (Canvas* canvas : CanvasesInDrawOrder(world)) DrawTree(canvas->gameObject(), painter, 1);
}

}  // namespace engine
