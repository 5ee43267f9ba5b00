// The shipped game up to its main menu, headless, over a profile on disk: the boot scene, the intro (skipped
// by a key) and the menu. Keys and clicks go through the real input; Relaunch() ends the process and starts
// it again over the same stored profile.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/input/Key.h"
#include "engine/services/GameServicesClient.h"
#include "game/presentation/menu/MainMenuUIController.h"
#include "tests/game/HeadlessProcess.h"

namespace presentation_tests {

class MenuFixture : public game_tests::HeadlessProcess {
public:
    MenuFixture();

    // Starts the game and runs it to the menu, a key skipping the intro (or, without `skipIntro`, up to the
    // intro).
    void Launch(bool skipIntro = true);
    void Relaunch() {
        Quit();
        Launch();
    }

    // A key pressed for one frame and released the next.
    void Press(engine::Key key);
    // A click at the centre of an object of the scene ("Menu/Main/Buttons/NewRun").
    void Click(const std::string& path);
    void Frames(int count) { driver->Frames(count); }

    // The shown screen's type name ("MainMenu", "Options", ...), or "none".
    std::string Screen() const;
    // The selected object's path below the menu's canvas ("Main/Buttons/NewRun"), or "none".
    std::string Selected() const;
    // The active scene's name.
    std::string SceneName() const;
    game::MainMenuUIController& Menu() const { return *game::MainMenuUIController::Instance; }
    engine::GameObject* Find(std::string_view path) const { return world->Find(path); }

    // The menu's daily login window opens on a new day's first launch only when this is set (the other
    // menu tests would find it over the menu).
    bool dailyLogin = false;

    // Each launch's clock starts here; the game-services client each launch installs, when set.
    engine::DateTime launchTime = engine::FromCalendar(2026, 3, 14, 9, 30);
    std::shared_ptr<engine::GameServicesClient> gameServices;
};

}  // namespace presentation_tests
