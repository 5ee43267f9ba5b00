// The end-of-run window: the summary rows from the statistics of the run that ended, the pictures made once
// however often the window is hidden and shown, and the icons of the alternative-icons option.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "game/foundation/options/GamePlayOptions.h"
#include "game/map/RoomType.h"
#include "game/run/endofrun/GameOverScreenController.h"
#include "game/run/endofrun/StatisticsController.h"

namespace {

using game::GameOverScreenController;

// The values starting with "Screen/" are object paths that link the controller's fields to the
// children declared below it. The show button sits under Screen like the parts that get hidden,
// and the statistics live on an object of their own beside the window.
const char* kWindow = R"({"objects": [
  {"name": "Statistics", "components": [{"type": "StatisticsController"}]},
  {"name": "Screen", "components": [{"type": "GameOverScreenController", "Title": "Screen/Title",
      "description": "Screen/Time", "levelText": "Screen/LevelLabel", "levelCount": "Screen/Levels",
      "itemsTitle": "Screen/ItemsTitle", "roomsTitle": "Screen/RoomsTitle", "itemHolder": "Screen/Items",
      "roomIconHolder": "Screen/Rooms", "itemPrefab": "test/Picture", "buttonShowWindow": "Screen/Show"}],
   "children": [
      {"name": "Title", "components": [{"type": "Text"}]}, {"name": "Time", "components": [{"type": "Text"}]},
      {"name": "LevelLabel", "components": [{"type": "Text"}]}, {"name": "Levels", "components": [{"type": "Text"}]},
      {"name": "ItemsTitle", "components": [{"type": "Text"}]}, {"name": "RoomsTitle", "components": [{"type": "Text"}]},
      {"name": "Items"}, {"name": "Rooms"}, {"name": "Show", "components": [{"type": "Button"}]}]}]})";

class GameOverScreenTest : public ::testing::Test {
protected:
    // The picture template and the scene are registered before the scene is loaded, since the
    // scene refers to the template by name. The step then lets the components start. The search
    // passes true because the window is already inactive by then.
    void SetUp() override {
        content.AddTemplate("test/Picture", R"({"name": "Picture", "components": [{"type": "Image"}]})");
        content.AddScene("Window", kWindow);
        world.LoadSceneNow("Window");
        driver.Step();
        screen = world.FindObjectOfType<GameOverScreenController>(true);
        statistics = game::StatisticsController::Instance;
        statistics->gameTimePlayed = 3725;
        for (auto* s : {&sword, &shield, &icon, &altIcon}) s->rect = {0, 0, 16, 16};
        withAlt.icon.Set(&icon);
        withAlt.alt_icon.Set(&altIcon);
        plain.icon.Set(&icon);
    }
    // The option is static and would carry over into the next test. The sprites are declared after
    // the world and so are destroyed before it, which is why the world is shut down here, while
    // the sprites its images point to still exist.
    void TearDown() override {
        game::GamePlayOptions::data.useAltIcons = false;
        world.Shutdown();
    }
    // Reads the direct children in order, so the result shows count and order as well as content.
    // A child without an Image would be a null dereference here.
    std::vector<const engine::Sprite*> Pictures(const char* holder) {
        std::vector<const engine::Sprite*> out;
        for (auto& child : world.Find(holder)->children())
            out.push_back(child->GetComponent<engine::Image>()->sprite.Get());
        return out;
    }
    // Looks at the whole parent chain: a part that is itself active still counts as hidden when
    // Screen is inactive.
    bool Shown(const char* path) { return world.Find(path)->activeInHierarchy(); }

    // The order matters: the world is built on the content and the driver on the world, so they
    // must be declared in this sequence.
    engine::Content content{"."};
    engine::World world{content};
    engine::HeadlessDriver driver{world};
    GameOverScreenController* screen = nullptr;
    game::StatisticsController* statistics = nullptr;  // the run's
    engine::Sprite sword, shield, icon, altIcon;
    game::RoomType withAlt, plain;
};

TEST_F(GameOverScreenTest, ADefeatWithNothingFoundShowsTheTimeTheLevelsAndEmptyRows) {
    EXPECT_FALSE(screen->gameObject().activeSelf()) << "hidden until a run ends";
    statistics->levelsCompleted = 2;
    statistics->maxLevelCount = 7;
    // A newer controller (the next scene's) does not change what the ended run's window shows.
    world.CreateObject("Next")->AddComponent<game::StatisticsController>()->gameTimePlayed = 12;
    // Confirms that the newer controller has taken over Instance. Without that, the checks below
    // could not tell reading the argument of SetUp from reading Instance, whose time is 12
    // seconds.
    ASSERT_NE(game::StatisticsController::Instance, statistics);
    screen->SetUp(*statistics);
    EXPECT_TRUE(screen->gameObject().activeSelf());
    // 3725 s is 1 hour (3600), 2 minutes (120) and 5 seconds; the parts are not padded with zeros.
    EXPECT_EQ(screen->description->text(), "1:2:5");
    EXPECT_EQ(screen->levelCount->text(), "2/7");
    for (const char* part : {"Screen/Title", "Screen/Items", "Screen/Rooms", "Screen/ItemsTitle"})
        EXPECT_TRUE(Shown(part)) << part;
    EXPECT_TRUE(Pictures("Screen/Items").empty());
    EXPECT_TRUE(Pictures("Screen/Rooms").empty());
    EXPECT_FALSE(Shown("Screen/Show"));
}

TEST_F(GameOverScreenTest, HidingAndShowingMakesThePicturesOnce) {
    // Set before SetUp, so the option is on whenever the pictures get made.
    game::GamePlayOptions::data.useAltIcons = true;
    statistics->ItemsCollected = {{"Sword", &sword}, {"Shield", &shield}};
    statistics->roomsUnlocked = {&withAlt, &plain};
    screen->SetUp(*statistics);
    // Two rounds, so that pictures added again on a later show would appear as extra entries in
    // the lists compared below.
    for (int round = 0; round < 2; ++round) {
        screen->HideShowWindow();
        EXPECT_FALSE(Shown("Screen/Title"));
        // The button is a child of Screen, so this also proves that hiding switches off the parts
        // and leaves the Screen object active.
        EXPECT_TRUE(Shown("Screen/Show")) << "the show button brings it back";
        screen->buttonShowWindow->onClick.Invoke();
        EXPECT_TRUE(Shown("Screen/Title"));
        EXPECT_FALSE(Shown("Screen/Show"));
    }
    EXPECT_EQ(Pictures("Screen/Items"), (std::vector<const engine::Sprite*>{&sword, &shield}));
    EXPECT_EQ(Pictures("Screen/Rooms"), (std::vector<const engine::Sprite*>{&altIcon, &icon}))
        << "a kind without an alternative icon shows its icon";
}

}  // namespace
