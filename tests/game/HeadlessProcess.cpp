// A headless process of the game over a stored profile.
#include "tests/game/HeadlessProcess.h"

namespace game_tests {

void HeadlessProcess::StartProcess(engine::DateTime now,
                                   const std::shared_ptr<engine::GameServicesClient>& gameServices,
                                   const std::shared_ptr<engine::AdMediation>& ads) {
    // Each process gets a new clock, so time starts again at the given moment and test code must
    // not keep the earlier clock pointer.
    clock = std::make_shared<engine::ManualClock>(now);
    world = std::make_unique<engine::World>(content);
    // The path is the same for each process of this fixture, which is how a later process finds
    // what an earlier one stored.
    world->SetService<engine::PreferenceStore>(std::make_shared<engine::PreferenceStore>(folder.path() / "prefs"));
    world->SetService<engine::Clock>(clock);
    if (gameServices) engine::InstallGameServices(*world, gameServices);
    if (ads) engine::InstallAds(*world, ads);
    present = std::make_unique<engine::HeadlessPresentation>(*world);
    driver = std::make_unique<engine::HeadlessDriver>(*world);
}

void HeadlessProcess::Quit() {
    // Makes a second call do nothing, as when the destructor runs after a test has already quit.
    if (!world) return;
    driver->Step();  // a write that was asked for
    world->Shutdown();
    // The driver and the presentation were built on the world, so both go before it.
    driver.reset();
    present.reset();
    world.reset();
}

}  // namespace game_tests
