// The shipped level on the headless driver draws only what changes: once it stands still it draws no frame
// and lets a driver wait for input; a tap draws again, and the selected cell's pulsing cursor then draws
// every frame.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/map/GridMap.h"
#include "game/map/LevelMap.h"
#include "tests/game/run/ShippedRunFixture.h"

namespace run_tests {
namespace {

class StillLevelTest : public ::testing::Test, public ShippedRunFixture {
protected:
    long Drawn() const { return present->render->framesDrawn(); }
    engine::Vec2 OnScreen(engine::Vec2Int cell) const {
        const auto* grid = world->FindObjectOfType<game::GridMap>();
        const engine::Vec3 at = engine::Camera::Main(*world)->WorldToScreenPoint(grid->GetCellCenter(cell));
        return {at.x, at.y};
    }
};

TEST_F(StillLevelTest, AStillLevelDrawsNoFrameAndATapAndTheCursorsPulseDrawAgain) {
    Launch();
    ASSERT_TRUE(FinishTransition());
    driver->RunFor(1);  // the rooms' entrance ends
    const long settled = Drawn();
    driver->RunFor(3);
    EXPECT_EQ(Drawn(), settled) << "nothing moves on a level nobody touches";
    EXPECT_GT(world->SecondsUntilNextFrame(), 0.1) << "a driver may wait for input";

    const game::LevelMap& map = *Hub().LevelMap;
    const engine::Vec2 cell = OnScreen({map.StartRoomX + 1, map.StartRoomY});
    present->scripted->TouchDown(1, cell);
    driver->Step();
    present->scripted->TouchUp(1, cell);
    driver->Step();
    EXPECT_GT(Drawn(), settled) << "the tap shows the cursor";
    const long tapped = Drawn();
    driver->Frames(30);
    EXPECT_EQ(Drawn(), tapped + 30) << "the cursor pulses every frame";
    EXPECT_EQ(world->SecondsUntilNextFrame(), 0);
}

}  // namespace
}  // namespace run_tests
