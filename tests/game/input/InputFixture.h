// A small level scene for the input tests, built in code: the board of the board's tests with the shared
// routing asset, the input reader, the touch controller, the map camera (its mover, bounds and input), a
// stand-in player, a window whose listener takes input from the board when it is shown, and a HUD with a
// button and the mark-down mode (markers: red flag, blue flag, eraser). Headless, on a manual clock, with
// a 540 x 960 screen: the camera (size 5) shows 96 pixels a cell around the 5 x 3 board. The content lives in
// a temporary folder with a small language table (the board's kinds, "Test_Help", "Room_Description_0").
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/present/Presentation.h"
#include "engine/render/Camera.h"
#include "game/board/hub/GameTilemapController.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/input/GameLevelInputManager.h"
#include "game/input/InputListener.h"
#include "game/input/InputManager_SO.h"
#include "game/presentation/camera/CameraController.h"
#include "game/presentation/camera/MainCameraController.h"
#include "game/presentation/touch/MainTouchController.h"
#include "game/presentation/touch/MarkdownModeController.h"
#include "tests/game/board/BoardTestKit.h"
#include "tests/game/board/LevelFixture.h"
#include "tests/support/TempFolder.h"

namespace presentation_tests {

using engine::Vec2;
using engine::Vec2Int;

class InputFixture {
public:
    // With `extraObjects` (scene object descriptions) appended; `prepare` adds templates and assets first.
    explicit InputFixture(const std::string& extraObjects = "",
                          const std::function<void(engine::Content&)>& prepare = {});
    ~InputFixture() { world->Shutdown(); }

    void Step(int frames = 1) { driver->Frames(frames); }
    void StepSeconds(double seconds) { driver->RunFor(seconds); }
    engine::GameObject* Find(std::string_view path) const { return world->Find(path); }
    template <class T>
    T* Get(std::string_view path) const {
        engine::GameObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // The screen point of a cell's centre.
    Vec2 ScreenOf(Vec2Int cell) const;
    // One finger (or the left mouse button) down and up a frame later, over a screen point or a cell.
    void Tap(Vec2 point, bool mouse = false);
    void Tap(Vec2Int cell, bool mouse = false) { Tap(ScreenOf(cell), mouse); }
    // What the board hub handed to the player so far, as "use (x,y)" lines.
    std::vector<std::string> PlayerCalls() const;
    // Shows or hides the window above the board.
    void ShowWindow(bool shown);

    testing_support::TempFolder folder;
    engine::Content content{folder.path()};
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::HeadlessPresentation> present;
    std::unique_ptr<engine::HeadlessDriver> driver;
    board_tests::Kit kit;
    game::RoomType& secret = kit.Kind(12, "Secret", true);
    game::RoomType& red = kit.Kind(16, "RedSecret", true);
    game::RoomType& boulder = kit.Kind(20, "Boulder", true);
    game::RoomType& start = kit.Kind(2, "Start");

    game::InputManager_SO* routing = nullptr;
    game::MainGameLevelMapController* hub = nullptr;
    game::GameLevelInputManager* cursor = nullptr;
    game::InputListener* levelListener = nullptr;
    game::InputListener* windowListener = nullptr;
    game::MainTouchController* touch = nullptr;
    game::MainCameraController* cameraInput = nullptr;
    engine::Camera* camera = nullptr;
    game::MarkdownModeController* markdown = nullptr;
    game::GameTilemapController* marks = nullptr;
    board_tests::StandInPlayer* player = nullptr;
};

}  // namespace presentation_tests
