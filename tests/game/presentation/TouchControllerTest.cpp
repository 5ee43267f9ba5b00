// Scripted touches and clicks on the level: taps select and use, holds move the cursor, drags pan, pinches
// and the wheel zoom, HUD taps clear the cursor, an open window keeps its input, and mark-down mode flags.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/board/views/GameMap_Flag.h"
#include "game/meta/statistics/MobileStatisticsController.h"
#include "game/presentation/touch/QuickUseToggle.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"
#include "tests/game/input/InputFixture.h"

namespace presentation_tests {
namespace {

// Plays scripted touches, mouse clicks and wheel steps on a small level and checks what the touch
// controls make of them. Each test builds its own InputFixture, whose camera starts at x 2.5 with
// size 5. A gesture is a touch down, moves and a touch up with frames stepped in between, since
// the controls tell taps, holds and drags apart by time and distance. The outcome is read from the
// cursor's cell, the recorded player calls, the camera and the flags on the board.
const Vec2 kHudButton{270, 50};
// These points are in screen pixels and must stay on the matching HUD objects of the fixture's
// layout.
const Vec2 kModeButton{500, 920};
const Vec2 kMarkerSwitch{40, 920};

TEST(TouchController, ATapSelectsACellAndASecondTapOnItUsesTheItem) {
    for (const bool mouse : {false, true}) {
        InputFixture f;
        f.Tap(Vec2Int{3, 2}, mouse);
        EXPECT_EQ(f.cursor->CurentTileMousePosition, (Vec2Int{3, 2}));
        // The first tap only selects; a use needs a tap on the cell that already holds the cursor.
        EXPECT_TRUE(f.PlayerCalls().empty());
        f.Tap(Vec2Int{3, 2}, mouse);
        // A tap on another cell moves the cursor there without a use, so the list below still has
        // one entry.
        f.Tap(Vec2Int{0, 1}, mouse);
        EXPECT_EQ(f.cursor->CurentTileMousePosition, (Vec2Int{0, 1}));
        EXPECT_EQ(f.PlayerCalls(), (std::vector<std::string>{"use (3,2)"})) << (mouse ? "mouse" : "touch");
    }
}

TEST(TouchController, AHoldMovesTheCursorOnceAndIsNoTap) {
    InputFixture f;
    int moves = 0;
    f.cursor->TilePositionChanged.Add([&] { ++moves; });
    f.present->scripted->TouchDown(0, f.ScreenOf({4, 0}));
    f.StepSeconds(0.3);
    EXPECT_EQ(moves, 0) << "not yet a hold";
    // Brings the press to 0.4 s. It was no hold at 0.3 s, so the limit lies between the two.
    f.StepSeconds(0.1);
    EXPECT_EQ(f.cursor->CurentTileMousePosition, (Vec2Int{4, 0}));
    // The finger stays down well past the limit to show that one hold moves the cursor once and
    // does not repeat.
    f.StepSeconds(0.5);
    f.present->scripted->TouchUp(0, f.ScreenOf({4, 0}));
    f.Step(2);
    EXPECT_EQ(moves, 1);
    EXPECT_TRUE(f.PlayerCalls().empty());
}

TEST(TouchController, ADragBeyondTenPixelsPansTheCameraInsideItsBounds) {
    InputFixture f;
    const Vec2 from = f.ScreenOf({2, 1});
    f.present->scripted->TouchDown(0, from);
    f.Step();
    f.present->scripted->TouchMove(0, from + Vec2{8, 0});
    f.Step();
    EXPECT_FLOAT_EQ(f.camera->transform().position().x, 2.5f) << "within the move threshold";
    // The pan is measured from the finger's last position, not from the start: 28 - 8 = 20 px.
    // That gives 20 x 0.5 x 2 x 0.02 = 0.4, and 2.5 - 0.4 = 2.1. Counting all 28 px would end at
    // 1.94.
    f.present->scripted->TouchMove(0, from + Vec2{28, 0});
    f.Step();
    // 20 px to the right: the map follows the finger, the camera goes left by 20 x 0.5 x speed 2 x 0.02.
    EXPECT_NEAR(f.camera->transform().position().x, 2.1f, 1e-4);
    // Far more than the level allows on both axes, so each coordinate must stop at its own edge, x
    // at 0 and y at 3.
    f.present->scripted->TouchMove(0, from + Vec2{600, -600});
    f.Step();
    EXPECT_FLOAT_EQ(f.camera->transform().position().x, 0) << "clamped to the bounds' edge";
    EXPECT_FLOAT_EQ(f.camera->transform().position().y, 3);
    f.present->scripted->TouchUp(0, from + Vec2{600, -600});
    f.Step(2);
    EXPECT_EQ(f.cursor->CurentTileMousePosition, Vec2Int::None()) << "a drag is no tap";
}

TEST(TouchController, AShortWiggleIsATapThatAlsoPannedAndADragOnTheHudDoesNotPan) {
    {
        // Out 11 px and back within 0.3 s: a tap, which also panned once it passed 10 px.
        InputFixture f;
        const Vec2 start = f.ScreenOf({1, 1});
        f.present->scripted->TouchDown(0, start);
        f.Step();
        f.present->scripted->TouchMove(0, start + Vec2{11, 0});
        f.Step();
        f.present->scripted->TouchMove(0, start + Vec2{2, 0});
        f.Step();
        f.present->scripted->TouchUp(0, start + Vec2{2, 0});
        f.Step();
        // At 0.02 per pixel, 11 px out moves the camera 0.22 to the left and 9 px back can undo at
        // most 0.18, so it ends left of 2.5.
        EXPECT_LT(f.camera->transform().position().x, 2.5f);
        EXPECT_EQ(f.cursor->CurentTileMousePosition, (Vec2Int{1, 1}));
    }
    InputFixture f;
    f.present->scripted->TouchDown(0, kHudButton);
    f.Step();
    // 40 px is well past the ten-pixel threshold, so it is the HUD under the finger that keeps the
    // camera still.
    f.present->scripted->TouchMove(0, kHudButton + Vec2{40, 0});
    f.Step();
    EXPECT_FLOAT_EQ(f.camera->transform().position().x, 2.5f);
}

TEST(TouchController, PinchesAndTheWheelZoomWithinTheLimits) {
    InputFixture f;
    // Places two fingers evenly around x = 270, so only their gap changes and not their centre.
    // The frame after the touch down lets the first gap register before the fingers move, and
    // lifting both at the end makes each pinch start afresh. pinch(100, 120) goes from 220 and 320
    // to 210 and 330.
    auto pinch = [&](float fromGap, float toGap) {
        f.present->scripted->TouchDown(0, {270 - fromGap / 2, 480});
        f.present->scripted->TouchDown(1, {270 + fromGap / 2, 480});
        f.Step();
        f.present->scripted->TouchMove(0, {270 - toGap / 2, 480});
        f.present->scripted->TouchMove(1, {270 + toGap / 2, 480});
        f.Step();
        f.present->scripted->TouchUp(0, {270 - toGap / 2, 480});
        f.present->scripted->TouchUp(1, {270 + toGap / 2, 480});
        f.Step(2);
    };
    pinch(100, 120);  // 20 px apart: size - 20 x 1.5 x 0.02
    // 20 x 1.5 x 0.02 = 0.6, and 5 - 0.6 = 4.4.
    EXPECT_NEAR(f.camera->orthographicSize, 4.4f, 1e-4);
    // 300 px would take off 9, so the size stops at the lower limit of 3.
    pinch(100, 400);
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 3) << "the closest zoom";
    // The gap shrinks by 390 px, which would add 11.7 to the size; it stops at 8.
    pinch(400, 10);
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 8) << "the farthest zoom";
    EXPECT_EQ(f.cursor->CurentTileMousePosition, Vec2Int::None()) << "pinches are no taps";

    f.present->scripted->Wheel({0, 1});  // one step towards the board: 50 x 0.02 closer
    f.Step();
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 7);
    // From 7, nine steps closer would give -2, so the limit of 3 holds for the wheel as well.
    f.present->scripted->Wheel({0, 9});
    f.Step();
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 3);
    // Twenty steps away would give 3 + 20 = 23; the size stops at 8.
    f.present->scripted->Wheel({0, -20});
    f.Step();
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 8);
}

TEST(TouchController, ATapOnTheHudClearsTheCursorAndUsesNothing) {
    InputFixture f;
    // Puts the cursor on a cell first, so that there is something for the HUD tap to clear.
    f.Tap(Vec2Int{3, 2});
    f.Tap(kHudButton);
    EXPECT_EQ(f.cursor->CurentTileMousePosition, Vec2Int::None());
    // On the board a second tap in the same place is a use; on the HUD it must not be.
    f.Tap(kHudButton);
    EXPECT_TRUE(f.PlayerCalls().empty());
}

TEST(TouchController, AnOpenWindowKeepsTapsHoldsDragsAndPinches) {
    InputFixture f;
    int windowActivations = 0;
    f.windowListener->OnActivate.Add([&] { ++windowActivations; });
    // Selected before the window opens, so the next tap on this cell would use the item if it
    // reached the board.
    f.Tap(Vec2Int{3, 2});
    f.ShowWindow(true);
    f.Tap(Vec2Int{3, 2});
    f.Tap(Vec2Int{1, 0});
    EXPECT_EQ(windowActivations, 2) << "the window takes the taps as its activations";
    EXPECT_EQ(f.cursor->CurentTileMousePosition, (Vec2Int{3, 2}));
    EXPECT_TRUE(f.PlayerCalls().empty());

    f.present->scripted->TouchDown(0, f.ScreenOf({0, 0}));
    // Longer than the 0.4 s after which a hold moves the cursor on the open board.
    f.StepSeconds(0.5);
    EXPECT_EQ(f.cursor->CurentTileMousePosition, (Vec2Int{3, 2})) << "a hold leaves the board's cursor alone";
    f.present->scripted->TouchMove(0, f.ScreenOf({0, 0}) + Vec2{100, 0});
    f.Step();
    f.present->scripted->TouchUp(0, f.ScreenOf({0, 0}) + Vec2{100, 0});
    f.Step(2);
    f.present->scripted->Wheel({0, 1});
    f.Step();
    // Position and size still have their starting values, so neither the 100 px drag nor the wheel
    // step got through.
    EXPECT_FLOAT_EQ(f.camera->transform().position().x, 2.5f);
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 5);

    f.ShowWindow(false);
    // The selection survived the window, so a single tap is now enough for a use.
    f.Tap(Vec2Int{3, 2});
    EXPECT_EQ(f.PlayerCalls(), (std::vector<std::string>{"use (3,2)"}));
}

TEST(TouchController, MarkDownModePlacesReplacesAndErasesFlags) {
    InputFixture f;
    // Names the flag on a cell: "none" without one, "red" for Flag_1 and "blue" for any other
    // type.
    auto flagOn = [&](Vec2Int cell) -> std::string {
        game::GameMap_Flag* flag = nullptr;
        if (!f.marks->TryGetFlag(cell, flag)) return "none";
        return flag->type == game::GameMap_Flag::FlagType::Flag_1 ? "red" : "blue";
    };
    // Joins the sprite ids of the three strip images from first to third, each followed by a
    // space, so the expected texts end in one.
    auto strip = [&] {
        std::string shown;
        for (const char* image : {"HUD/Strip/First", "HUD/Strip/Second", "HUD/Strip/Third"})
            shown += f.Get<engine::Image>(image)->sprite->id + " ";
        return shown;
    };
    EXPECT_FALSE(f.Find("HUD/Strip")->activeSelf());
    f.Tap(kModeButton);
    ASSERT_TRUE(f.markdown->isMarkedMode);
    EXPECT_TRUE(f.touch->isMarkDownMode);
    EXPECT_TRUE(f.Find("HUD/Strip")->activeSelf());
    EXPECT_TRUE(f.Find("HUD/Caption")->activeSelf());
    EXPECT_EQ(strip(), "test/Red test/Blue test/Eraser ");

    f.Tap(Vec2Int{3, 2});
    EXPECT_EQ(flagOn({3, 2}), "red");
    f.Tap(Vec2Int{3, 2});
    EXPECT_EQ(flagOn({3, 2}), "none") << "a second tap with the same kind takes it off";
    f.Tap(Vec2Int{3, 2});
    // This red flag stays until the eraser reaches it, which shows that the eraser removes more
    // than one kind.
    f.Tap(Vec2Int{4, 2});
    f.Tap(kMarkerSwitch);
    // Each switch shifts the strip by one place; the marker now first is the one the next tap
    // uses.
    EXPECT_EQ(strip(), "test/Blue test/Eraser test/Red ");
    f.Tap(Vec2Int{3, 2});
    EXPECT_EQ(flagOn({3, 2}), "blue") << "another kind replaces the flag";
    // Moves on from blue to the eraser, the third kind.
    f.Tap(kMarkerSwitch);
    f.Tap(Vec2Int{3, 2});
    f.Tap(Vec2Int{4, 2});
    EXPECT_EQ(flagOn({3, 2}), "none") << "the eraser takes any flag off";
    EXPECT_EQ(flagOn({4, 2}), "none");
    f.Tap(kMarkerSwitch);
    EXPECT_EQ(strip(), "test/Red test/Blue test/Eraser ") << "cycled back to the first kind";

    // Holds leave the cursor alone; nothing is used; drags still pan.
    f.present->scripted->TouchDown(0, f.ScreenOf({0, 0}));
    f.StepSeconds(0.5);
    f.present->scripted->TouchMove(0, f.ScreenOf({0, 0}) + Vec2{30, 0});
    f.Step();
    f.present->scripted->TouchUp(0, f.ScreenOf({0, 0}) + Vec2{30, 0});
    f.Step(2);
    // The cursor has no cell even after all the flag taps, so tapping in this mode never selected
    // one.
    EXPECT_EQ(f.cursor->CurentTileMousePosition, Vec2Int::None());
    EXPECT_LT(f.camera->transform().position().x, 2.5f);
    EXPECT_TRUE(f.PlayerCalls().empty());

    f.Tap(kModeButton);
    EXPECT_FALSE(f.touch->isMarkDownMode);
    EXPECT_FALSE(f.Find("HUD/Strip")->activeSelf());
    // With the mode off, the same tap selects a cell again instead of placing a flag.
    f.Tap(Vec2Int{3, 2});
    EXPECT_EQ(f.cursor->CurentTileMousePosition, (Vec2Int{3, 2}));
}

// A real player's inventory (a quick-use item selected, then one without), the profile's single-tap switch
// and the options toggle of the mode.
const char* kQuickUse = R"({"name": "RealPlayer", "components": [{"type": "Player"}], "children": [
      {"name": "Items", "components": [{"type": "PlayerItemsController",
          "ActiveItems": ["RealPlayer/Items/Quick", "RealPlayer/Items/Slow"]}],
       "children": [{"template": "test/Quick", "name": "Quick"}, {"template": "test/Slow", "name": "Slow"}]}]},
    {"name": "Profile", "components": [{"type": "MobileStatisticsController"}]},
    {"name": "OptionsCanvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Options", "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
          "pivot": [0.5, 1], "size": [80, 80]}, {"type": "Image"}, {"type": "Toggle", "isOn": false},
          {"type": "QuickUseToggle"}]}]})";

// Registers the two templates that kQuickUse names, so it is passed to the fixture together with
// that scene. Both items can be used and only Quick has `quickUseItem`, which makes that flag the
// one difference the test depends on.
void QuickItems(engine::Content& c) {
    c.AddTemplate("test/Quick", R"({"name": "Quick", "components": [{"type": "Item", "Name": "Quick",
        "isUseItem": true, "quickUseItem": true}]})");
    c.AddTemplate("test/Slow",
                  R"({"name": "Slow", "components": [{"type": "Item", "Name": "Slow", "isUseItem": true}]})");
}

TEST(TouchController, QuickUseUsesAQuickUseItemOnTheFirstTap) {
    InputFixture f(kQuickUse, QuickItems);
    auto& mode = *f.Get<game::MobileStatisticsController>("Profile");
    // Quick is already the selected item, so only the switched-off mode keeps this first tap from
    // using it.
    f.Tap(Vec2Int{3, 2});
    EXPECT_TRUE(f.PlayerCalls().empty()) << "the mode is off";

    // The toggle hangs from the middle of the top edge and is 80 high, so its centre is 40 below
    // that edge.
    f.Tap(Vec2{270, 920});  // the options toggle switches the mode on
    EXPECT_TRUE(mode.isSingleTapMode);
    f.Tap(Vec2Int{1, 0});
    EXPECT_EQ(f.cursor->CurentTileMousePosition, (Vec2Int{1, 0}));
    EXPECT_EQ(f.PlayerCalls(), (std::vector<std::string>{"use (1,0)"})) << "one tap selects and uses";

    // Moves from Quick to Slow, the second entry of ActiveItems, while the single-tap mode stays
    // on.
    game::Player::instance->itemsController->SwitchActiveItem(
        game::Player::instance->itemsController->ExternalArgs());
    f.Tap(Vec2Int{4, 1});
    EXPECT_EQ(f.PlayerCalls().size(), 1u) << "an item without quick use takes two taps";
    f.Tap(Vec2Int{4, 1});
    EXPECT_EQ(f.PlayerCalls().back(), "use (4,1)");
}

}  // namespace
}  // namespace presentation_tests
