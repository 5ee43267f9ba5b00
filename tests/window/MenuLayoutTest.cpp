// The main menu in a real window, in portrait and after a resize to landscape, in English and in Russian: its
// title, its column of buttons, the links under it and the corners' texts and wallet stay on the screen without
// covering one another; in the challenge list each tile's name and description fit inside the tile; the
// progress window's achievement tiles all lie on the screen apart. Each is saved as a screenshot.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "tests/window/GameWindowFixture.h"
#include "tests/window/ScreenLayout.h"

namespace window_tests {
namespace {

const char* kCampaign = R"({"type": "CompainLevelsData_SO", "id": "test/Run", "CampaignName": "Test_Run", "levels": [
    {"levelAction": "campaigns/LoadLevel", "level": "levels/Cellar"}]})";

class MenuLayoutTest : public ::testing::TestWithParam<const char*>, public GameWindowFixture {
protected:
    MenuLayoutTest() : GameWindowFixture(kCampaign) {}

    // Opens the menu and, with a click on its button, one of the main screen's screens or windows; then checks
    // it portrait and landscape, and saves both.
    void CheckBothWays(const std::string& button, const std::function<void()>& check) {
        ASSERT_TRUE(OpenMenu(GetParam())) << "no window (is a display there?)";
        RunFrames(10);
        Click(CentreOf("Menu/Main/Buttons/" + button));
        RunFrames(60);  // the screen's transition and the tiles appearing one by one
        CheckPortraitAndLandscape("menu-" + button, GetParam(), check, 10);
    }
};

TEST_P(MenuLayoutTest, TheMainMenuFitsAPortraitAndALandscapeScreen) {
    ASSERT_TRUE(OpenMenu(GetParam())) << "no window (is a display there?)";
    ASSERT_LT(engine::ScreenSize(*world).x, engine::ScreenSize(*world).y);
    CheckPortraitAndLandscape("menu", GetParam(), [this] {
        ExpectNoOverlaps(*world, {"Menu/Title", "Menu/Tagline", "Menu/Main/Continue", "Menu/Main/Buttons/*",
                                  "Menu/Main/Links/*", "Menu/Main/Streak/*", "Menu/Main/Version", "Wallet/*"});
    }, 10);
}

TEST_P(MenuLayoutTest, EveryChallengeTilesTextFitsInsideItsTile) {
    CheckBothWays("Challenges", [this] {
        const std::vector<ShownPart> tiles = ShownParts(*world, {"Menu/Challenges/Tiles/*"});
        ASSERT_EQ(tiles.size(), 7u);
        // Each tile's name and description against the tile itself.
        for (const ShownPart& tile : tiles) {
            const std::string path = "Menu/Challenges/Tiles/" + tile.name.substr(tile.name.rfind('/') + 1);
            for (const ShownPart& text : ShownParts(*world, {path + "/Name", path + "/Description"}))
                EXPECT_TRUE(text.box.x >= tile.box.x && text.box.y >= tile.box.y &&
                            text.box.x + text.box.width <= tile.box.x + tile.box.width &&
                            text.box.y + text.box.height <= tile.box.y + tile.box.height)
                    << text.name << " lies outside its tile";
        }
        ExpectNoOverlaps(*world, {"Menu/Challenges/Heading", "Menu/Challenges/Counter", "Menu/Challenges/Tiles/*/Name",
                                  "Menu/Challenges/Tiles/*/Description", "Menu/Challenges/Back"});
    });
}

TEST_P(MenuLayoutTest, TheProgressWindowShowsEveryAchievementTileApart) {
    CheckBothWays("Progress", [this] {
        const std::vector<std::string> tiles = {"Menu/Progress/Panel/Achievements/Tiles/Tile*"};
        EXPECT_EQ(ShownParts(*world, tiles).size(), 16u);
        ExpectNoOverlaps(*world, tiles);
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuLayoutTest, ::testing::Values("en", "ru"));

}  // namespace
}  // namespace window_tests
