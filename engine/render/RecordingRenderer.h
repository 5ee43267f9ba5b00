// RecordingRenderer: a render backend that keeps the draw calls of the last finished frame, for logic tests
// with no display. Text is measured as if every character were half as wide as the font size.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/RenderBackend.h"

namespace engine {

struct RecordedDraw {
    enum class Kind { Sprite, Rect, Text } kind = Kind::Sprite;
    std::string sprite;  // the sprite's id (Sprite)
    std::string text;    // (Text)
    Rect rect;           // screen pixels (Sprite, Rect); Text: baseline start in x, y
    Color color;
    float rotation = 0;
    BlendMode blend = BlendMode::Alpha;
};

class RecordingRenderer : public RenderBackend {
public:
    void BeginFrame(Vec2Int size, Color clear) override;
    void DrawSprite(const SpriteDraw& draw) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawText(const TextDraw& draw) override;
    void EndFrame() override;
    float MeasureText(const FontFace& face, int pixelSize, std::string_view utf8) override;
    LineMetrics Metrics(const FontFace& face, int pixelSize) override;

    // The draws of the last finished frame, in drawing order.
    const std::vector<RecordedDraw>& draws() const { return last_; }
    Color clearColor() const { return lastClear_; }
    long frames() const { return frames_; }
    // Draws of one sprite id, and every text drawn, joined in drawing order.
    std::vector<RecordedDraw> DrawsOf(std::string_view spriteId) const;
    std::string AllText() const;
    // How many texts were measured, as laying text out does (drawing one is not counted).
    long measureCount() const { return measured_; }

private:
    std::vector<RecordedDraw> current_, last_;
    Color clear_, lastClear_;
    long frames_ = 0;
    long measured_ = 0;
};

}  // namespace engine
