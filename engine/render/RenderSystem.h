// RenderSystem: draws a frame after LateUpdate. For each camera (by depth) it sorts the world's quads and
// draws those in view; then it draws its overlays over the world, in the order they were added (the UI is
// one: see ui/UiRenderer.h). Installed as a service and system.
//
// A frame is recorded first and reaches the backend only when it differs from the frame on the screen, or
// when the world asks for a redraw (a window event) or a screenshot is due: a still screen costs no drawing
// and no presenting. Frames keep coming for a moment after any change, since a change seldom comes alone:
// whatever shows something new at least that often (an animation, a glide, a typewriter, a clock in
// tenths) keeps the screen alive by itself, with no call of its own.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

class Camera;

// Something drawn over the world after every camera. The UI registers itself here, so drawing a frame
// needs to know nothing of canvases.
class ScreenOverlay {
public:
    virtual ~ScreenOverlay() = default;
    virtual void DrawOverlay(const World& world, RenderBackend& backend) = 0;
};

class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(std::shared_ptr<RenderBackend> backend)
        : backend_(std::move(backend)), recorder_(*backend_) {}

    void Render(World& world) override;
    RenderBackend& backend() const { return *backend_; }
    // How many frames reached the backend.
    long framesDrawn() const { return framesDrawn_; }
    // Drawn after the world in every frame from now on; the overlay must outlive the render system.
    void AddOverlay(ScreenOverlay* overlay) { overlays_.push_back(overlay); }

    // Saves the next frame as a PNG file; that frame is drawn even if nothing changed.
    void RequestScreenshot(std::filesystem::path file) { backend_->RequestScreenshot(std::move(file)); }

private:
    void DrawWorld(const World& world, const Camera& camera);

    std::shared_ptr<RenderBackend> backend_;
    FrameRecorder recorder_;
    RecordedFrame frame_;  // being recorded
    RecordedFrame shown_;  // on the screen
    bool anyShown_ = false;
    // Frames are wanted this long (real seconds) after the last frame that showed something new.
    static constexpr double kFramesAfterChangeSeconds = 0.25;
    double lastChangeAt_ = -kFramesAfterChangeSeconds;
    long framesDrawn_ = 0;
    std::vector<WorldQuad> quads_;
    std::vector<ScreenOverlay*> overlays_;
};

// Where a world quad lands on the screen through a camera.
SpriteDraw ProjectQuad(const WorldQuad& quad, const Camera& camera);

}  // namespace engine
