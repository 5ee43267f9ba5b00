// One process of the game, headless, over the shipped content and a profile stored in a temporary folder: a
// world with the stored preferences and a manual clock (and the game-services client and ad service the test
// gives), the headless presentation and a driver. Quit() ends the process as the game does, after the write
// its last frame asked for; a later StartProcess() is a new process over the same stored files. The content
// is loaded by the fixture (which may add assets and scenes of its own first) and outlives every process. The
// fixtures that play the shipped game (its menu, its windows, its runs) derive from it.
#pragma once

#include <memory>

#include "engine/ads/AdMediation.h"
#include "engine/core/Clock.h"
#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/World.h"
#include "engine/present/Presentation.h"
#include "engine/services/GameServicesClient.h"
#include "tests/support/TempFolder.h"

namespace game_tests {

class HeadlessProcess {
public:
    explicit HeadlessProcess(engine::Content::Developer developer = engine::Content::Developer::Leave)
        : content(UG_CONTENT_DIR, developer) {}
    ~HeadlessProcess() { Quit(); }

    // A new process at `now` (local time); no scene is loaded yet.
    void StartProcess(engine::DateTime now, const std::shared_ptr<engine::GameServicesClient>& gameServices = {},
                      const std::shared_ptr<engine::AdMediation>& ads = {});
    void Quit();

    testing_support::TempFolder folder;
    engine::Content content;
    std::shared_ptr<engine::ManualClock> clock;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::HeadlessPresentation> present;
    std::unique_ptr<engine::HeadlessDriver> driver;
};

}  // namespace game_tests
