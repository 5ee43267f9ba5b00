// The challenge screens in a real window: the challenge list with its two buttons, the tiles that lead to the
// preparation screen (one tapped, showing its description and start) and the progress window's challenge
// list; each fits the screen, upright and on its side, without its parts covering one another, and is saved
// as a screenshot.
#include <gtest/gtest.h>

#include <string>

#include "tests/window/GameWindowFixture.h"
#include "tests/window/ScreenLayout.h"

namespace window_tests {
namespace {

const char* kCampaign = R"({"type": "CompainLevelsData_SO", "id": "test/Run", "CampaignName": "Test_Run", "levels": [
    {"levelAction": "campaigns/LoadLevel", "level": "levels/Cellar"}]})";

class ChallengeWindowsLayoutTest : public ::testing::TestWithParam<const char*>, public GameWindowFixture {
protected:
    ChallengeWindowsLayoutTest() : GameWindowFixture(kCampaign) {}

    void Tap(const std::string& path) {
        Click(CentreOf(path));
        RunFrames(5);
    }
};

TEST_P(ChallengeWindowsLayoutTest, TheChallengeScreensFitTheScreen) {
    ASSERT_TRUE(OpenMenu(GetParam())) << "no window (is a display there?)";
    const std::string language = GetParam();

    Tap("Menu/Main/Buttons/Challenges");
    ExpectNoOverlaps(*world, {"Menu/Challenges/Heading", "Menu/Challenges/Counter", "Menu/Challenges/Tiles/*",
                              "Menu/Challenges/Back", "Menu/Challenges/Prepare"});

    Tap("Menu/Challenges/Prepare");
    ASSERT_TRUE(Find("Menu/ChallengesWindow")->activeInHierarchy());
    Tap("Menu/ChallengesWindow/Tiles/Blind");
    ASSERT_TRUE(Find("Menu/ChallengesWindow/Tiles/Blind/Start")->activeInHierarchy());
    CheckPortraitAndLandscape("challenge-tiles", language, [&] {
        ExpectNoOverlaps(*world, {"Menu/ChallengesWindow/Heading", "Menu/ChallengesWindow/Counter",
                                  "Menu/ChallengesWindow/Tiles/*", "Menu/ChallengesWindow/Description",
                                  "Menu/ChallengesWindow/Back"});
        ExpectNoOverlaps(*world, {"Menu/ChallengesWindow/Tiles/*/Name", "Menu/ChallengesWindow/Tiles/*/Start",
                                  "Menu/ChallengesWindow/Tiles/*/Done", "Menu/ChallengesWindow/Tiles/*/Locked/Label"});
    }, 5);

    Tap("Menu/ChallengesWindow/Back");
    Tap("Menu/Challenges/Back");
    Tap("Menu/Main/Buttons/Progress");
    ExpectNoOverlaps(*world,
                     {"Menu/Progress/Panel/Items", "Menu/Progress/Panel/Challenges", "Menu/Progress/Panel/Close"});
    Tap("Menu/Progress/Panel/Challenges");
    ASSERT_TRUE(Find("MetaPopups/ChallengeSelectWindow")->activeInHierarchy());
    CheckPortraitAndLandscape("challenge-list", language, [&] {
        const std::string panel = "MetaPopups/ChallengeSelectWindow/Panel/";
        ExpectNoOverlaps(*world, {panel + "Collection_Challenges", panel + "Count", panel + "Slots/*",
                                  panel + "Pages/*", panel + "Close"});
    }, 5);
}

INSTANTIATE_TEST_SUITE_P(Languages, ChallengeWindowsLayoutTest, ::testing::Values("en", "ru"));

}  // namespace
}  // namespace window_tests
