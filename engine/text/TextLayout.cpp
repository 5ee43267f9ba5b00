// Line breaking, alignment and run building for rich text.
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/graphics/Sprite.h"
#include "engine/text/TextSpriteSet.h"

namespace engine {

namespace {

// One element on a line. `element` indexes RichText::elements, which lets the result pass compare
// it with the visible limit and look up its colour or sprite.
struct Placed {
    size_t element;
    float x;  // from the line's start
    float advance;
};

// `width` is the sum of the advances of `items`, trailing spaces included, and doubles as the x of
// the next item.
struct Line {
    std::vector<Placed> items;
    float width = 0;
};

// The width that keeps the sprite's proportions at line height: with ascent 12 and descent 4, a 32
// by 16 sprite advances 32. A missing sprite takes no room but remains an element, so it still
// counts towards `maxVisible`.
float SpriteAdvance(const Sprite* s, const LineMetrics& m) {
    if (!s || s->height() <= 0) return 0;
    return (m.ascent + m.descent) * static_cast<float>(s->width()) / static_cast<float>(s->height());
}

}  // namespace

TextLayoutResult LayoutText(const RichText& text, const TextLayoutParams& p, RenderBackend& measure) {
    const LineMetrics m = measure.Metrics(p.face, p.pixelSize);
    const auto& els = text.elements;
    std::vector<float> advance(els.size(), 0);
    for (size_t i = 0; i < els.size(); ++i) {
        if (els[i].isSprite())
            advance[i] = SpriteAdvance(p.sprites ? p.sprites->At(els[i].sprite) : nullptr, m);
        else if (!els[i].isNewline())
            advance[i] = measure.MeasureText(p.face, p.pixelSize, els[i].utf8);
    }

    // Greedy line breaking by words; a word wider than the box is cut where it no longer fits.
    std::vector<Line> lines(1);
    // Without wrapping, or in a box of no width, the limit is too large to reach and only newlines
    // break lines.
    const float maxWidth = p.wrap && p.box.width > 0 ? p.box.width : 1e30f;
    size_t i = 0;
    while (i < els.size()) {
        if (els[i].isNewline()) {
            lines.emplace_back();
            ++i;
            continue;
        }
        // Each pass takes one chunk, [i, end): a single space, or a run of characters and sprites
        // up to the next space or newline.
        size_t end = i;
        float wordWidth = 0;
        if (els[i].isSpace()) {
            wordWidth = advance[i];
            end = i + 1;
        } else {
            while (end < els.size() && !els[end].isSpace() && !els[end].isNewline())
                wordWidth += advance[end++];
        }
        Line* line = &lines.back();
        // A word never opens a new line when the current one is empty, which would leave a blank
        // line before an overlong word.
        if (!els[i].isSpace() && line->width + wordWidth > maxWidth && !line->items.empty()) {
            // Spaces at the end of the line do not count against it; the word goes to the next line.
            lines.emplace_back();
            line = &lines.back();
        }
        for (size_t k = i; k < end; ++k) {
            // Only a word wider than a whole line is cut. With a limit of 100 and twelve
            // characters of 10 each, ten fill the line and the eleventh starts the next.
            if (!els[k].isSpace() && line->width + advance[k] > maxWidth && !line->items.empty() &&
                wordWidth > maxWidth) {
                lines.emplace_back();
                line = &lines.back();
            }
            // The first line keeps its leading spaces, since nothing was wrapped before it.
            if (els[k].isSpace() && line->items.empty() && lines.size() > 1) continue;  // no leading space
            line->items.push_back({k, line->width, advance[k]});
            line->width += advance[k];
        }
        i = end;
    }

    TextLayoutResult out;
    out.lineCount = static_cast<int>(lines.size());
    // Line height separates baselines, so it counts once less than there are lines: three lines at
    // line height 20, ascent 12 and descent 4 make 56.
    const float blockHeight = m.lineHeight * (static_cast<float>(lines.size()) - 1) + m.ascent + m.descent;
    float top = p.box.y + p.box.height;
    // With y up, `top` is the block's upper edge. A block of 56 in a box from 0 to 100 has its top
    // at 78 for Middle and 56 for Bottom. A block taller than the box sticks out on both sides for
    // Middle and above it for Bottom.
    if (p.verticalAlign == TextVerticalAlign::Middle) top -= (p.box.height - blockHeight) / 2;
    if (p.verticalAlign == TextVerticalAlign::Bottom) top -= p.box.height - blockHeight;
    const size_t visible = p.maxVisible < 0 ? els.size() : static_cast<size_t>(p.maxVisible);

    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float width = line.width;  // trailing spaces do not move the alignment
        for (auto it = line.items.rbegin(); it != line.items.rend() && els[it->element].isSpace(); ++it)
            width -= it->advance;
        float left = p.box.x;
        if (p.align == TextAlign::Center) left += (p.box.width - width) / 2;
        if (p.align == TextAlign::Right) left += p.box.width - width;
        const float baseline = top - m.ascent - m.lineHeight * static_cast<float>(li);
        // A line counts with its full width as soon as its first element is visible, so the bounds
        // grow by whole lines during a reveal.
        if (width > 0 && !line.items.empty() && line.items.front().element < visible) {
            const Rect covered{left, baseline - m.descent, width, m.ascent + m.descent};
            if (out.bounds.width <= 0) {
                out.bounds = covered;
            } else {
                const float x0 = std::min(out.bounds.x, covered.x), y0 = std::min(out.bounds.y, covered.y);
                const float x1 = std::max(out.bounds.x + out.bounds.width, covered.x + covered.width);
                const float y1 = std::max(out.bounds.y + out.bounds.height, covered.y + covered.height);
                out.bounds = {x0, y0, x1 - x0, y1 - y0};
            }
        }
        // Runs never span lines, as each has a single baseline.
        TextRun* run = nullptr;
        for (const Placed& item : line.items) {
            // Items are in element order, so nothing after the first hidden one can be visible.
            if (item.element >= visible) break;
            const TextElement& e = els[item.element];
            if (e.isSprite()) {
                // Text after a sprite needs a run of its own, placed past the sprite's advance.
                run = nullptr;
                const Sprite* s = p.sprites ? p.sprites->At(e.sprite) : nullptr;
                if (s)
                    out.sprites.push_back(
                        {s, {left + item.x, baseline - m.descent, item.advance, m.ascent + m.descent}});
                continue;
            }
            // Tagged characters keep their own colour but take on the base alpha, so fading the
            // text fades them too: tag alpha 1 with base alpha 0.5 gives 0.5.
            const Color c =
                e.hasColor ? Color{e.color.r, e.color.g, e.color.b, e.color.a * p.color.a} : p.color;
            if (!run || run->color != c) {
                out.runs.push_back({"", c, {left + item.x, baseline}});
                // Taken again after each push_back, which may move the runs in memory.
                run = &out.runs.back();
            }
            run->text += e.utf8;
        }
    }
    return out;
}

}  // namespace engine
