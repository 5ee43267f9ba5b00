// Laying out rich text in a box: lines broken at spaces (and inside words longer than a line), aligned
// horizontally and vertically, with inline sprites sized to the line. Only the first `maxVisible` elements
// are placed in the result, but the lines are those of the whole text, so a text being revealed never
// reflows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/text/RichText.h"

namespace engine {

class Sprite;
class TextSpriteSet;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextLayoutParams {
    FontFace face;
    int pixelSize = 16;
    Rect box;  // screen pixels, y up
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool wrap = true;
    int maxVisible = -1;  // < 0: all
    Color color;          // for characters outside colour tags
    const TextSpriteSet* sprites = nullptr;

    bool operator==(const TextLayoutParams&) const = default;
};

struct TextRun {
    std::string text;
    Color color;
    Vec2 baseline;  // left end
};

struct TextSprite {
    const Sprite* sprite = nullptr;
    Rect rect;
};

struct TextLayoutResult {
    std::vector<TextRun> runs;
    std::vector<TextSprite> sprites;
    int lineCount = 0;
    // What the laid-out lines cover, screen pixels (each line from its descent to its ascent, across its
    // width); empty without a visible character. It may reach beyond the box: a line that does not fit.
    Rect bounds;
};

TextLayoutResult LayoutText(const RichText& text, const TextLayoutParams& params, RenderBackend& measure);

}  // namespace engine
