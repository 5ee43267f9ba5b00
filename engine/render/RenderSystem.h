// RenderSystem: draws a frame after LateUpdate. For each camera (by depth) it sorts the world's quads and
// draws those in view; then it draws the UI over the world (as the event system laid it out), canvas by
// canvas in layer order, each tree depth-first (later siblings on top). Installed as a service and system.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

class Camera;

class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(std::shared_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}

    void Render(World& world) override;
    RenderBackend& backend() const { return *backend_; }

    // Saves the next drawn frame as a PNG file.
    void RequestScreenshot(std::filesystem::path file) { backend_->RequestScreenshot(std::move(file)); }

private:
    void DrawWorld(const World& world, const Camera& camera);
    void DrawUi(const World& world);

    std::shared_ptr<RenderBackend> backend_;
    std::vector<WorldQuad> quads_;
};

// Where a world quad lands on the screen through a camera.
SpriteDraw ProjectQuad(const WorldQuad& quad, const Camera& camera);

}  // namespace engine
