// Recording and replaying a frame's draws.
#include "engine/render/FrameRecorder.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Past these a partial redraw would cost about as much as a whole one.
constexpr size_t kMostChangedDraws = 64;
constexpr float kMostChangedShare = 0.5f;
// Rounding of float positions and smoothed glyph edges reach a little past a draw's rectangle.
constexpr float kMargin = 2;

Rect Union(const Rect& a, const Rect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The screen area a draw may touch.
Rect Bounds(const DrawCommand& draw, RenderBackend& measuredBy) {
    if (const auto* s = std::get_if<SpriteDraw>(&draw)) {
        if (s->rotation == 0) return s->rect;
        // Rotated about its pivot, it stays within the circle through its farthest corner.
        const float reach = std::hypot(std::max(s->pivot.x, s->rect.width - s->pivot.x),
                                       std::max(s->pivot.y, s->rect.height - s->pivot.y));
        return {s->rect.x + s->pivot.x - reach, s->rect.y + s->pivot.y - reach, 2 * reach, 2 * reach};
    }
    if (const auto* f = std::get_if<FillDraw>(&draw)) return f->rect;
    const TextDraw& t = std::get<TextDraw>(draw);
    const LineMetrics m = measuredBy.Metrics(t.face, t.pixelSize);
    const float width = measuredBy.MeasureText(t.face, t.pixelSize, t.text);
    return {t.baseline.x, t.baseline.y - m.descent, width, m.ascent + m.descent};
}

}  // namespace

void FrameRecorder::Record(RecordedFrame& frame, Vec2Int size, Color clear) {
    frame.size = size;
    frame.clear = clear;
    frame.draws.clear();
    frame_ = &frame;
}

void FrameRecorder::Replay(const RecordedFrame& frame, RenderBackend& backend) {
    backend.BeginFrame(frame.size, frame.clear);
    for (const DrawCommand& draw : frame.draws) {
        if (const auto* sprite = std::get_if<SpriteDraw>(&draw))
            backend.DrawSprite(*sprite);
        else if (const auto* fill = std::get_if<FillDraw>(&draw))
            backend.FillRect(fill->rect, fill->color);
        else
            backend.DrawText(std::get<TextDraw>(draw));
    }
    backend.EndFrame();
}

std::optional<Rect> FrameRecorder::ChangedArea(const RecordedFrame& before, const RecordedFrame& after,
                                               RenderBackend& measuredBy) {
    const std::vector<DrawCommand>& a = before.draws;
    const std::vector<DrawCommand>& b = after.draws;
    // The draws both frames share at the start and at the end; what lies between changed.
    size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
    size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    const size_t changedBefore = a.size() - head - tail, changedAfter = b.size() - head - tail;
    if (changedBefore + changedAfter > kMostChangedDraws) return std::nullopt;
    Rect area;
    for (size_t i = head; i < head + changedBefore; ++i) area = Union(area, Bounds(a[i], measuredBy));
    for (size_t i = head; i < head + changedAfter; ++i) area = Union(area, Bounds(b[i], measuredBy));
    // Whole pixels, a little wider, within the screen.
    const float x0 = std::max(0.0f, std::floor(area.x - kMargin));
    const float y0 = std::max(0.0f, std::floor(area.y - kMargin));
    const float x1 = std::min(static_cast<float>(after.size.x), std::ceil(area.x + area.width + kMargin));
    const float y1 = std::min(static_cast<float>(after.size.y), std::ceil(area.y + area.height + kMargin));
    const Rect clipped{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    const float screen = static_cast<float>(after.size.x) * static_cast<float>(after.size.y);
    if (clipped.width * clipped.height > kMostChangedShare * screen) return std::nullopt;
    return clipped;
}

}  // namespace engine
