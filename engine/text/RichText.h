// Rich text: a string with inline tags, parsed into the characters and sprites a reader sees.
//   "<color=#ff0000>15</color> <sprite=0>"  ->  '1' '5' (red), ' ', sprite 0
// Tags: <color=#rrggbb>, <color=#rrggbbaa> or <color=name> ... </color> (they nest), and <sprite=N> (entry N
// of the text's sprite set). Anything else between '<' and '>' is shown as it is. Every character outside a
// tag counts as visible (spaces and line breaks too), and so does each sprite; a text revealed to N visible
// characters shows the first N of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextElement {
    std::string utf8;       // one character (a whole code point); empty for a sprite
    int sprite = -1;        // sprite index, or -1 for a character
    bool hasColor = false;  // a colour tag is in force
    Color color;
    bool isSprite() const { return sprite >= 0; }
    bool isSpace() const { return utf8 == " " || utf8 == "\t"; }
    bool isNewline() const { return utf8 == "\n"; }
};

struct RichText {
    std::vector<TextElement> elements;
    int visibleCount() const { return static_cast<int>(elements.size()); }
    // The characters of the first `count` elements, without tags (sprites give nothing).
    std::string PlainPrefix(int count) const;
};

RichText ParseRichText(std::string_view text);
// The number of visible characters of a rich text.
int VisibleCharacterCount(std::string_view text);

}  // namespace engine
