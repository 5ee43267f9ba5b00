// Drawing a frame: world quads per camera, then the overlays.
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {

// Builds each frame in the recorder, then decides whether the backend needs to see it. Render
// gathers the enabled cameras, DrawWorld collects, sorts and culls the quads for each one, and
// ProjectQuad turns a quad into screen pixels. Overlays record after the cameras and so land on
// top. The result is compared with shown_, which holds the last frame replayed.
SpriteDraw ProjectQuad(const WorldQuad& q, const Camera& camera) {
    const float ppu = camera.pixelsPerUnit();
    const Vec3 at = camera.WorldToScreenPoint(q.position);
    // A negative size means a mirrored quad; the rectangle itself stays positive and the sign goes
    // into the flip flags.
    const float w = std::abs(q.size.x) * ppu, h = std::abs(q.size.y) * ppu;
    const bool flipX = q.size.x < 0, flipY = q.size.y < 0;
    // A flipped sprite mirrors around its pivot.
    const float px = (flipX ? 1 - q.sprite->pivot.x : q.sprite->pivot.x) * w;
    // With pivot 0.25 and a side of 100 pixels, the pivot lies 25 in normally and 75 in when
    // flipped, so the quad's position stays under the same point of the image.
    const float py = (flipY ? 1 - q.sprite->pivot.y : q.sprite->pivot.y) * h;
    SpriteDraw d;
    d.sprite = q.sprite;
    d.rect = {at.x - px, at.y - py, w, h};
    d.pivot = {px, py};
    d.rotation = q.rotation;
    d.flipX = flipX;
    d.flipY = flipY;
    d.tint = q.tint;
    return d;
}

void RenderSystem::Render(World& world) {
    std::vector<Camera*> cameras;
    world.ForEachObject(false, [&](GameObject& o) {
        for (Camera* c : o.GetComponents<Camera>())
            if (c->enabled()) cameras.push_back(c);
        return true;
    });
    // Lower depth draws first, and its camera supplies the clear colour. Cameras of equal depth
    // keep the order in which they were found.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    recorder_.Record(frame_, ScreenSize(world),
                     cameras.empty() ? Color::Black() : cameras.front()->backgroundColor);
    for (const Camera* camera : cameras) DrawWorld(world, *camera);
    for (ScreenOverlay* overlay : overlays_) overlay->DrawOverlay(world, recorder_);

    // Taken on each call, before the early return, so a request applies to this frame alone.
    const bool forced = world.TakeRedrawRequest() || backend_->screenshotRequested();
    const bool changed = !anyShown_ || !(frame_ == shown_);
    const double now = world.time().unscaledTime;
    if (changed) lastChangeAt_ = now;
    // A change at 10.0 s keeps requesting frames until 10.25 s, even when those frames turn out
    // the same and are not replayed.
    if (now - lastChangeAt_ < kFramesAfterChangeSeconds) world.RequestFrame();
    if (!changed && !forced) return;
    // A backend that keeps its pixels redraws only where the frame changed.
    if (anyShown_ && !forced && backend_->KeepsFrame() && frame_.size == shown_.size &&
        frame_.clear == shown_.clear) {
        // Needs shown_ to still hold the previous frame, so it must come before the swap. With no
        // area returned, no clip is set.
        if (const std::optional<Rect> area = FrameRecorder::ChangedArea(shown_, frame_, *backend_))
            backend_->ClipNextFrame(*area);
    }
    FrameRecorder::Replay(frame_, *backend_);
    // The replayed frame becomes the reference for the next comparison; the older one is left in
    // frame_ to be recorded over.
    std::swap(frame_, shown_);
    anyShown_ = true;
    ++framesDrawn_;
}

void RenderSystem::DrawWorld(const World& world, const Camera& camera) {
    quads_.clear();
    world.ForEachObject(false, [&](GameObject& o) {
        for (auto& c : o.components()) {
            auto* r = dynamic_cast<WorldRenderer*>(c.get());
            if (!r || !r->enabled()) continue;
            const size_t first = quads_.size();
            r->CollectQuads(quads_);
            // Numbers the quads in collection order, across all renderers, as the last tie-break
            // of the sort.
            for (size_t i = first; i < quads_.size(); ++i) quads_[i].sequence = i;
        }
        return true;
    });
    std::stable_sort(quads_.begin(), quads_.end(), [](const WorldQuad& a, const WorldQuad& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // Larger z draws first, so within one layer and order the quad with the smaller z ends up
        // on top.
        if (a.position.z != b.position.z) return a.position.z > b.position.z;
        return a.sequence < b.sequence;
    });
    const Rect view = camera.pixelRect();
    for (const WorldQuad& q : quads_) {
        const SpriteDraw d = ProjectQuad(q, camera);
        // Culling by a circle around the pivot that holds the rectangle however it is rotated.
        const float reach = std::hypot(std::max(d.pivot.x, d.rect.width - d.pivot.x),
                                       std::max(d.pivot.y, d.rect.height - d.pivot.y));
        const Vec2 c{d.rect.x + d.pivot.x, d.rect.y + d.pivot.y};
        // A circle that just touches the view's edge is still drawn.
        if (c.x + reach < view.x || c.x - reach > view.x + view.width || c.y + reach < view.y ||
            c.y - reach > view.y + view.height)
            continue;
        recorder_.DrawSprite(d);
    }
}

}  // namespace engine
