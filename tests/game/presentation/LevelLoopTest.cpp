// The shipped game until the campaign exists: the boot scene opens the level scene, which generates and
// draws a level of the shipped content; a won level is followed by the next level, a lost one by the level
// scene started afresh.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/present/Presentation.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/GameMapRoomUnlockController.h"
#include "game/board/GridMap.h"
#include "game/board/LevelMap.h"
#include "game/board/LevelMapRenderer.h"
#include "game/board/MainGameLevelMapController.h"
#include "game/board/RoomType.h"
#include "game/generation/LevelGenerationController.h"
#include "game/generation/LevelGeneratorParams.h"
#include "game/presentation/InputListener.h"
#include "game/presentation/RoomCounterUIElement.h"
#include "game/presentation/UnlockedRoomsCounterUIController.h"
#include "tests/game/board/BoardTestKit.h"
#include "tests/support/TempFolder.h"

namespace presentation_tests {
namespace {

// Boots the shipped content in a headless world, lets the boot scene hand over to the level scene,
// and plays on by stepping frames. Input goes in as scripted mouse clicks or direct calls on the
// hub, and results are read from the hub's map and the HUD's images and texts. The hub is a static
// instance that a reloaded scene replaces, so Hub() looks it up at each call. Game time passes
// through the driver's calls, which makes the delays before a next level measurable.
class LevelLoopTest : public ::testing::Test {
protected:
    // The seed is set before the scene loads because the level scene generates its first level by
    // itself; seeding later would leave the layout to chance. Preferences go to a temporary
    // folder, so runs share no saved state.
    void SetUp() override {
        ASSERT_TRUE(content.Load().empty()) << content.problems().ToString();
        world.SetService(std::make_shared<engine::PreferenceStore>(folder.path()));
        board_tests::SeedLevelGen(7);
        ASSERT_TRUE(world.LoadSceneNow(content.bootScene()));
        driver.Step();
        driver.Step();  // the boot scene has asked for the level scene, which loads now
        ASSERT_EQ(world.activeScene()->name(), "Level");
    }
    void TearDown() override { world.Shutdown(); }

    game::MainGameLevelMapController& Hub() const { return *game::MainGameLevelMapController::Instance; }
    // Identifies the current level by the generator parameters it was made from, which is how the
    // tests tell a next level from a restarted one.
    std::string Params() const { return Hub().LevelGenerationController->LevelGeneratorParams->id; }
    // Wins the level without clicks, so no heart is lost on the way: the unlock controller is
    // asked directly for each secret room. Rooms without a type are passed over.
    void FindEverySecretRoom() {
        for (const auto& room : Hub().LevelMap->rooms)
            if (room->type && room->type->isSecretRoom)
                Hub().GameMapRoomUnlockController->TryUnlockRoom(*room);
    }

    // A left click on a cell, as the mouse gives it: down, then up a frame later.
    void Click(engine::Vec2Int cell) {
        // The click point is worked out from the camera at the time of the click, so the test
        // needs no fixed screen coordinates.
        const engine::Vec3 p =
            engine::Camera::Main(world)->WorldToScreenPoint(Hub().grid->GetCellCenter(cell));
        present.scripted->MouseMove(p.xy());
        present.scripted->MouseDown(p.xy());
        driver.Step();
        present.scripted->MouseUp(p.xy());
        driver.Step();
    }
    // A missing sprite reads as "none", so a failed comparison prints something useful. The path
    // itself must exist, since the found object is used unchecked.
    std::string Shows(const std::string& path) const {
        const auto* image = world.Find(path)->GetComponent<engine::Image>();
        return image->sprite ? image->sprite->id : "none";
    }
    std::string Text(const std::string& path) const {
        return world.Find(path)->GetComponent<engine::Text>()->text();
    }

    // Members are destroyed in reverse order, so the folder outlives the world whose preference
    // store uses it, and the content outlives the world built on it.
    testing_support::TempFolder folder;
    engine::Content content{UG_CONTENT_DIR};
    engine::World world{content};
    engine::HeadlessPresentation present{world};
    engine::HeadlessDriver driver{world};
};

TEST_F(LevelLoopTest, AWonLevelIsFollowedByTheNextLevel) {
    ASSERT_TRUE(Hub().LevelMap) << "the scene started its first level";
    EXPECT_EQ(Params(), "generation/Level_Cellar");
    ASSERT_TRUE(driver.RunUntil([&] { return !Hub().LevelMapRenderer->rooms.empty(); }, 10));
    const game::LevelMap* first = Hub().LevelMap.get();
    FindEverySecretRoom();
    driver.RunFor(1.4);  // the board's victory wait, then the loop's delay
    EXPECT_EQ(Hub().LevelMap.get(), first) << "not yet";
    // 1.4 + 0.2 = 1.6 after the last find, so the next level has to start between those two
    // moments.
    driver.RunFor(0.2);
    EXPECT_NE(Hub().LevelMap.get(), first);
    EXPECT_EQ(Params(), "generation/Level_Tunnels");
    EXPECT_FALSE(Hub().IsLevelOver());
}

TEST_F(LevelLoopTest, ALostLevelStartsTheLevelSceneAfresh) {
    // Kept for comparing addresses after the reload; it must not be dereferenced once the scene
    // has been replaced.
    game::MainGameLevelMapController* lost = &Hub();
    lost->OnPlayerDeath();
    driver.RunFor(2.1);
    driver.Step();
    ASSERT_NE(game::MainGameLevelMapController::Instance, nullptr);
    EXPECT_NE(game::MainGameLevelMapController::Instance, lost) << "a new scene";
    EXPECT_TRUE(Hub().LevelMap);
    // A loss goes back to the first level's parameters, where a win moves on to the Tunnels.
    EXPECT_EQ(Params(), "generation/Level_Cellar");
}

TEST_F(LevelLoopTest, ClicksFindRoomsAndCostHeartsAndTheHudFollows) {
    ASSERT_TRUE(driver.RunUntil([&] { return !Hub().LevelMapRenderer->InputListener->enabled(); }, 600))
        << "taps wait for the drawing";
    const game::LevelMap& map = *Hub().LevelMap;
    const game::GameMapRoomUnlockController& unlock = *Hub().GameMapRoomUnlockController;
    // The scan keeps the first roomless cell that may be dug and the last secret cell it meets.
    // Any cell of the secret room will do, as finding one finds the room.
    engine::Vec2Int empty = engine::Vec2Int::None(), secret = engine::Vec2Int::None();
    for (int x = 0; x < map.LevelX; ++x)
        for (int y = 0; y < map.LevelY; ++y) {
            const game::Room* room = map.GetRoom({x, y});
            if (room && room->type && room->type->isSecretRoom) secret = {x, y};
            if (!room && empty == engine::Vec2Int::None() && unlock.CanCheckToUnlock({x, y})) empty = {x, y};
        }
    ASSERT_NE(empty, engine::Vec2Int::None());
    ASSERT_NE(secret, engine::Vec2Int::None());
    const std::string hearts = "HUD/Game/Hearts/Heart";
    EXPECT_EQ(Shows(hearts + "2"), "sprites/ui/HeartRed");
    auto& counters = *world.Find("HUD/Game/Counters")->GetComponent<game::UnlockedRoomsCounterUIController>();
    ASSERT_EQ(counters.roomCounterUIs.size(), 1u);
    EXPECT_EQ(counters.roomCounterUIs[0]->text->text(), "0/1");

    Click(empty);
    EXPECT_EQ(Shows(hearts + "2"), "sprites/ui/HeartRed") << "the first click only selects";
    Click(empty);
    EXPECT_EQ(Shows(hearts + "2"), "sprites/ui/HeartEmpty") << "a miss costs a heart";

    Click(secret);
    Click(secret);
    EXPECT_EQ(counters.roomCounterUIs[0]->text->text(), "1/1");
    EXPECT_EQ(Text("HUD/Game/RoomInfo"), "Secret Room 1/1") << "the room under the cursor";
    driver.RunFor(0.5);
    EXPECT_EQ(Text("HUD/Game/Gold/Count"), "1") << "the reward's coin";
    // 0.5 after the find is still short of the victory wait, so this is the won map. Another 1.2
    // makes 1.7, past the 1.6 by which the next level has started in the first test.
    const game::LevelMap* won = Hub().LevelMap.get();
    driver.RunFor(1.2);
    EXPECT_NE(Hub().LevelMap.get(), won) << "a won level is followed by the next";
    EXPECT_EQ(Shows(hearts + "2"), "sprites/ui/HeartEmpty") << "with the player as they were";
}

}  // namespace
}  // namespace presentation_tests
