// FrameRecorder: the draws of one frame, kept instead of drawn. The render system records each frame, compares
// it with the frame on the screen and hands the backend only a frame that shows something new. Text is measured
// by the backend the frame is for, so layout is the same as if it drew directly.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/graphics/RenderBackend.h"

namespace engine {

struct FillDraw {
    Rect rect;
    Color color;
    bool operator==(const FillDraw&) const = default;
};

using DrawCommand = std::variant<SpriteDraw, FillDraw, TextDraw>;

// A frame as recorded: its size, clear colour and draws in order.
struct RecordedFrame {
    Vec2Int size;
    Color clear;
    std::vector<DrawCommand> draws;
    bool operator==(const RecordedFrame&) const = default;
};

class FrameRecorder : public RenderBackend {
public:
    explicit FrameRecorder(RenderBackend& measuredBy) : measuredBy_(measuredBy) {}

    // Starts recording into the frame, emptying it.
    void Record(RecordedFrame& frame, Vec2Int size, Color clear);
    // Draws a recorded frame on a backend, whole.
    static void Replay(const RecordedFrame& frame, RenderBackend& backend);
    // The screen area that differs between two frames of the same size and clear colour, measured by the
    // backend; none when they differ in too many draws or too large an area for a partial redraw to pay.
    static std::optional<Rect> ChangedArea(const RecordedFrame& before, const RecordedFrame& after,
                                           RenderBackend& measuredBy);

    void BeginFrame(Vec2Int, Color) override {}
    void DrawSprite(const SpriteDraw& draw) override { frame_->draws.emplace_back(draw); }
    void FillRect(const Rect& rect, Color color) override { frame_->draws.emplace_back(FillDraw{rect, color}); }
    void DrawText(const TextDraw& draw) override { frame_->draws.emplace_back(draw); }
    void EndFrame() override {}
    float MeasureText(const FontFace& face, int pixelSize, std::string_view utf8) override {
        return measuredBy_.MeasureText(face, pixelSize, utf8);
    }
    LineMetrics Metrics(const FontFace& face, int pixelSize) override {
        return measuredBy_.Metrics(face, pixelSize);
    }

private:
    RenderBackend& measuredBy_;
    RecordedFrame* frame_ = nullptr;
};

}  // namespace engine
