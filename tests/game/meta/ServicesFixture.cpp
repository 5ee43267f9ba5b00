// The shipped game-services objects over the scripted client.
#include "tests/game/meta/ServicesFixture.h"

#include "engine/core/GameObject.h"

namespace meta_tests {

// The start time is noon UTC on Wednesday 4 March 2026; seven hours behind, the timed runs' clock
// reads 05:00 that day, so the day id is 2026063 and the week id 202609.
ServicesFixture::ServicesFixture(bool signIn, const std::string& extraObjects)
    : content(UG_CONTENT_DIR), clock(std::make_shared<engine::ManualClock>(engine::FromCalendar(2026, 3, 4, 12, 0))) {
    content.Load();
    const engine::Json boot = *content.FindScene("Boot");
    engine::Json scene = {{"objects", engine::Json::array()}};
    for (const auto& object : boot["objects"]) {
        const std::string name = object.value("name", "");
        if (name == "GameServices" || name == "TimedRuns" || name == "Localization") scene["objects"].push_back(object);
    }
    // Must be pushed last: the next loop hangs the extra objects under whichever object ends the
    // array, so windows get this canvas as parent.
    scene["objects"].push_back(engine::Json::parse(R"({"name": "UI", "components": [{"type": "Canvas"}]})"));
    for (const auto& object : engine::Json::parse(extraObjects)) scene["objects"][scene["objects"].size() - 1]["children"].push_back(object);
    content.AddScene("ServicesTest", scene.dump());
    world = std::make_unique<engine::World>(content);
    world->SetService<engine::Clock>(clock);
    present = std::make_unique<engine::HeadlessPresentation>(*world);
    engine::InstallGameServices(*world, services);
    driver = std::make_unique<engine::HeadlessDriver>(*world);
    // Queued before the scene loads, so that the automatic sign-in in the first frames takes this
    // answer.
    if (!signIn) services->signIns.push_back(engine::SignInStatus::Canceled);
    world->LoadSceneNow("ServicesTest");
    Frame(2);  // the controllers start; the sign-in is answered
}

// Runs while the driver, presentation and content members still exist; they are destroyed only
// after this body.
ServicesFixture::~ServicesFixture() { world->Shutdown(); }

game::GameServicesLeaderBoardsController& ServicesFixture::Source() const {
    return *world->FindObjectOfType<game::GameServicesLeaderBoardsController>(true);
}

}  // namespace meta_tests
