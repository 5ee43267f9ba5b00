// The wallet's menu windows headless over the shipped content: a scene with the boot scene's profile store
// and languages, a window manager with the three wallet counters, and one window template under test at
// "Windows/Window", opened in the second frame (once the profile has started). The clock and the stored
// profile are the test's: Relaunch() starts a new process over the same files (at the clock's time then).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "game/meta/wallet/MainCurencyController.h"
#include "tests/game/HeadlessProcess.h"

namespace meta_tests {

class MetaWindowFixture : public game_tests::HeadlessProcess {
public:
    // `window`: a template id; empty for a scene without a window.
    explicit MetaWindowFixture(const std::string& window);

    // Starts the process at `now` (local time) and opens the scene.
    void Launch(engine::DateTime now = engine::FromCalendar(2026, 3, 14, 9, 30));
    void Relaunch(engine::DateTime now) {
        Quit();
        Launch(now);
    }
    // Runs frames for that long (game time).
    void Run(double seconds);

    engine::GameObject* Window() const;
    int Wallet(game::MainCurencyController::CurencyType type) const;
    void Give(int count, game::MainCurencyController::CurencyType type) const;
};

}  // namespace meta_tests
