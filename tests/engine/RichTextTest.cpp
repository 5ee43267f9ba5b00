// Rich text: visible characters with tags and sprites, revealing a text character by character, laying a
// label out again when it changes, and the Unicode helpers texts go through.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "engine/text/RichText.h"
#include "engine/text/Unicode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/PresentationFixture.h"

namespace engine_tests {
namespace {

TEST(RichText, VisibleCharacterCountLeavesOutTagsAndCountsSprites) {
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"abc", 3},
        {"<color=#ff0000>15</color> <sprite=0>", 4},
        {"<color=red>a<color=#00ff0080>b</color>c</color>", 3},
        {"a<sprite=2><sprite=13>", 3},
        {"two\nlines", 9},
        {"<b>x</b>", 8},              // not a tag of ours: shown as it is
        {"<sprite=x> <color=>", 19},  // malformed tags are text too
        {"price < 5", 9},
        {"\xC3\xA9t\xC3\xA9", 3},  // "été": one character per code point, not per byte
    };
    for (auto& [text, count] : cases) EXPECT_EQ(engine::VisibleCharacterCount(text), count) << text;
}

TEST(RichText, ColourTagsNestAndSpritesKeepTheirIndex) {
    const engine::RichText t =
        engine::ParseRichText("<color=#ff0000>a<color=#0000ff>b</color>c</color>d<sprite=7>");
    ASSERT_EQ(t.visibleCount(), 5);
    EXPECT_EQ(t.elements[0].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(t.elements[1].color, (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(t.elements[2].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_FALSE(t.elements[3].hasColor);
    EXPECT_EQ(t.elements[4].sprite, 7);
    EXPECT_EQ(t.PlainPrefix(4), "abcd");
}

TEST(RichText, NormalisesToComposedFormAndCountsUtf16Units) {
    EXPECT_EQ(engine::NormalizeNfc("e\xCC\x81"), "\xC3\xA9");  // e + combining acute -> é
    EXPECT_EQ(engine::NormalizeNfc("plain"), "plain");
    EXPECT_EQ(engine::VisibleCharacterCount(engine::NormalizeNfc("e\xCC\x81")), 1);
    EXPECT_EQ(engine::Utf16Length("a\xC3\xA9"), 2);
    EXPECT_EQ(engine::Utf16Length("\xF0\x9F\x98\x80"), 2);  // one emoji outside the basic plane
}

TEST(RichText, TextRevealedToNCharactersShowsExactlyThose) {
    PresentationFixture f;
    f.Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Label", "components": [{"type": "RectTransform", "size": [400, 200]},
        {"type": "Text", "text": "<color=#ffcc00>Go</color> on <sprite=0>!", "fontSize": 20}]}]}]})");
    auto* text = f.Find("Canvas/Label")->GetComponent<engine::Text>();
    ASSERT_EQ(text->visibleCharacterCount(), 8);
    const engine::RichText& parsed = text->parsed();
    for (int n = 0; n <= 8; ++n) {
        text->maxVisibleCharacters = n;
        f.Step();
        EXPECT_EQ(f.present->recording()->AllText(), parsed.PlainPrefix(n)) << n;
        EXPECT_EQ(f.present->recording()->DrawsOf("sprites/Yellow").size(), n >= 7 ? 1u : 0u) << n;
    }
}

// The recording renderer measures a character as half the font size: 10 pixels here, 12 per line box, in a
// box 100 pixels wide.
const char* kLabelScene =
    R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [320, 320]}],
      "children": [{"name": "Label", "components": [{"type": "RectTransform", "size": [100, 100]},
        {"type": "Text", "text": "one two three four", "fontSize": 20}]}]}]})";

TEST(RichText, LongTextWrapsAtSpacesInsideItsBox) {
    PresentationFixture f;
    f.Load(kLabelScene);
    f.Step();
    const auto& layout = f.Find("Canvas/Label")->GetComponent<engine::Text>()->lastLayout();
    EXPECT_EQ(layout.lineCount, 2);  // "one two " (80 pixels) | "three four" (exactly 100)
    ASSERT_EQ(layout.runs.size(), 2u);
    EXPECT_EQ(layout.runs[1].text, "three four");
    EXPECT_LT(layout.runs[1].baseline.y, layout.runs[0].baseline.y);
    EXPECT_EQ(f.present->recording()->AllText(), "one two three four");
    // The lines cover the box's width (the longer one) and two lines from the top, in screen pixels.
    const engine::Rect box = f.Find("Canvas/Label")->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_NEAR(layout.bounds.x, box.x, 0.01f);
    EXPECT_NEAR(layout.bounds.width, 100, 0.01f);
    EXPECT_NEAR(layout.bounds.y + layout.bounds.height, box.y + box.height, 0.01f);
    EXPECT_GT(layout.bounds.height, 20 + 12);  // more than one line of 20-pixel text
    EXPECT_LT(layout.bounds.height, box.height);
}

TEST(RichText, ALabelIsLaidOutAgainOnlyWhenItsTextSizeOrBoxChangesAndHasNoLayoutOnceEmpty) {
    PresentationFixture f;
    f.Load(kLabelScene);  // two lines
    auto* text = f.Find("Canvas/Label")->GetComponent<engine::Text>();
    auto* rect = text->GetComponent<engine::RectTransform>();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"smaller font", [&] { text->fontSize = 10; }},
        {"larger font", [&] { text->fontSize = 20; }},
        {"wider box",
         [&] {
             rect->sizeDelta = {400, 100};
         }},
        {"longer text", [&] { text->SetText("one two three four five six seven eight nine ten"); }},
        {"empty text", [&] { text->SetText(""); }},
        {"text again", [&] { text->SetText("one"); }},
    };
    const int lines[] = {2, 1, 2, 1, 2, 0, 1};
    for (size_t i = 0; i < std::size(changes); ++i) {
        changes[i].second();
        f.Step();
        EXPECT_EQ(text->lastLayout().lineCount, lines[i]) << changes[i].first;
        EXPECT_EQ(text->lastLayout().runs.size(), static_cast<size_t>(lines[i])) << changes[i].first;
        // Frames that change nothing reuse the layout: no text is measured again.
        const long measured = f.present->recording()->measureCount();
        f.Step(2);
        EXPECT_EQ(f.present->recording()->measureCount(), measured) << changes[i].first;
        EXPECT_EQ(text->lastLayout().lineCount, lines[i]) << changes[i].first;
    }
}

}  // namespace
}  // namespace engine_tests
