// The map camera: moves stay inside the bounds (given, or following the board's size), a zoomed-out camera
// moves faster, inverted bounds and a disabled mover drop moves, edge fields pan while the pointer rests, and
// each level starts zoomed to fit the board.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/board/hub/GameMapSizeController.h"
#include "game/presentation/camera/CameraBounds2D.h"
#include "game/presentation/camera/CameraBoundsController.h"
#include "tests/game/input/InputFixture.h"

namespace presentation_tests {
namespace {

using engine::Vec3;

TEST(MapCamera, MovesAreScaledAndClampedIntoTheBounds) {
    InputFixture f;
    game::CameraController& mover = *f.camera->GetComponent<game::CameraController>();
    auto at = [&] { return f.camera->transform().position(); };
    mover.Move({10, 5, 0});  // x speed 2 x 0.02
    EXPECT_NEAR(at().x, 2.9f, 1e-4);
    EXPECT_NEAR(at().y, 1.7f, 1e-4);
    EXPECT_FLOAT_EQ(at().z, -10);
    mover.useCamSize = true;  // size 5: half the step
    mover.Move({-10, 0, 0});
    EXPECT_NEAR(at().x, 2.7f, 1e-4);
    mover.Move({1000, -1000, 0});
    EXPECT_EQ(at(), (Vec3{5, 0, -10})) << "clamped to the corner, not refused";

    mover.SetEnabled(false);
    mover.Move({-10, 10, 0});
    EXPECT_EQ(at(), (Vec3{5, 0, -10})) << "a disabled mover ignores moves";
    mover.SetEnabled(true);
    game::CameraBounds2D& bounds = *f.Get<game::CameraBounds2D>("Bounds");
    bounds.scaleBound = {-1, 3};  // inverted: x from 3 to 2
    bounds.CalculateBounds();
    mover.Move({-10, 10, 0});
    EXPECT_EQ(at(), (Vec3{5, 0, -10})) << "inverted bounds drop the move";
}

TEST(MapCamera, BoundsCanFollowTheBoardSizeAtEveryLevelSetUp) {
    InputFixture f;
    game::CameraBounds2D& bounds = *f.Get<game::CameraBounds2D>("Bounds");
    bounds.followBoardSize = true;
    bounds.scaleBound = {2, 0};  // one cell of margin left and right
    game::GameMapSizeController::Instance->curentMapSize = {20, 14};
    f.hub->SetUpLevel(f.hub->LevelMap, true);
    EXPECT_EQ(bounds.maxXlimit, (Vec2{-1, 21}));
    EXPECT_EQ(bounds.maxYlimit, (Vec2{0, 14}));
    f.camera->GetComponent<game::CameraController>()->Move({-1000, 1000, 0});
    EXPECT_EQ(f.camera->transform().position(), (Vec3{-1, 14, -10}));
    // Without a map-size controller the board is the hub's level map, as the zoom takes it.
    game::GameMapSizeController::Instance->SetEnabled(false);
    ASSERT_FALSE(game::GameMapSizeController::Instance);
    bounds.CalculateBounds();
    EXPECT_EQ(bounds.maxXlimit, (Vec2{-1, 6}));
    EXPECT_EQ(bounds.maxYlimit, (Vec2{0, 3}));
}

TEST(MapCamera, AnEdgeFieldPansWhileThePointerRestsOnIt) {
    InputFixture f(
        R"({"name": "Edges", "components": [{"type": "Canvas"}, {"type": "UICameraMovementController", "speed": 1}],
        "children": [{"name": "Left", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [12, 0]},
            {"type": "Image", "color": "#00000000"}, {"type": "MoveCameraField", "direction": [-1, 0, 0], "speed": 5}]}]})");
    f.present->scripted->MouseMove({5, 480});
    f.Step(3);  // the pointer enters in the first frame; each frame moves by 5 x 1 x 2 x 0.02
    EXPECT_NEAR(f.camera->transform().position().x, 2.5f - 3 * 0.2f, 1e-4);
    f.present->scripted->MouseMove({270, 480});
    f.Step(3);
    EXPECT_NEAR(f.camera->transform().position().x, 2.5f - 3 * 0.2f, 1e-4) << "stops once the pointer leaves";
}

TEST(MapCamera, EachLevelSetUpZoomsSoThatTheBoardFitsTheFreeAreaOfTheHud) {
    InputFixture f(
        R"({"name": "Free", "components": [{"type": "Canvas"}], "children": [{"name": "Area", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, -720]}]}]})");
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 5) << "the whole screen: 96 pixels a cell across 5.625 cells";
    f.cameraInput->boardArea = f.Get<engine::RectTransform>("Free/Area");
    f.hub->SetUpLevel(f.hub->LevelMap, true);
    // 540 x 240 pixels for 5.625 x 3.625 cells: the height limits, 66.2 pixels a cell.
    EXPECT_NEAR(f.camera->orthographicSize, 960 / (2 * 240 / 3.625f), 1e-4);
    f.cameraInput->minCameraZoomValue = 7.5f;
    f.hub->SetUpLevel(f.hub->LevelMap, true);
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 7.5f) << "within the zoom limits";
}

// A free area off the screen's middle gets the board in its own middle, and a resized screen refits it.
TEST(MapCamera, TheViewIsCentredOnTheFreeAreaAndFollowsAResize) {
    InputFixture f(
        R"({"name": "Free", "components": [{"type": "Canvas"}], "children": [{"name": "Area", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, -100], "size": [0, -400]}]}]})");
    f.cameraInput->boardArea = f.Get<engine::RectTransform>("Free/Area");
    f.hub->SetUpLevel(f.hub->LevelMap, true);
    auto boardCentre = [&] { return f.camera->WorldToScreenPoint(f.camera->transform().position()); };
    auto areaCentre = [&] {
        const engine::Rect a = f.cameraInput->boardArea->ScreenRect();
        return engine::Vec2{a.x + a.width / 2, a.y + a.height / 2};
    };
    EXPECT_NEAR(boardCentre().y, areaCentre().y, 0.5f) << "100 pixels below the screen's middle";
    EXPECT_NEAR(boardCentre().y, 480 - 100, 0.5f);
    f.present->headlessScreen->SetResolution(1280, 720, false);
    f.Step(2);
    EXPECT_NEAR(boardCentre().x, areaCentre().x, 0.5f);
    EXPECT_NEAR(boardCentre().y, areaCentre().y, 0.5f);
    const engine::Rect area = f.cameraInput->boardArea->ScreenRect();
    const float cells = std::min(area.width / 5.625f, area.height / 3.625f);  // the board and its margin
    EXPECT_NEAR(f.camera->pixelsPerUnit(), cells, 0.01f);
}

}  // namespace
}  // namespace presentation_tests
