// Parsing rich-text tags.
#include "engine/text/RichText.h"

#include <charconv>
#include <utility>

#include "engine/core/Fields.h"

namespace engine {

namespace {

// The byte length of the UTF-8 sequence that starts with this byte (1 for stray bytes).
size_t SequenceLength(unsigned char lead) {
    // Lead bytes 0xf0 to 0xf7 open four-byte sequences. Bytes from 0xf8 up count as one, as do
    // continuation bytes 0x80 to 0xbf, so malformed text still moves the parser forward.
    if (lead >= 0xf0 && lead < 0xf8) return 4;
    if (lead >= 0xe0) return lead < 0xf0 ? 3 : 1;
    if (lead >= 0xc0) return 2;
    return 1;
}

// Names match exactly, case included; `out` is written only on a match.
bool NamedColor(std::string_view name, Color& out) {
    static const std::pair<std::string_view, Color> kNames[] = {
        {"white", Color::White()},   {"black", Color::Black()},       {"red", Color::Red()},
        {"green", Color::Green()},   {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"purple", {0.63f, 0.13f, 0.94f, 1}},
    };
    for (auto& [n, c] : kNames)
        if (n == name) {
            out = c;
            return true;
        }
    return false;
}

}  // namespace

RichText ParseRichText(std::string_view text) {
    RichText out;
    std::vector<Color> colors;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            // A '<' with no '>' anywhere after it is an ordinary character.
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                Color c;
                // Stays -1 when no number can be read or it overflows an int, so "<sprite=>" is
                // shown as text. So is "<sprite=2x>", where the parse stops short of the tag's
                // end.
                int index = -1;
                if (tag == "/color") {
                    // A closing tag with nothing open is still swallowed, not shown.
                    if (!colors.empty()) colors.pop_back();
                } else if (tag.starts_with("color=") &&
                           (ParseHexColor(tag.substr(6), c) || NamedColor(tag.substr(6), c))) {
                    colors.push_back(c);
                } else if (tag.starts_with("sprite=") &&
                           std::from_chars(tag.data() + 7, tag.data() + tag.size(), index).ptr ==
                               tag.data() + tag.size() &&
                           index >= 0) {
                    TextElement e;
                    e.sprite = index;
                    out.elements.push_back(e);
                } else {
                    // Only the '<' is emitted below and scanning resumes just after it, so in "<b
                    // <color=red>" the inner tag still takes effect.
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // A sequence cut off by the end of the text takes just the bytes that remain.
        const size_t len = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        TextElement e;
        e.utf8 = std::string(text.substr(i, len));
        if (!colors.empty()) {
            e.hasColor = true;
            e.color = colors.back();
        }
        out.elements.push_back(std::move(e));
        i += len;
    }
    return out;
}

std::string RichText::PlainPrefix(int count) const {
    std::string s;
    // A count of zero or less gives an empty string, and one past the end gives the whole text.
    for (int i = 0; i < count && i < visibleCount(); ++i) s += elements[static_cast<size_t>(i)].utf8;
    return s;
}

int VisibleCharacterCount(std::string_view text) {
    return ParseRichText(text).visibleCount();
}

}  // namespace engine
