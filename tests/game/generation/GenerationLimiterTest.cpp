// The generation limiter: ambiguous cells per kind and overall, and what each overflow handler records.
#include <gtest/gtest.h>

#include <climits>

#include "game/generation/settings/GenerationLimiter.h"
#include "game/generation/settings/LimiterOverflowHandler.h"
#include "tests/game/board/BoardTestKit.h"

namespace {

using engine::Vec2Int;
using game::GenerationLimiter;
using game::RuleCostMap;

// Scores land on row 0 in order, the i-th on cell (i, 0), so Scored({5, 4}) puts 5 on (0, 0) and 4
// on (1, 0). Row names its expected cells by the same indexes. ReSort comes after the last
// SetValue, once every score is in.
RuleCostMap Scored(std::initializer_list<float> scores) {
    RuleCostMap map;
    int x = 0;
    for (float s : scores) map.SetValue({x++, 0}, s);
    map.ReSort();
    return map;
}

std::vector<Vec2Int> Row(std::initializer_list<int> xs) {
    std::vector<Vec2Int> out;
    for (int x : xs) out.push_back({x, 0});
    return out;
}

TEST(GenerationLimiterTest, AmbiguousCellsAfterTheWantedOnes) {
    struct Case {
        std::initializer_list<float> scores;
        int wanted;
        // Cells tied with the last wanted one but beyond the wanted number. With {5, 4, 4, 4} and
        // 2 wanted, the second best score is 4, four cells reach it, and 4 - 2 = 2. Having fewer
        // cells than wanted gives INT_MAX.
        int ambiguous;
        // All cells that reach the score of the last wanted one, so ties can make this longer than
        // wanted. Empty when nothing is wanted or there are too few cells.
        std::vector<Vec2Int> keys;
    } cases[] = {
        {{5, 5, 4}, 1, 1, Row({0, 1})},
        {{5, 5, 4}, 2, 0, Row({0, 1})},
        {{5, 4, 4, 4}, 2, 2, Row({0, 1, 2, 3})},
        {{5, 4, 4, 4}, 0, 0, {}},
        {{5}, 2, INT_MAX, {}},
        {{3, 3, 3}, 3, 0, Row({0, 1, 2})},
    };
    for (const Case& c : cases) {
        const RuleCostMap map = Scored(c.scores);
        EXPECT_EQ(GenerationLimiter::SecretRoomLimiter::GetCostMapMaxCount(map, c.wanted), c.ambiguous);
        EXPECT_EQ(GenerationLimiter::GetCostMapMaxKeys(map, c.wanted), c.keys);
    }
}

TEST(GenerationLimiterTest, LimitsPerKindAndOverall) {
    board_tests::Kit kit;
    game::RoomType& listed = kit.Kind(12, "Secret", true);
    game::RoomType& unlisted = kit.Kind(15, "BlockedSecret", true);
    game::Default_OverflowHandler recorder;
    // Only this kind gets a handler, so an overflow of the other one leaves no positions behind.
    unlisted.LimiterOverflowHandler.Set(&recorder);

    GenerationLimiter limiter;
    // IsCorrect does not enforce this limit: below it still accepts a map that lifts the count to
    // 11. Only IsCorrect_Overall reports the excess.
    limiter.maxOverallCount = 3;
    limiter.limiterDatas.resize(1);
    limiter.limiterDatas[0].roomType.Set(&listed);
    limiter.limiterDatas[0].maxCount = 2;
    EXPECT_EQ(limiter.GetData(&listed).maxCount, 2);
    // A kind without an entry in limiterDatas gets the default maximum of 9.
    EXPECT_EQ(limiter.GetData(&unlisted).maxCount, 9);

    EXPECT_TRUE(limiter.IsCorrect(&listed, Scored({5, 5, 5, 1}), 1));  // 2 ambiguous: allowed
    EXPECT_EQ(limiter.overallCount, 2);
    EXPECT_FALSE(limiter.IsCorrect(&listed, Scored({5, 5, 5, 5}), 1));  // 3: refused, nothing added
    EXPECT_EQ(limiter.overallCount, 2);
    EXPECT_TRUE(limiter.limiterOverflowData.positions.empty());  // that kind has no handler

    // Eleven equal scores: one is wanted, which leaves ten ambiguous.
    std::initializer_list<float> ten = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_FALSE(limiter.IsCorrect(&unlisted, Scored(ten), 1));    // 10 ambiguous beyond a default of 9
    EXPECT_EQ(limiter.limiterOverflowData.positions.size(), 11u);  // recorded all the same
    // Ten equal scores leave 9 ambiguous, exactly the default, so a limit may be reached but not
    // passed. The total becomes 2 + 9 = 11, as the refused maps added nothing.
    EXPECT_TRUE(limiter.IsCorrect(&unlisted, Scored({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), 1));
    EXPECT_EQ(limiter.overallCount, 11);
    EXPECT_FALSE(limiter.IsCorrect_Overall());

    limiter.ResetCounter();
    EXPECT_EQ(limiter.overallCount, 0);
    EXPECT_TRUE(limiter.limiterOverflowData.positions.empty());
    EXPECT_TRUE(limiter.IsCorrect_Overall());
}

TEST(GenerationLimiterTest, OverflowHandlersRecordTheTiedCells) {
    game::Default_OverflowHandler addDefault;
    game::AddAdjasent_OverflowHandler addAdjacent;
    game::Blocked_OverflowHandler addBlocked;
    game::Subtract_OverflowHandler subtract;
    game::SubtracAdjasent_OverflowHandler subtractAdjacent;
    GenerationLimiter limiter;
    RuleCostMap map;
    map.SetValue({0, 0}, 5);
    map.SetValue({4, 4}, 5);
    map.SetValue({2, 2}, 1);
    map.ReSort();

    // The handlers below all work on this one record, so each expectation builds on what the
    // earlier calls left and the order of the steps matters.
    auto& data = limiter.limiterOverflowData;
    addDefault.HandleOverflow(map, data, 1, limiter);
    addDefault.HandleOverflow(map, data, 1, limiter);  // never listed twice
    EXPECT_EQ(data.positions, (std::vector<Vec2Int>{{0, 0}, {4, 4}}));

    // Each tied cell brings its four neighbours in the order +x, -x, +y, -y. They follow the two
    // cells already listed, which makes ten.
    addAdjacent.HandleOverflow(map, data, 1, limiter);
    EXPECT_EQ(data.positions, (std::vector<Vec2Int>{{0, 0},
                                                    {4, 4},
                                                    {1, 0},
                                                    {-1, 0},
                                                    {0, 1},
                                                    {0, -1},
                                                    {5, 4},
                                                    {3, 4},
                                                    {4, 5},
                                                    {4, 3}}));  // off-board cells included
    addBlocked.HandleOverflow(map, data, 1, limiter);
    EXPECT_EQ(data.blockedPositions, (std::vector<Vec2Int>{{0, 0}, {4, 4}}));

    // Takes away the tied cells as well as their neighbours, which empties the whole list of ten.
    subtractAdjacent.HandleOverflow(map, data, 1, limiter);
    EXPECT_TRUE(data.positions.empty());
    addDefault.HandleOverflow(map, data, 2, limiter);
    // A cell that is neither tied nor next to a tied one, so its survival shows that subtracting
    // removes only matching cells.
    data.AddPositions(Vec2Int{7, 7});
    subtract.HandleOverflow(map, data, 1, limiter);
    EXPECT_EQ(data.positions, (std::vector<Vec2Int>{{7, 7}}));
    EXPECT_EQ(data.blockedPositions.size(), 2u);  // subtracting never touches the blocked cells
}

}  // namespace
