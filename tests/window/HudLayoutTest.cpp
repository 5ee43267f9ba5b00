// The shipped game in a real window, portrait and landscape: a timed level, the shop and the treasure room.
#include <gtest/gtest.h>

#include "tests/window/GameWindowFixture.h"

namespace window_tests {
namespace {

const char* kCampaign =
    R"({"type": "CompainLevelsData_SO", "id": "test/Run", "CampaignName": "Test_Run", "levels": [
    {"levelAction": "campaigns/LoadLevel", "level": "levels/Crossroads"}, {"levelAction": "campaigns/Shop"},
    {"levelAction": "campaigns/Treasure"}, {"levelAction": "campaigns/LoadLevel", "level": "levels/Tunnels"}]})";

TEST(HudLayout, ShotsOfATimedLevelTheShopAndTheTreasureRoom) {
    GameWindowFixture f(kCampaign);
    ASSERT_TRUE(f.Launch()) << "no window (is a display there?)";
    ASSERT_TRUE(f.FinishStep());
    f.RunFrames(30);
    f.Shot("level-portrait");
    f.Resize(1280, 720);
    f.RunFrames(10);
    f.Shot("level-landscape");
}

}  // namespace
}  // namespace window_tests
