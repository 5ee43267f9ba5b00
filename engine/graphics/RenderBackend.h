// RenderBackend: where a frame is drawn. The render system turns sprites, tiles, particles and UI into these
// calls, in screen pixels with the origin at the bottom-left and y pointing up. Backends: the SDL window, the
// off-screen software renderer (pixels and screenshots with no display), and RecordingRenderer (logic tests).
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Math.h"
#include "engine/graphics/Font.h"

namespace engine {

class Sprite;

enum class BlendMode { Alpha, Additive };

struct SpriteDraw {
    const Sprite* sprite = nullptr;
    Rect rect;           // where the sprite's rectangle lands before rotation
    Vec2 pivot;          // the rotation centre, in pixels from rect's bottom-left corner
    float rotation = 0;  // degrees, counter-clockwise
    bool flipX = false, flipY = false;
    Color tint;
    BlendMode blend = BlendMode::Alpha;
    bool operator==(const SpriteDraw&) const = default;
};

struct TextDraw {
    FontFace face;
    int pixelSize = 16;
    std::string text;  // UTF-8, one line, no tags
    Vec2 baseline;     // the left end of the baseline
    Color color;
    bool operator==(const TextDraw&) const = default;
};

struct LineMetrics {
    float ascent = 0;      // above the baseline
    float descent = 0;     // below the baseline (positive)
    float lineHeight = 0;  // from one baseline to the next
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual void BeginFrame(Vec2Int size, Color clear) = 0;
    virtual void DrawSprite(const SpriteDraw& draw) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    virtual void DrawText(const TextDraw& draw) = 0;
    // Ends the frame: writes the screenshots asked for since the last frame, then shows it.
    virtual void EndFrame() = 0;

    // Whether the backend keeps the pixels of its last frame (an off-screen surface does; a window's buffers
    // need not): then a frame may redraw only the area that changed.
    virtual bool KeepsFrame() const { return false; }
    // Limits the next frame, its clear included, to an area of the screen; asked only of a backend that keeps
    // its frame, and lifted when the frame ends.
    virtual void ClipNextFrame(const Rect& area) { (void)area; }

    // Text measurement for layout, in pixels.
    virtual float MeasureText(const FontFace& face, int pixelSize, std::string_view utf8) = 0;
    virtual LineMetrics Metrics(const FontFace& face, int pixelSize) = 0;

    // Saves the next finished frame to a PNG file (the game's screenshot key, tests).
    void RequestScreenshot(std::filesystem::path file) { pendingScreenshot_ = std::move(file); }
    bool screenshotRequested() const { return !pendingScreenshot_.empty(); }

protected:
    std::filesystem::path pendingScreenshot_;
};

}  // namespace engine
