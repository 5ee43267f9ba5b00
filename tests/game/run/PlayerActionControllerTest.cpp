// The action relay: ActionPerformed once for each successful use, at once; NextFreameArfterACtion on a later
// frame, never the one of the use; a refused use raises neither.
#include <gtest/gtest.h>

#include "game/run/player/PlayerActionController.h"
#include "tests/game/run/RunFixture.h"

namespace run_tests {
namespace {

TEST(PlayerActionControllerTest, TheNextFrameEventComesOnALaterFrame) {
    RunFixture f;
    f.SetUpLevel(f.Map({"sO...", "....."}));
    std::vector<long> actions, later;
    game::PlayerActionController::ActionPerformed.Add(f.hub->gameObject(),
                                                      [&] { actions.push_back(f.world->time().frameCount); });
    game::PlayerActionController::NextFreameArfterACtion.Add(
        f.hub->gameObject(), [&] { later.push_back(f.world->time().frameCount); });
    f.Dig({4, 1});  // no uncovered neighbour: refused
    f.Step(3);
    EXPECT_TRUE(actions.empty() && later.empty());

    f.Dig({2, 0});
    f.Dig({2, 1});  // two uses before one frame
    EXPECT_EQ(actions.size(), 2u);
    const long useFrame = f.world->time().frameCount;
    f.Step(4);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_GT(later[0], useFrame);
}

}  // namespace
}  // namespace run_tests
