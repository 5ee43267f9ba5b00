// The shipped game in a real window under a virtual display: the boot scene, the intro (skipped) and the
// menu, whose campaign button opens the level scene over a profile in a temporary folder; the run plays a
// campaign of the test's choice. Taps and clicks are real
// SDL events at the screen points of the board's cells and the HUD's controls, so they take the whole input
// path. Screenshots go to $UG_SHOTS_DIR when it is set, else beside the test binary.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Content.h"
#include "engine/core/World.h"
#include "engine/present/Presentation.h"
#include "engine/sdl/SdlWindowDriver.h"
#include "engine/ui/RectTransform.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/run/progression/GameProgressionController.h"
#include "tests/support/TempFolder.h"

namespace window_tests {

class GameWindowFixture {
public:
    // `campaignJson` is a campaign asset with the id "test/Run", played as a new run.
    explicit GameWindowFixture(const std::string& campaignJson);
    ~GameWindowFixture();

    // Opens the game's window (the largest phone shape that fits the display) and starts the run, with the
    // device in that language.
    bool Launch(const std::string& deviceLanguage = "en");
    // Opens the game's window up to the main menu (the intro skipped).
    bool OpenMenu(const std::string& deviceLanguage = "en");
    // Resizes the window, as a player dragging its frame would.
    void Resize(int width, int height);

    // Runs frames of 1/60 s of game time until the condition holds; false after `seconds` of game time.
    bool RunUntil(const std::function<bool()>& done, double seconds = 20);
    void RunFrames(int frames);
    // Runs until the step's transition has ended and the board, when there is one, is drawn.
    bool FinishStep();
    // Digs every secret room with the pickaxe through the level input, then waits for the next step.
    bool WinLevel();

    // A left click (a tap) at a screen point (engine pixels, from the bottom-left), pressed and released in
    // two frames; the right button with `button` 1.
    void Click(engine::Vec2 point, int button = 0);
    // The centre of an object's rectangle on the screen.
    engine::Vec2 CentreOf(const std::string& path) const;
    // The screen point of a board cell's centre.
    engine::Vec2 CellPoint(engine::Vec2Int cell) const;

    // Saves the next frame as <name>.png; returns its path.
    std::filesystem::path Shot(const std::string& name);
    // Runs `check` on the screen in portrait (the window's size now) and after a resize to a 1280 x 720
    // landscape, `settleFrames` frames after each resize, saving each as <name>-portrait-<language>.png and
    // <name>-landscape-<language>.png; the window is portrait again afterwards.
    void CheckPortraitAndLandscape(const std::string& name, const std::string& language,
                                   const std::function<void()>& check, int settleFrames = 0);

    engine::GameObject* Find(const std::string& path) const;
    engine::RectTransform* Rect(const std::string& path) const;
    game::MainGameLevelMapController& Hub() const { return *game::MainGameLevelMapController::Instance; }
    game::GameProgressionController& Progression() const {
        return *game::GameProgressionController::Instance;
    }

    testing_support::TempFolder folder;
    engine::Content content;
    std::unique_ptr<engine::SdlWindowDriver> driver;
    std::unique_ptr<engine::World> world;
    engine::Presentation present;
};

}  // namespace window_tests
