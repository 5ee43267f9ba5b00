// Explosions: the cell counts and the exact cells of every shape, digging a fixture board (rooms uncovered
// and counted, other covered cells marked), a before-listener that enlarges real explosions only, and queued
// visuals that come at most one a frame and `delaySec` apart, each drawing its own rooms.
#include <gtest/gtest.h>

#include "game/run/explosions/ExplosionController.h"
#include "game/run/explosions/TileFigures.h"
#include "tests/game/run/RunFixture.h"

namespace run_tests {
namespace {

using engine::Vec2Int;
using Range = game::Explosion::RangeType;

TEST(ExplosionControllerTest, EveryShapeHasItsCellCount) {
    const struct {
        Range type;
        int counts[4];  // sizes 0 to 3
    } shapes[] = {
        {Range::square, {1, 9, 25, 49}},        {Range::circle, {1, 4, 8, 12}}, {Range::cross, {0, 4, 8, 12}},
        {Range::circle_filled, {1, 5, 13, 25}}, {Range::line_h, {1, 3, 5, 7}},  {Range::line_v, {1, 3, 5, 7}},
    };
    for (const auto& shape : shapes)
        for (int size = 0; size <= 3; ++size) {
            game::Explosion e;
            e.type = shape.type;
            e.range = size;
            e.position = {5, 5};
            EXPECT_EQ(e.GetCircleGlobal().size(), static_cast<size_t>(shape.counts[size]))
                << engine::EnumName(shape.type) << " " << size;
        }
    EXPECT_EQ(game::TileFigures::GetDiagonalCross(2, {0, 0}).size(), 5u);
    EXPECT_TRUE(game::TileFigures::GetSquare_Filled(-1, {0, 0}).empty());
}

TEST(ExplosionControllerTest, EveryShapeHoldsItsOwnCellsInWalkOrder) {
    // Around (3, 4); at size 1 the ring and the arms are the same four cells, so they are told apart at 2.
    const std::vector<Vec2Int> diamond = {{1, 4}, {2, 3}, {2, 4}, {2, 5}, {3, 2}, {3, 3}, {3, 4},
                                          {3, 5}, {3, 6}, {4, 3}, {4, 4}, {4, 5}, {5, 4}};
    const struct {
        Range type;
        int size;
        std::vector<Vec2Int> cells;
    } shapes[] = {
        {Range::square, 1, {{2, 3}, {2, 4}, {2, 5}, {3, 3}, {3, 4}, {3, 5}, {4, 3}, {4, 4}, {4, 5}}},
        {Range::circle, 2, {{1, 4}, {2, 3}, {2, 5}, {3, 2}, {3, 6}, {4, 3}, {4, 5}, {5, 4}}},
        {Range::cross, 2, {{1, 4}, {2, 4}, {3, 2}, {3, 3}, {3, 5}, {3, 6}, {4, 4}, {5, 4}}},
        {Range::circle_filled, 2, diamond},
        {Range::line_h, 1, {{2, 4}, {3, 4}, {4, 4}}},
        {Range::line_v, 1, {{3, 3}, {3, 4}, {3, 5}}},
    };
    for (const auto& shape : shapes) {
        game::Explosion e;
        e.type = shape.type;
        e.range = shape.size;
        e.position = {3, 4};
        EXPECT_EQ(e.GetCircleGlobal(), shape.cells) << engine::EnumName(shape.type);
    }
    EXPECT_EQ(game::TileFigures::GetDiagonalCross(1, {3, 4}), (std::vector<Vec2Int>{{2, 3}, {3, 4}, {4, 5}}));
}

class Blasts : public ::testing::Test {
protected:
    void SetUp() override {
        f.content.AddTemplate("test/BlastView", R"({"name": "Blast"})");
        auto data = std::make_unique<game::ExplosionDataHolder_SO>();
        data->id = "test/Explosion";
        data->ExplosionPrefab = f.content.FindTemplate("test/BlastView");
        explosions = game::ExplosionController::Of(*f.hub);
        explosions->data =
            static_cast<game::ExplosionDataHolder_SO*>(f.content.assets().Add(std::move(data)));
        auto& hall = f.kit.Shape({{0, 0}, {1, 0}}, {{-1, 0}});
        map = f.kit.Map({"sH+B.",  // H: a two-cell secret room; B: a one-cell one
                         "OOO..", "....."},
                        {{'s', {&f.kit.Cell("NESW"), &f.start}},
                         {'O', {&f.kit.Cell("NESW")}},
                         {'H', {&hall, &f.kindA}},
                         {'B', {&f.kit.Cell(""), &f.kindB}}});
        f.SetUpLevel(std::shared_ptr<game::LevelMap>(std::move(map)));
    }
    std::shared_ptr<game::Explosion> Aim(Vec2Int cell, int range, Range type = Range::square) {
        auto e = std::make_shared<game::Explosion>();
        e->ExplosionController = explosions;
        e->position = cell;
        e->range = range;
        e->type = type;
        return e;
    }

    RunFixture f;
    game::ExplosionController* explosions = nullptr;
    std::unique_ptr<game::LevelMap> map;
};

TEST_F(Blasts, AnExplosionUncoversAndCountsRoomsAndMarksTheRest) {
    // The 3 x 3 square around (2, 1) holds both cells of H and the cell of B: two rooms.
    game::ExplosionResult result;
    auto e = Aim({2, 1}, 1);
    e->onAfterExplosion.Add([&](game::Explosion&, game::ExplosionResult& r) { result = r; });
    e->Explode_Fake();
    EXPECT_EQ(result.areaHit.size(), 9u);
    EXPECT_EQ(result.secretRoomsUnlocked, 2);
    EXPECT_TRUE(f.unlock->IsUnlocked(Vec2Int{1, 2}) && f.unlock->IsUnlocked(Vec2Int{2, 2}));
    EXPECT_TRUE(f.unlock->IsUnlocked(Vec2Int{3, 2}));
    // Covered cells with no room are marked as dug; uncovered ones are left alone.
    for (Vec2Int c : {Vec2Int{1, 0}, Vec2Int{2, 0}, Vec2Int{3, 0}, Vec2Int{3, 1}})
        EXPECT_TRUE(f.marks->IsMarked(c));
    EXPECT_FALSE(f.marks->IsMarked({2, 1}));
    EXPECT_EQ(result.unlockPositions,
              (std::vector<Vec2Int>{{1, 0}, {1, 2}, {2, 0}, {2, 2}, {3, 0}, {3, 1}, {3, 2}}));  // shape order

    // Uncovered cells only: nothing to dig, the events still come.
    int after = 0;
    explosions->onAfterExplosion_fake.Add([&](game::Explosion&, game::ExplosionResult* r) {
        ++after;
        EXPECT_EQ(r->secretRoomsUnlocked, 0);
    });
    auto again = Aim({1, 1}, 0);
    again->Explode_Fake();
    EXPECT_EQ(after, 1);
}

TEST_F(Blasts, BeforeListenersEnlargeRealExplosionsOnly) {
    explosions->onBeforeExplosion.Add([](game::Explosion& e, game::ExplosionResult*) { e.range = 2; });
    size_t real = 0, fake = 0;
    auto r = Aim({2, 1}, 1);
    r->onAfterExplosion.Add([&](game::Explosion&, game::ExplosionResult& res) { real = res.areaHit.size(); });
    r->Explode();
    auto k = Aim({2, 1}, 1);
    k->onAfterExplosion.Add([&](game::Explosion&, game::ExplosionResult& res) { fake = res.areaHit.size(); });
    k->Explode_Fake();
    EXPECT_EQ(real, 25u);
    EXPECT_EQ(fake, 9u);
}

TEST_F(Blasts, QueuedVisualsComeOneAFrameDelayApart) {
    std::vector<long> frames;
    std::vector<double> times;
    explosions->gameObjectExplosionCreated.Add([&](game::Explosion&, game::ExplosionResult* r) {
        frames.push_back(f.world->time().frameCount);
        times.push_back(f.world->time().time);
        EXPECT_TRUE(r->explosionObject);
    });
    for (Vec2Int c : {Vec2Int{1, 2}, Vec2Int{4, 0}, Vec2Int{4, 2}}) Aim(c, 0)->Explode();
    EXPECT_TRUE(f.unlock->IsUnlocked(Vec2Int{2, 2}));  // uncovered at once, drawn later
    game::Room_GM* view = nullptr;
    EXPECT_FALSE(f.renderer->TryGetRoom_GM({1, 2}, view));
    f.StepSeconds(1.0);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_LT(frames[0], frames[1]);
    EXPECT_LT(frames[1], frames[2]);
    EXPECT_GE(times[1] - times[0], 0.2 - 1e-6);
    EXPECT_GE(times[2] - times[1], 0.2 - 1e-6);
    EXPECT_TRUE(f.renderer->TryGetRoom_GM({1, 2}, view));  // the first visual drew its room, once
    EXPECT_EQ(f.renderer->rooms.size(), 1u);
    f.StepSeconds(1.5);
    EXPECT_EQ(f.world->Find("Board/Renderer/Blast"), nullptr);  // each visual goes 1 s after it came
}

}  // namespace
}  // namespace run_tests
