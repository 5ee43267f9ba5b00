// The shipped boot scene: the profile store and the localization set up, keep across scene loads, and the
// game speaks English by default and Russian on a Russian device.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/DeviceLanguage.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/World.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/foundation/options/OptionsSaveLoadDataHolder.h"
#include "game/foundation/profile/TriggerSaveLoadController.h"
#include "game/foundation/runsave/GameLevelSaveLoadController.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace game;

// Loads the real content once, then starts a separate world for each device language, boots it and
// moves on to an empty scene. What is checked afterwards must have outlived the boot scene,
// because the second scene brings no objects of its own.
TEST(BootSceneTest, TheProfileAndTheLanguagesSetUpAndPersistAcrossScenes) {
    engine::Content content(UG_CONTENT_DIR);
    ASSERT_TRUE(content.Load().empty());
    content.AddScene("Next", R"({"objects": []})");
    for (const std::string device : {"en", "ru"}) {
        // A new folder for each language keeps preferences stored in the first pass out of the
        // second. It is declared before the world, so it is destroyed after it.
        testing_support::TempFolder folder;
        engine::World world(content);
        // Both services are registered before the boot scene loads, so that its objects can find
        // them during set-up.
        world.SetService(std::make_shared<engine::PreferenceStore>(folder.path()));
        world.SetService<engine::DeviceLanguage>(std::make_shared<engine::FixedDeviceLanguage>(device));
        ASSERT_TRUE(world.LoadSceneNow(content.bootScene()));
        world.Step(0.02f);
        world.LoadSceneNow("Next");
        world.Step(0.02f);

        ASSERT_TRUE(SaveLoadController::Instance);
        OptionsSaveLoadDataHolder* options = nullptr;
        TriggerSaveLoadController* triggers = nullptr;
        GameLevelSaveLoadController* run = nullptr;
        EXPECT_TRUE(SaveLoadController::Instance->TryGetSaveLoadComponent(options));
        EXPECT_TRUE(SaveLoadController::Instance->TryGetSaveLoadComponent(triggers));
        EXPECT_TRUE(SaveLoadController::Instance->TryGetSaveLoadComponent(run));
        // Stops the test here on failure, since the next line dereferences the current language
        // data.
        ASSERT_TRUE(MainLocalizationController::IsSetUp);
        EXPECT_EQ(MainLocalizationController::GetCurentData()->language, device);
        EXPECT_EQ(MainLocalizationController::GetString("Game_Title"), "Undergrid");
    }
}

}  // namespace
