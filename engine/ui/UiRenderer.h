// UiRenderer: draws the UI over the world in every frame, as the event system laid it out: canvas by canvas
// in layer order, each tree depth-first (later siblings on top), faded by its canvas groups. The
// presentation installs it as the render system's overlay.
#pragma once

#include "engine/render/RenderSystem.h"

namespace engine {

class UiRenderer : public ScreenOverlay {
public:
    void DrawOverlay(const World& world, RenderBackend& backend) override;
};

}  // namespace engine
