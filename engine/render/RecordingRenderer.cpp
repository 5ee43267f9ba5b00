// Recording draw calls for logic tests.
#include "engine/render/RecordingRenderer.h"

#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Unicode.h"

namespace engine {

// Collects draw calls in current_ between BeginFrame and EndFrame, then EndFrame moves them to
// last_, which the queries read. A frame in progress is therefore invisible to DrawsOf and AllText
// until it ends.
void RecordingRenderer::BeginFrame(Vec2Int, Color clear) {
    current_.clear();
    clear_ = clear;
}

void RecordingRenderer::DrawSprite(const SpriteDraw& d) {
    RecordedDraw r;
    r.kind = RecordedDraw::Kind::Sprite;
    // A draw with no sprite is still recorded, under an empty id.
    r.sprite = d.sprite ? d.sprite->id : "";
    r.rect = d.rect;
    r.color = d.tint;
    r.rotation = d.rotation;
    r.blend = d.blend;
    current_.push_back(std::move(r));
}

void RecordingRenderer::FillRect(const Rect& rect, Color color) {
    RecordedDraw r;
    r.kind = RecordedDraw::Kind::Rect;
    r.rect = rect;
    r.color = color;
    current_.push_back(std::move(r));
}

namespace {
// Three characters at pixel size 20 measure 0.5 * 20 * 3 = 30. DrawText calls this directly so
// that drawing does not raise the measure count.
float Width(int pixelSize, std::string_view utf8) {
    return 0.5f * static_cast<float>(pixelSize) * static_cast<float>(Utf16Length(utf8));
}
}  // namespace

void RecordingRenderer::DrawText(const TextDraw& d) {
    RecordedDraw r;
    r.kind = RecordedDraw::Kind::Text;
    r.text = d.text;
    r.rect = {d.baseline.x, d.baseline.y, Width(d.pixelSize, d.text), static_cast<float>(d.pixelSize)};
    r.color = d.color;
    current_.push_back(std::move(r));
}

void RecordingRenderer::EndFrame() {
    last_ = std::move(current_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    current_.clear();
    lastClear_ = clear_;
    ++frames_;
    if (!pendingScreenshot_.empty()) {
        Log::Warning("No screenshot: the recording renderer keeps no pixels (" + pendingScreenshot_.string() +
                     ")");
        // Dropped after the warning, so one request warns once and not on every later frame.
        pendingScreenshot_.clear();
    }
}

float RecordingRenderer::MeasureText(const FontFace&, int pixelSize, std::string_view utf8) {
    ++measured_;
    return Width(pixelSize, utf8);
}

LineMetrics RecordingRenderer::Metrics(const FontFace&, int pixelSize) {
    const float s = static_cast<float>(pixelSize);
    // Proportional to the font size: 10 pixels gives 8, 2 and 12.
    return {0.8f * s, 0.2f * s, 1.2f * s};
}

std::vector<RecordedDraw> RecordingRenderer::DrawsOf(std::string_view spriteId) const {
    std::vector<RecordedDraw> out;
    for (const RecordedDraw& d : last_)
        if (d.kind == RecordedDraw::Kind::Sprite && d.sprite == spriteId) out.push_back(d);
    return out;
}

// Texts are joined with no separator: "Score" then "10" gives "Score10".
std::string RecordingRenderer::AllText() const {
    std::string s;
    for (const RecordedDraw& d : last_)
        if (d.kind == RecordedDraw::Kind::Text) s += d.text;
    return s;
}

}  // namespace engine
