// The switched cheats of a developer build: the stored switches act from the next level scene (99 gold that
// spending never lowers, damage that takes nothing, covered secret rooms drawn) and mark the run; the options
// window's switches show and change the stored record.
#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "game/foundation/runsave/CheatRunMark.h"
#include "game/map/LevelMap.h"
#include "game/map/Room.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerGoldController.h"
#include "game/tools/cheats/CheatsWindowController.h"
#include "tests/game/tools/DeveloperToolsFixture.h"

namespace tools_tests {
namespace {

using game::CheatRunMark;

class CheatsTest : public ::testing::Test, public DeveloperToolsFixture {};

TEST_F(CheatsTest, StoredCheatsActFromTheNextLevelSceneAndMarkTheRun) {
    Launch();
    ASSERT_TRUE(FinishTransition());
    EXPECT_FALSE(CheatRunMark::IsCheatRun());
    EXPECT_EQ(Gold(), 0);

    RelaunchWithCheats(true, true, true);
    ASSERT_TRUE(FinishTransition());
    EXPECT_TRUE(CheatRunMark::IsCheatRun());
    EXPECT_EQ(Gold(), 99);
    game::Player::instance->goldController->RemoveGold(30);
    EXPECT_EQ(Gold(), 99);  // spending removes nothing

    int secret = 0;
    for (const auto& room : Hub().LevelMap->rooms) secret += room->IsSecret() ? 1 : 0;
    ASSERT_GT(secret, 0);
    EXPECT_TRUE(RunUntil([&] { return CoveredSecretRoomsDrawn() == secret; }, 10));  // as the board is drawn

    const int hearts = Hearts();
    LoseLevel();  // digs up to twenty empty cells
    EXPECT_EQ(Hearts(), hearts);
    EXPECT_FALSE(Hub().IsLevelOver());
}

TEST_F(CheatsTest, TheOptionsWindowSwitchesShowAndChangeTheStoredRecord) {
    Launch();
    Cheats().infGold = true;
    engine::GameObject* window = world->CreateObject("Cheats");
    auto toggle = [&](const char* name) {
        engine::Toggle* t = world->CreateObject(name, window)->AddComponent<engine::Toggle>();
        t->SetIsOn(false, false);
        return t;
    };
    engine::Toggle *hp = toggle("InfHp"), *gold = toggle("InfGold"), *rooms = toggle("ShowRooms");
    auto* controller = window->AddComponent<game::CheatsWindowController>();
    controller->infHp = hp;
    controller->infGold = gold;
    controller->showRooms = rooms;
    driver->Step();

    EXPECT_FALSE(hp->isOn());
    EXPECT_TRUE(gold->isOn());
    EXPECT_FALSE(rooms->isOn());
    hp->SetIsOn(true);
    gold->SetIsOn(false);
    EXPECT_TRUE(Cheats().infHP);
    EXPECT_FALSE(Cheats().infGold);
    EXPECT_FALSE(Cheats().showRooms);
    EXPECT_FALSE(CheatRunMark::IsCheatRun());  // a switch acts with the next level scene
}

}  // namespace
}  // namespace tools_tests
