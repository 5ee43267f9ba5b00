// The main menu in a real window, in portrait and after a resize to landscape: its title, its column of
// buttons, the links under it and the corners' texts and wallet stay on the screen without covering one
// another. Each is saved as a screenshot.
#include <gtest/gtest.h>

#include <string>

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
};

TEST_P(MenuLayoutTest, TheMainMenuFitsAPortraitAndALandscapeScreen) {
    ASSERT_TRUE(OpenMenu(GetParam())) << "no window (is a display there?)";
    const engine::Vec2Int portrait = engine::ScreenSize(*world);
    ASSERT_LT(portrait.x, portrait.y);
    for (const bool landscape : {false, true}) {
        Resize(landscape ? 1280 : portrait.x, landscape ? 720 : portrait.y);
        RunFrames(10);
        const std::string shot = std::string("menu-") + (landscape ? "landscape-" : "portrait-") + GetParam();
        SCOPED_TRACE(shot);
        ExpectNoOverlaps(*world, {"Menu/Title", "Menu/Tagline", "Menu/Main/Continue", "Menu/Main/Buttons/*",
                                  "Menu/Main/Links/*", "Menu/Main/Streak/*", "Menu/Main/Version", "Wallet/*"});
        Shot(shot);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuLayoutTest, ::testing::Values("en", "ru"));

}  // namespace
}  // namespace window_tests
