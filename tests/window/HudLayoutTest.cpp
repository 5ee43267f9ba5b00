// The shipped game in a real window, in portrait and after a resize to landscape: a timed level with a
// trinket and charged tools held, the time running out, the mark-down mode, the shop with a sale and the
// treasure room with a tile selected, and the victory screen of a won run. In each, no two of the HUD's or the window's visible parts overlap,
// every text fits where it is drawn, and the board lies inside the room the HUD leaves it. Each is saved as a
// screenshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "game/presentation/shop/ShopUIController.h"
#include "game/presentation/shop/TresureRoomUIController.h"
#include "game/presentation/windows/LevelHelpWindowController.h"
#include "game/run/items/Item.h"
#include "game/run/level/BossRush_Timer.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"
#include "game/run/pools/ItemPool.h"
#include "game/run/pools/ItemPoolController.h"
#include "game/run/shop/ShopRoomController.h"
#include "game/run/shop/TreasureRoomController.h"
#include "tests/window/GameWindowFixture.h"
#include "tests/window/ScreenLayout.h"

namespace window_tests {
namespace {

const char* kCampaign =
    R"({"type": "CompainLevelsData_SO", "id": "test/Run", "CampaignName": "Test_Run", "levels": [
    {"levelAction": "campaigns/LoadLevel", "level": "levels/Crossroads"}, {"levelAction": "campaigns/Shop"},
    {"levelAction": "campaigns/Treasure"}, {"levelAction": "campaigns/LoadLevel", "level": "levels/Tunnels"}]})";

// A boss rush of three boards with its countdown, as the Long campaign plays it.
const char* kRushCampaign =
    R"({"type": "CompainLevelsData_SO", "id": "test/Run", "CampaignName": "Test_Rush", "levels": [
    {"levelAction": "campaigns/BossRush", "level": "levels/Gauntlet"}]})";

// A run of one level.
const char* kOneLevelCampaign =
    R"({"type": "CompainLevelsData_SO", "id": "test/Run", "CampaignName": "Test_Run", "levels": [
    {"levelAction": "campaigns/LoadLevel", "level": "levels/Cellar"}]})";

class HudLayoutTest : public ::testing::TestWithParam<const char*>, public GameWindowFixture {
protected:
    explicit HudLayoutTest(const char* campaign = kCampaign) : GameWindowFixture(campaign) {}

    game::PlayerItemsController& Inventory() const { return *game::Player::instance->itemsController; }
    void Grant(const std::string& templateId) {
        auto* item =
            world->Instantiate<game::Item>(*content.FindTemplate(templateId), &Inventory().gameObject());
        Inventory().AddItem(item, Inventory().ExternalArgs());
    }
    void PoolOnly(game::ItemPoolType type, const std::string& templateId) {
        Progression().ItemPoolController->GetPool(type)->items = {
            engine::TemplateRef(content.FindTemplate(templateId))};
    }
    // Checks the screen as it is, portrait, then landscape, and saves both.
    void CheckBothWays(const std::string& name, const std::vector<std::string>& parts) {
        CheckPortraitAndLandscape(name, GetParam(), [&] { ExpectNoOverlaps(*world, parts); });
    }
};

const std::vector<std::string> kLevelParts = {"HUD/Game/Hearts/Heart*",
                                              "HUD/Game/Gold/Icon",
                                              "HUD/Game/Gold/Count",
                                              "HUD/Game/Combo/Label",
                                              "HUD/Game/Combo/Value",
                                              "HUD/Game/Counters/*",
                                              "HUD/Game/RoomInfo",
                                              "HUD/Game/Help/Window",
                                              "HUD/Game/Help/Window/Text",
                                              "HUD/Game/TimerText",
                                              "HUD/Game/Items/Slot*",
                                              "HUD/Game/Items/Swap",
                                              "HUD/Game/Items/Alt",
                                              "HUD/Game/Trinket/Holder",
                                              "HUD/Game/Passives/*",
                                              "HUD/Game/Mark",
                                              "HUD/Game/Strip/*",
                                              "HUD/Game/MarkCaption",
                                              "board"};

TEST_P(HudLayoutTest, NothingOverlapsInPortraitOrLandscape) {
    ASSERT_TRUE(Launch(GetParam())) << "no window (is a display there?)";
    ASSERT_LT(engine::ScreenSize(*world).x, engine::ScreenSize(*world).y);
    ASSERT_TRUE(FinishStep());
    Grant("items/BloodVial");
    Grant("items/Bomb");
    Grant("items/Drill");
    for (const char* passive :
         {"PocketSafe", "TipJar", "WoodenNickel", "DeadEye", "Infamy", "PiggyBank", "Pyromaniac",
          "VampireCharm", "StoreSale", "TheresOptions", "Restock", "BombBoost"})
        Grant(std::string("items/") + passive);  // a long run's passive items
    game::LevelHelpWindowController::ShowMessage(
        "help_Help_FirstSteps_8");  // what the campaign's timed step says
    RunFrames(30);
    CheckBothWays("timed-level", kLevelParts);

    auto* timer = world->FindObjectOfType<game::BossRush_Timer>();
    ASSERT_NE(timer, nullptr);
    timer->curentTime = timer->targetTime - 0.1f;
    RunFrames(20);
    CheckBothWays("time-up", kLevelParts);

    Click(CentreOf("HUD/Game/Mark"));
    ASSERT_TRUE(Find("HUD/Game/MarkCaption")->activeInHierarchy());
    game::LevelHelpWindowController::ShowMessage("help_Help_FirstSteps_0");  // the longest help
    CheckBothWays("mark-mode", kLevelParts);
    Click(CentreOf("HUD/Game/Mark"));

    ASSERT_TRUE(WinLevel());
    PoolOnly(game::ItemPoolType::shop, "items/Dynamite");  // the shop's first offer, on sale
    Progression().ShopRoomController->saleChance = 1;
    ASSERT_TRUE(FinishStep());
    auto* shop = world->FindObjectOfType<game::ShopUIController>(true);
    ASSERT_TRUE(shop->gameObject().activeSelf());
    ASSERT_FALSE(shop->itemSelectUIs.empty());
    const engine::Rect first = shop->itemSelectUIs[0]->GetComponent<engine::RectTransform>()->ScreenRect();
    Click({first.x + first.width / 2, first.y + first.height / 2});  // the dynamite on sale, described
    CheckBothWays("shop-sale",
                  {"Windows/ShopWindow/Panel/Title", "Windows/ShopWindow/Panel/Hint",
                   "Windows/ShopWindow/Panel/Items/*/Icon", "Windows/ShopWindow/Panel/Items/*/Label/Name",
                   "Windows/ShopWindow/Panel/Items/*/Price", "Windows/ShopWindow/Panel/Items/*/Sale",
                   "Windows/ShopWindow/Panel/Hearts/*/*", "Windows/ShopWindow/Panel/Info/*",
                   "Windows/ShopWindow/Panel/Skip"});

    PoolOnly(game::ItemPoolType::trasure, "items/Starburst");
    shop->RequestSkip();
    ASSERT_TRUE(RunUntil([&] { return Progression().actionCount == 3; }));
    ASSERT_TRUE(FinishStep());
    auto* treasure = world->FindObjectOfType<game::TresureRoomUIController>(true);
    ASSERT_TRUE(treasure->gameObject().activeSelf());
    game::ItemSelectUI* starburst = nullptr;
    for (const auto& tile : treasure->itemSelectUIs)
        if (tile && tile->item && tile->item->Name == "Starburst") starburst = tile.Get();
    ASSERT_NE(starburst, nullptr);
    const engine::Rect tile = starburst->GetComponent<engine::RectTransform>()->ScreenRect();
    Click({tile.x + tile.width / 2, tile.y + tile.height / 2});  // the first tap selects it
    ASSERT_TRUE(starburst->IsSelected());
    CheckBothWays(
        "treasure-starburst",
        {"Windows/TreasureWindow/Panel/Title", "Windows/TreasureWindow/Panel/Hint",
         "Windows/TreasureWindow/Panel/Items/*/Icon", "Windows/TreasureWindow/Panel/Items/*/Label/Name",
         "Windows/TreasureWindow/Panel/Info/*", "Windows/TreasureWindow/Panel/Skip"});
}

class BossRushLayoutTest : public HudLayoutTest {
protected:
    BossRushLayoutTest() : HudLayoutTest(kRushCampaign) {}
};

TEST_P(BossRushLayoutTest, TheRushsCounterAndCountdownFitBesideTheHud) {
    ASSERT_TRUE(Launch(GetParam())) << "no window (is a display there?)";
    ASSERT_TRUE(FinishStep());
    ASSERT_TRUE(RunUntil([this] {
        const engine::GameObject* counter = Find("HUD/Game/BossRushCounter");
        const engine::GameObject* timer = Find("HUD/Game/TimerText");
        return counter && counter->activeInHierarchy() && timer && timer->activeInHierarchy();
    }));
    std::vector<std::string> parts = kLevelParts;
    parts.push_back("HUD/Game/BossRushCounter");
    CheckBothWays("boss-rush", parts);
}

// English, and Russian, whose texts run longer.
class EndScreenLayoutTest : public HudLayoutTest {
protected:
    EndScreenLayoutTest() : HudLayoutTest(kOneLevelCampaign) {}
};

// The victory screen is taller than a landscape screen: it shrinks to fit, and every part stays on the screen.
TEST_P(EndScreenLayoutTest, TheVictoryScreenFitsAPortraitAndALandscapeScreen) {
    ASSERT_TRUE(Launch(GetParam())) << "no window (is a display there?)";
    ASSERT_TRUE(FinishStep());
    ASSERT_TRUE(WinLevel());
    ASSERT_TRUE(RunUntil([&] { return Find("Screens/VictoryScreen/Panel")->activeInHierarchy(); }));
    RunFrames(60);
    CheckBothWays("victory", {"Screens/VictoryScreen/Panel/*", "Screens/VictoryScreen/Panel/*/*"});
}

INSTANTIATE_TEST_SUITE_P(Languages, EndScreenLayoutTest, ::testing::Values("en", "ru"));
INSTANTIATE_TEST_SUITE_P(Languages, HudLayoutTest, ::testing::Values("en", "ru"));
INSTANTIATE_TEST_SUITE_P(Languages, BossRushLayoutTest, ::testing::Values("en", "ru"));

}  // namespace
}  // namespace window_tests
