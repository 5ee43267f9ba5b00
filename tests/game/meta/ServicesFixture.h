// The shipped game-services and timed-run objects of the boot scene (the adapter, the leaderboard source, the
// global score and rank, the weekly and daily controllers) in a scene of their own, over the scripted
// game-services client and a manual clock, with the headless presentation for the leaderboard windows. The
// client answers on the next frame; `Frame()` runs one.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/present/Presentation.h"
#include "engine/services/ScriptedGameServices.h"
#include "game/meta/services/GameServicesController.h"
#include "game/meta/services/GameServicesLeaderBoardsController.h"

namespace meta_tests {

class ServicesFixture {
public:
    // `extraObjects`: a JSON array of more objects for the scene (windows under test). With `signIn` the first
    // frames run and the automatic sign-in succeeds.
    explicit ServicesFixture(bool signIn = true, const std::string& extraObjects = "[]");
    ~ServicesFixture();

    void Frame(int count = 1) { driver->Frames(count); }
    game::GameServicesController& Controller() const { return *game::GameServicesController::Instance; }
    game::GameServicesLeaderBoardsController& Source() const;

    engine::Content content;
    std::shared_ptr<engine::ManualClock> clock;
    std::shared_ptr<engine::ScriptedGameServices> services = std::make_shared<engine::ScriptedGameServices>();
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::HeadlessPresentation> present;
    std::unique_ptr<engine::HeadlessDriver> driver;
};

}  // namespace meta_tests
