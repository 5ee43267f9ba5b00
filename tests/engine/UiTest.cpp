// UI: pointer events reach the topmost widget, canvas groups block or pass the pointer, the pointer-over-UI
// test agrees, anchored rectangles follow the window's size, grid layouts place their children, and the
// widgets change their values.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/support/PresentationFixture.h"

namespace engine_tests {
namespace {

// Counts the pointer events an object hears.
class PointerProbe : public engine::Component,
                     public engine::PointerEnterHandler,
                     public engine::PointerExitHandler,
                     public engine::PointerClickHandler {
public:
    // The tests read these running totals directly; nothing resets them, so an expected number
    // covers everything since the scene was loaded.
    int enters = 0, exits = 0, clicks = 0;
    void OnPointerEnter(const engine::PointerEventData&) override { ++enters; }
    void OnPointerExit(const engine::PointerEventData&) override { ++exits; }
    void OnPointerClick(const engine::PointerEventData&) override { ++clicks; }
};
// kScene asks for this component by the name PointerProbe, so the class name and the scene text
// have to change together.
ENGINE_COMPONENT(PointerProbe);

// Counts the drags an object hears.
class DragProbe : public engine::Component, public engine::DragHandler {
public:
    // Unlike the pointer counts, this one is set back to 0 by its test before each case.
    int drags = 0;
    void OnDrag(const engine::PointerEventData&) override { ++drags; }
};
ENGINE_COMPONENT(DragProbe);

// On a 540 x 960 screen at the reference resolution: Back covers (100..300, 100..300), Front (200..400,
// 200..400).
const char* kScene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Back", "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "position": [100, 100], "size": [200, 200]},
    {"type": "Image"}, {"type": "Button"}, {"type": "PointerProbe"}]},
  {"name": "Front", "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "position": [200, 200], "size": [200, 200]},
    {"type": "Image"}, {"type": "Button"}, {"type": "PointerProbe"}]},
  {"name": "Corner", "components": [
    {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "position": [-10, -20], "size": [100, 50]}]},
  {"name": "Bar", "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 0], "size": [-40, 60]}]},
  {"name": "Side", "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 0], "size": [-40, 60],
     "landscape": {"anchorMax": [0, 1], "pivot": [0, 0.5], "size": [60, -40]}}]}
]}]})";

// Loads kScene anew for each test, with click counters on the two overlapping buttons, so counts
// and selection start fresh. Tests that need another scene use UiFitTest and a fixture of their
// own.
class UiTest : public ::testing::Test {
protected:
    PresentationFixture f;
    int backClicks = 0, frontClicks = 0;

    void SetUp() override {
        f.Load(kScene, nullptr, {540, 960});
        f.Find("Canvas/Back")->GetComponent<engine::Button>()->onClick.Add([this] { ++backClicks; });
        f.Find("Canvas/Front")->GetComponent<engine::Button>()->onClick.Add([this] { ++frontClicks; });
        f.Step();
    }
    // Moves the pointer to the point first, then presses in one frame and releases in the next, so
    // the click handlers have run by the time this returns. The point is in screen pixels from the
    // lower-left corner.
    void Click(engine::Vec2 p) {
        f.present->scripted->MouseMove(p);
        f.present->scripted->MouseDown(p);
        f.Step();
        f.present->scripted->MouseUp(p);
        f.Step();
    }
    // The same id, 77, goes with the press and the release, which makes them one finger's touch.
    void Tap(engine::Vec2 p) {
        f.present->scripted->TouchDown(77, p);
        f.Step();
        f.present->scripted->TouchUp(77, p);
        f.Step();
    }
    // In kScene just Back and Front carry a probe, so these are the paths to ask for.
    PointerProbe* Probe(const char* path) { return f.Find(path)->GetComponent<PointerProbe>(); }
    // Covers the whole canvas: the anchors stretch from corner to corner and sizeDelta adds
    // nothing. Being created last under the canvas, the panel lies over the scene's widgets, and
    // its Image gives the pointer something to hit. The group is handed back with the object, so a
    // test can switch the blocking later.
    engine::GameObject* AddPanel(bool blocksRaycasts) {
        engine::GameObject* panel = f.world->CreateObject("Panel", f.Find("Canvas"));
        auto* rt = panel->AddComponent<engine::RectTransform>();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {};
        panel->AddComponent<engine::Image>()->color = {0, 0, 0, 0.5f};
        panel->AddComponent<engine::CanvasGroup>()->blocksRaycasts = blocksRaycasts;
        return panel;
    }
};

TEST_F(UiTest, ClickOnOverlappingWidgetsReachesTheTopOneOnly) {
    // The point lies in the square from 200 to 300 that both buttons cover; Front comes later in
    // the scene and so lies on top.
    Click({250, 250});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
    Click({150, 150});  // only Back lies here
    EXPECT_EQ(backClicks, 1);
    Tap({250, 250});  // a finger works the same way
    EXPECT_EQ(frontClicks, 2);
    EXPECT_EQ(backClicks, 1);
    // A press on one widget released over another clicks neither.
    f.present->scripted->MouseDown({150, 150});
    // The press has its own frame, so Back has taken it before the pointer leaves for a point that
    // belongs to Front alone.
    f.Step();
    f.present->scripted->MouseMove({350, 350});
    f.present->scripted->MouseUp({350, 350});
    f.Step();
    // Three is the total from before, two on Front and one on Back, so the split press has added
    // nothing.
    EXPECT_EQ(frontClicks + backClicks, 3);
}

TEST_F(UiTest, PointerEntersAndLeavesTheTopWidget) {
    f.present->scripted->MouseMove({250, 250});
    f.Step();
    EXPECT_EQ(Probe("Canvas/Front")->enters, 1);
    // Back lies under the pointer as well, but the widget on top takes the enter alone.
    EXPECT_EQ(Probe("Canvas/Back")->enters, 0);
    // Leaving Front for the part of Back that it does not cover gives the exit and the enter in
    // the same frame.
    f.present->scripted->MouseMove({150, 150});
    f.Step();
    EXPECT_EQ(Probe("Canvas/Front")->exits, 1);
    EXPECT_EQ(Probe("Canvas/Back")->enters, 1);
    // This point is inside the rectangles of Bar and Side, which span x 20..520 and y 0..60. They
    // have no Image, so the pointer counts as being over nothing.
    f.present->scripted->MouseMove({500, 50});
    f.Step();
    EXPECT_EQ(Probe("Canvas/Back")->exits, 1);
}

TEST_F(UiTest, CanvasGroupThatBlocksInputStopsClicksBelowIt) {
    engine::GameObject* panel = AddPanel(true);
    // The panel was added after the last frame, so one more runs before the clicks.
    f.Step();
    Click({250, 250});
    Click({150, 150});
    EXPECT_EQ(frontClicks + backClicks, 0);
    f.present->scripted->MouseMove({500, 900});
    f.Step();
    EXPECT_TRUE(f.present->events->IsPointerOverGameObject());  // the panel covers everything

    // The panel stays visible and in place; the flag alone lets the pointer through to the
    // buttons. No Step is needed here, as Click runs its own frames.
    panel->GetComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    Click({250, 250});
    EXPECT_EQ(frontClicks, 1);
    f.present->scripted->MouseMove({500, 900});
    f.Step();
    // Corner's rectangle, 430..530 by 890..940, holds this point too, but without an Image it does
    // not count. With the panel passing the pointer, nothing is left to hit.
    EXPECT_FALSE(f.present->events->IsPointerOverGameObject());
}

TEST_F(UiTest, PointerOverUiTestAgreesWithWhatTheWidgetsCover) {
    // 399 and 401 lie on either side of Front's right edge at 400. The point (50, 50) is inside
    // Bar's rectangle, which has no Image and must not count.
    const std::pair<engine::Vec2, bool> cases[] = {
        {{250, 250}, true}, {{150, 150}, true}, {{399, 399}, true}, {{401, 250}, false}, {{50, 50}, false}};
    for (auto& [point, over] : cases) {
        // Mouse and finger go to the same point, so the mouse query, the finger query and the
        // raycast have to give one answer.
        f.present->scripted->MouseMove(point);
        f.present->scripted->TouchDown(5, point);
        f.Step();
        EXPECT_EQ(f.present->events->IsPointerOverGameObject(), over) << point.x << "," << point.y;
        // The id is read back from the input and not taken to be the 5 that was sent, because the
        // event system is asked about the id the input reports.
        const int finger = f.present->input->GetTouch(0).fingerId;
        EXPECT_EQ(f.present->events->IsPointerOverGameObject(finger), over) << "finger at " << point.x;
        EXPECT_EQ(f.present->events->RaycastAll(*f.world, point).empty(), !over);
        // Lifting the finger before the next case keeps a single touch down, so GetTouch(0) is
        // that case's own finger.
        f.present->scripted->TouchUp(5, point);
        f.Step();
    }
}

TEST_F(UiTest, AMouseDragSendsOneDragPerMovedFrameUntilItsButtonIsReleased) {
    struct Case {
        bool mouseAsTouch;
        int button, other;
    };
    // The first three cases drag with each mouse button in turn; the last drags with button 1
    // while the mouse also acts as a touch. The other button is a different one in each case.
    const Case cases[] = {{false, 0, 1}, {false, 1, 2}, {false, 2, 0}, {true, 1, 2}};
    // The drag runs from x 150 to 190 at y 150, which stays on Back and clear of Front, whose area
    // starts at 200.
    auto* probe = f.Find("Canvas/Back")->AddComponent<DragProbe>();
    auto& in = *f.present->scripted;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << (c.mouseAsTouch ? " as touch" : ""));
        f.present->input->mouseAsTouch = c.mouseAsTouch;
        probe->drags = 0;
        // Each case starts off the widget, because the previous one left the pointer on it.
        in.MouseMove({500, 50});
        f.Step();
        in.MouseMove({150, 150});  // moved onto the widget and pressed in one frame: no drag yet
        in.MouseDown({150, 150}, c.button);
        f.Step();
        EXPECT_EQ(probe->drags, 0);
        in.MouseMove({160, 150});
        f.Step();
        // The press was at 150, so the move to 160 is the first one made with the button held.
        EXPECT_EQ(probe->drags, 1);
        f.Step();  // held still
        EXPECT_EQ(probe->drags, 1);
        // This frame holds a move and the other button's press and release. The count must rise by
        // one for the move and by nothing for the click.
        in.MouseMove({170, 150});  // another button's click does not end the drag
        in.MouseDown({170, 150}, c.other);
        in.MouseUp({170, 150}, c.other);
        f.Step();
        EXPECT_EQ(probe->drags, 2);
        // The move and the release fall in one frame, and the move still counts as a drag, the
        // third.
        in.MouseMove({180, 150});
        in.MouseUp({180, 150}, c.button);
        f.Step();
        EXPECT_EQ(probe->drags, 3);
        // At x 190 the pointer is still on Back, so the missing drag comes from the released
        // button and not from leaving the widget.
        in.MouseMove({190, 150});
        f.Step();
        EXPECT_EQ(probe->drags, 3);
    }
}

TEST_F(UiTest, AnchoredRectanglesKeepTheirPlacesWhenTheWindowIsResized) {
    auto* corner = f.Find("Canvas/Corner")->GetComponent<engine::RectTransform>();
    auto* bar = f.Find("Canvas/Bar")->GetComponent<engine::RectTransform>();
    struct Case {
        engine::Vec2Int screen;
        float scale;
    };
    // Scale = width ratio ^ 0.5 x height ratio ^ 0.5 against 540 x 960.
    const Case cases[] = {
        {{540, 960}, 1}, {{1080, 1920}, 2}, {{1280, 720}, std::sqrt(1280.0f / 540 * 720.0f / 960)}};
    // The new size reaches the rectangles with the next frame, so each case steps once before it
    // measures. For 1280 x 720 the scale is the root of 2.370 x 0.75, which is 4/3.
    for (const Case& c : cases) {
        f.present->headlessScreen->SetResolution(c.screen.x, c.screen.y, false);
        f.Step();
        const engine::Rect r = corner->ScreenRect();
        // Corner hangs from the top right by its own top right corner, so its offsets are a margin
        // that grows with the scale. At 1080 x 1920 the right edge is at 1080 - 20 = 1060 and the
        // top at 1920 - 40 = 1880.
        EXPECT_NEAR(r.x + r.width, c.screen.x - 10 * c.scale, 0.01f) << c.screen.x;
        EXPECT_NEAR(r.y + r.height, c.screen.y - 20 * c.scale, 0.01f) << c.screen.x;
        EXPECT_NEAR(r.width, 100 * c.scale, 0.01f);
        const engine::Rect b = bar->ScreenRect();
        // Bar's anchors span the canvas width and its size of -40 takes 40 units off; the pivot in
        // the middle splits them into 20 a side. At a scale of 2 it runs from 40 to 1040.
        EXPECT_NEAR(b.x, 20 * c.scale, 0.01f);
        EXPECT_NEAR(b.x + b.width, c.screen.x - 20 * c.scale, 0.01f);
        EXPECT_NEAR(b.y, 0, 0.01f);
    }
}

// The side bar lies along the bottom of a portrait screen and along the left side of a landscape one; a move
// made in one placement is still there when the screen turns back.
TEST_F(UiTest, ARectangleWithALandscapePlacementTakesItWhileTheScreenIsWiderThanTall) {
    auto* bar = f.Find("Canvas/Side")->GetComponent<engine::RectTransform>();
    auto* corner = f.Find("Canvas/Corner")->GetComponent<engine::RectTransform>();
    // The two ratios cancel out, 1.778 x 0.5625 = 1, so units and pixels are the same in this
    // test.
    const float scale = std::sqrt(960.0f / 540 * 540.0f / 960);  // 960 x 540: the canvas is 960 x 540 too
    f.present->headlessScreen->SetResolution(960, 540, false);
    f.Step();
    engine::Rect b = bar->ScreenRect();
    // The landscape block changes anchorMax, pivot and size, and the rest stays as in portrait.
    // The size of 60 by -40 now gives a width of 60 and a height of 540 - 40 = 500, starting at y
    // 20.
    EXPECT_NEAR(b.x, 0, 0.01f);
    EXPECT_NEAR(b.width, 60 * scale, 0.01f);
    EXPECT_NEAR(b.y, 20 * scale, 0.01f);
    EXPECT_NEAR(b.height, 540 - 40 * scale, 0.01f);
    EXPECT_NEAR(corner->ScreenRect().x + 100, 960 - 10, 0.01f) << "one placement only: it stays as it is";
    // The move is made on the transform, and the Step after it lets the layout take it in before
    // the screen turns.
    bar->transform().localPosition.x += 25;  // moved in landscape
    f.Step();
    f.present->headlessScreen->SetResolution(540, 960, false);
    f.Step();
    b = bar->ScreenRect();
    // Portrait has its own position, so the 25 units from landscape do not show here.
    EXPECT_NEAR(b.x, 20, 0.01f);
    EXPECT_NEAR(b.y, 0, 0.01f);
    EXPECT_NEAR(b.width, 500, 0.01f);
    f.present->headlessScreen->SetResolution(960, 540, false);
    f.Step();
    // Turning back brings the landscape placement out again with the 25 units still in it.
    EXPECT_NEAR(bar->ScreenRect().x, 25 * scale, 0.01f);
}

// A window taller than a landscape screen shrinks as a whole to the screen's height, centred, and is its own
// size again on a screen that holds it; on a larger screen it never grows past its own size.
TEST(UiFitTest, AWindowThatShrinksToFitStaysWholeOnEveryScreen) {
    PresentationFixture f;
    f.Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Window", "components": [{"type": "RectTransform", "size": [500, 900], "shrinkToFit": true}]}
    ]}]})",
           nullptr, {540, 960});
    // The scene gives the window no anchors or pivot, and the expected rectangles have it centred:
    // (540 - 500) / 2 = 20 and (960 - 900) / 2 = 30.
    const auto* window = f.Find("Canvas/Window")->GetComponent<engine::RectTransform>();
    struct Case {
        int width, height;
        engine::Rect shown;  // screen pixels
    };
    // 1280 x 720: the canvas is 960 x 540 at a scale of 4/3, and the window 540 / 900 of its size.
    const Case cases[] = {{540, 960, {20, 30, 500, 900}},
                          {1280, 720, {440, 0, 400, 720}},
                          {540, 960, {20, 30, 500, 900}},
                          {1080, 1920, {40, 60, 1000, 1800}}};
    // The cases share one window, so the third shows that shrinking in the second left its own
    // size unchanged. At 1280 x 720 the 500 x 900 window becomes 300 x 540 units, or 400 x 720
    // pixels, with (1280 - 400) / 2 = 440 to its left. At 1080 x 1920 the scale is 2 and the
    // window fits, so it is simply doubled.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        f.present->headlessScreen->SetResolution(c.width, c.height, false);
        f.Step();
        const engine::Rect r = window->ScreenRect();
        EXPECT_NEAR(r.x, c.shown.x, 0.05f);
        EXPECT_NEAR(r.y, c.shown.y, 0.05f);
        EXPECT_NEAR(r.width, c.shown.width, 0.05f);
        EXPECT_NEAR(r.height, c.shown.height, 0.05f);
    }
}

// A canvas that fits its reference takes the smaller of the two ratios: the 540 x 960 reference is whole and
// centred on a landscape screen and on a tall phone, where the blended scale would cut it.
TEST(UiFitTest, ACanvasThatFitsItsReferenceKeepsItWholeOnEveryScreen) {
    PresentationFixture f;
    f.Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas", "fitReference": true}],
      "children": [{"name": "Column", "components": [{"type": "RectTransform", "size": [540, 960]}]}]}]})",
           nullptr, {540, 960});
    const auto* column = f.Find("Canvas/Column")->GetComponent<engine::RectTransform>();
    struct Case {
        int width, height;
        engine::Rect shown;  // screen pixels
    };
    // For 1280 x 720 the ratios are 2.37 and 0.75; the smaller makes the column 405 x 720, with
    // (1280 - 405) / 2 = 437.5 on each side. For 1080 x 2400 they are 2 and 2.5, so it is 1080 x
    // 1920 with 240 above and below.
    const Case cases[] = {{720, 1280, {0, 0, 720, 1280}},
                          {1280, 720, {437.5f, 0, 405, 720}},
                          {1080, 2400, {0, 240, 1080, 1920}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        f.present->headlessScreen->SetResolution(c.width, c.height, false);
        f.Step();
        const engine::Rect r = column->ScreenRect();
        EXPECT_NEAR(r.x, c.shown.x, 0.05f);
        EXPECT_NEAR(r.y, c.shown.y, 0.05f);
        EXPECT_NEAR(r.width, c.shown.width, 0.05f);
        EXPECT_NEAR(r.height, c.shown.height, 0.05f);
    }
}

TEST_F(UiTest, MovingAUiTransformMovesItsAnchoredPosition) {
    auto* corner = f.Find("Canvas/Corner")->GetComponent<engine::RectTransform>();
    // The transform is moved directly, and the Step carries the change over into anchoredPosition:
    // -10 - 30 = -40. The right edge then lies at 540 - 40 = 500.
    corner->transform().localPosition.x -= 30;
    f.Step();
    EXPECT_EQ(corner->anchoredPosition, (engine::Vec2{-40, -20}));
    EXPECT_NEAR(corner->ScreenRect().x + corner->ScreenRect().width, 500, 0.01f);
}

TEST_F(UiTest, AGridLayoutPlacesItsChildrenInCentredRowsFromTheTop) {
    // A 200 x 100 holder at (100, 500): 60-unit cells 10 apart fit three a row.
    engine::GameObject* holder = f.world->CreateObject("Holder", f.Find("Canvas"));
    auto* rt = holder->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {100, 500};
    rt->sizeDelta = {200, 100};
    auto* grid = holder->AddComponent<engine::GridLayoutGroup>();
    // Three cells and two gaps take 3 x 60 + 2 x 10 = 200, exactly the holder's width, so a fourth
    // cell starts a new row.
    grid->cellSize = {60, 40};
    grid->spacing = {10, 5};
    std::vector<engine::RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(f.world->CreateObject("Cell", holder)->AddComponent<engine::RectTransform>());
    // If this cell counted, the second row would hold two and start at x 135 instead of 170.
    cells[4]->gameObject().SetActive(false);  // inactive children take no cell
    f.Step();
    // The holder's top is at 600, so the first row starts at 600 - 40 = 560 and the second at 560
    // - 5 - 40 = 515. The lone cell of the second row is centred at 100 + (200 - 60) / 2 = 170.
    const engine::Vec2 expected[] = {{100, 560}, {170, 560}, {240, 560}, {170, 515}};  // lower-left corners
    for (int i = 0; i < 4; ++i) {
        const engine::Rect r = cells[static_cast<size_t>(i)]->ScreenRect();
        EXPECT_NEAR(r.x, expected[i].x, 0.01f) << i;
        EXPECT_NEAR(r.y, expected[i].y, 0.01f) << i;
        EXPECT_NEAR(r.width, 60, 0.01f);
    }
    // The second cell now has the second row to itself, so it moves from (170, 560) down to (170,
    // 515).
    grid->constraintCount = 1;  // one a row
    f.Step();
    EXPECT_NEAR(cells[1]->ScreenRect().y, 515, 0.01f);
    EXPECT_NEAR(cells[1]->ScreenRect().x, 170, 0.01f);
}

TEST_F(UiTest, PressingAWidgetSelectsItAndPressingElsewhereClearsTheSelection) {
    Click({150, 150});
    EXPECT_EQ(f.present->events->currentSelectedGameObject(), f.Find("Canvas/Back"));
    EXPECT_TRUE(f.Find("Canvas/Back")->GetComponent<engine::Button>()->isSelected());
    // Nothing with an Image lies at this point, so the press lands on no widget. The event system
    // and the button must both drop the selection.
    Click({500, 50});
    EXPECT_EQ(f.present->events->currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(f.Find("Canvas/Back")->GetComponent<engine::Button>()->isSelected());
}

TEST_F(UiTest, WidgetsChangeTheirValuesAndNonInteractableOnesIgnoreThePointer) {
    // Toggle, slider and dropdown laid over the Back button's area one after another.
    engine::GameObject* canvas = f.Find("Canvas");
    // Makes an object of 200 x 40 units with its lower-left corner at the given point. The Image
    // gives the pointer something to hit; the caller adds the widget itself.
    auto add = [&](const char* name, engine::Vec2 at) {
        engine::GameObject* o = f.world->CreateObject(name, canvas);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = at;
        rt->sizeDelta = {200, 40};
        o->AddComponent<engine::Image>();
        return o;
    };
    auto* toggle = add("Toggle", {0, 600})->AddComponent<engine::Toggle>();
    auto* slider = add("Slider", {0, 700})->AddComponent<engine::Slider>();
    auto* dropdown = add("Dropdown", {0, 800})->AddComponent<engine::Dropdown>();
    dropdown->options = {"small", "large", "huge"};
    // -1 is no option's index, so a handler that never ran cannot pass for a choice of the first
    // option.
    int toggled = 0, chosen = -1;
    toggle->onValueChanged.Add([&](bool) { ++toggled; });
    dropdown->onValueChanged.Add([&](int v) { chosen = v; });
    f.Step();

    Click({100, 620});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(toggled, 1);
    // The slider spans x 0..200, so 150 / 200 gives 0.75.
    Click({150, 720});  // three quarters along the slider
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    // The press sets the slider at 50 / 200 = 0.25 and the drag takes it on to 20 / 200 = 0.1, so
    // the final value shows that the drag was followed.
    f.present->scripted->MouseDown({50, 720});
    f.Step();
    f.present->scripted->MouseMove({20, 720});  // dragging on
    f.Step();
    f.present->scripted->MouseUp({20, 720});
    f.Step();
    EXPECT_NEAR(slider->value(), 0.1f, 1e-4f);

    Click({100, 820});
    // The next click picks from the open list, so there is no use going on with a closed one.
    ASSERT_TRUE(dropdown->isExpanded());
    // The list opens under the dropdown: 40 units an option, "large" from 760 down to 720.
    Click({100, 740});
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(dropdown->isExpanded());

    toggle->interactable = false;
    Click({100, 620});
    // Still the one change from the first click: the handler was not called again.
    EXPECT_EQ(toggled, 1);
    // The group sits on Front itself and switches off the button beside it, though that button's
    // own flag is untouched. The click at (350, 350) lies on Front alone.
    f.Find("Canvas/Front")->AddComponent<engine::CanvasGroup>()->interactable = false;
    Click({350, 350});
    EXPECT_EQ(frontClicks, 0);
}

}  // namespace
}  // namespace engine_tests
