// The board's effects: the explosion shake ring by ring, and particles in the colour of their cell.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/board/effects/GameParticleController.h"
#include "game/board/effects/RoomShakeController.h"
#include "tests/game/board/DrawingFixture.h"

namespace {

using board_tests::DrawingFixture;
using engine::Vec2Int;

void ExpectColor(engine::Color actual, engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5);
    EXPECT_NEAR(actual.g, expected.g, 1e-5);
    EXPECT_NEAR(actual.b, expected.b, 1e-5);
    EXPECT_NEAR(actual.a, expected.a, 1e-5);
}

// A cell at Manhattan distance d from the blast shakes (d + 1) delays after it. With a delay of
// 0.1 s the centre is due at 0.1 s, its neighbours at 0.2 s and a diagonal cell at 0.3 s. The
// checks at 0.06, 0.16, 0.26 and 0.36 s fall between those moments, so the length of a frame does
// not decide the result.
TEST(RoomShakeTest, RingsOfManhattanDistanceShakeOneDelayApartAfterTheFirstDelay) {
    DrawingFixture f;
    auto* explosions = f.world->CreateObject("Explosions")->AddComponent<board_tests::StandInExplosions>();
    f.world->CreateObject("Shake")->AddComponent<game::RoomShakeController>()->explosionDelay = 0.1f;
    f.Step();
    // The last row is y = 0, so the rooms are the centre (2, 2), its four neighbours and (3, 3),
    // which lies outside the first blast's area.
    auto map = f.Map({".....",
                      "..OO.",
                      ".OOO.",
                      "..O..",
                      "....."});
    f.SetUpLevel(map);
    f.renderer->RenderAll(map, false, false);
    // The count adds up over the whole test and is not reset between blasts.
    auto shakes = [&](Vec2Int cell) { return f.View(cell)->animator->TriggerCount("Explosion"); };
    const std::vector<Vec2Int> neighbours{{1, 2}, {2, 1}, {2, 3}, {3, 2}};

    // A blast of range 1 over a diamond of five cells.
    explosions->afterExplosion.Invoke({{2, 2}, 1, {{1, 2}, {2, 1}, {2, 2}, {2, 3}, {3, 2}}});
    f.StepSeconds(0.06);
    EXPECT_EQ(shakes({2, 2}), 0);
    f.StepSeconds(0.1);  // 0.16 s
    EXPECT_EQ(shakes({2, 2}), 1);
    EXPECT_TRUE(f.View({2, 2})->animator->GetBool("SkipAppear"));
    for (Vec2Int n : neighbours) EXPECT_EQ(shakes(n), 0);
    f.StepSeconds(0.1);  // 0.26 s
    for (Vec2Int n : neighbours) EXPECT_EQ(shakes(n), 1);
    EXPECT_EQ(shakes({3, 3}), 0);  // outside the area

    // A square blast: the corner room, two rings out, shakes after three delays; empty cells pass unshaken.
    std::vector<Vec2Int> square;
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y) square.push_back({x, y});
    // Cell (3, 3) is |3 - 2| + |3 - 2| = 2 rings out, so it is still at 0 after 0.26 s. The centre
    // reads 2 by then, one shake from each blast.
    explosions->afterExplosion.Invoke({{2, 2}, 1, square});
    f.StepSeconds(0.26);
    EXPECT_EQ(shakes({3, 3}), 0);
    EXPECT_EQ(shakes({2, 2}), 2);
    f.StepSeconds(0.1);  // 0.36 s
    EXPECT_EQ(shakes({3, 3}), 1);
}

TEST(GameParticleTest, ParticlesTakeTheColourOfTheRoomOnTheirCellLessTheOffset) {
    DrawingFixture f;
    f.content.AddTemplate("test/Dust", R"({"name": "Dust", "components": [{"type": "SpriteRenderer"}]})");
    const engine::Color level{0.5f, 0.6f, 0.7f, 1};
    f.Progression(level, {});
    auto* particles = f.world->CreateObject("Particles")->AddComponent<game::GameParticleController>();
    // With a single template in the list, the spawned object is sure to be named Dust, which the
    // lookup by path below relies on.
    particles->particleObjs = {f.content.FindTemplate("test/Dust")};
    // The offset's alpha is 0, so the subtraction leaves the particles opaque.
    particles->offset = {0.1f, 0.1f, 0.1f, 0};
    particles->BackgroundColor = {0.2f, 0.2f, 0.2f, 1};
    particles->DestroyDelay = 0.5f;
    // A second controller gives way to the first.
    f.world->CreateObject("MoreParticles")->AddComponent<game::GameParticleController>();
    f.Step();
    EXPECT_EQ(game::GameParticleController::instance, particles);
    EXPECT_EQ(f.world->FindObjectsOfType<game::GameParticleController>().size(), 1u);

    // A kind that overrides the colour replaces the level's colour for its rooms; the plain room
    // beside it keeps the level's.
    game::RoomType& boss = f.kit.Kind(0, "Boss");
    boss.overridesColor = true;
    boss.colorOfBase = {0.8f, 0.3f, 0.3f, 1};
    f.SetUpLevel(std::shared_ptr<game::LevelMap>(
        f.kit.Map({"OB."}, {{'O', {&f.kit.Cell("E")}}, {'B', {&f.kit.Cell("W"), &boss}}})));
    f.hub->levelStarted.Invoke();
    // The level's colour less the offset: 0.5 - 0.1, 0.6 - 0.1, 0.7 - 0.1.
    ExpectColor(particles->GetColor({0, 0}), {0.4f, 0.5f, 0.6f, 1});
    // The room kind's own colour less the same offset: 0.8 - 0.1 and 0.3 - 0.1.
    ExpectColor(particles->GetColor({1, 0}), {0.7f, 0.2f, 0.2f, 1});
    // An empty cell and a cell off the map both give the background colour as it is, with no
    // offset taken: 0.2, not 0.1.
    ExpectColor(particles->GetColor({2, 0}), particles->BackgroundColor);
    ExpectColor(particles->GetColor({-1, 0}), particles->BackgroundColor);

    particles->SpawnParticle({1, 0});
    engine::GameObject* dust = f.Find("Board/Renderer/Dust");
    ASSERT_NE(dust, nullptr);
    // The particle sits at the centre of its cell: (1 + 0.5, 0 + 0.5).
    EXPECT_EQ(dust->transform().position(), (engine::Vec3{1.5f, 0.5f, 0}));
    ExpectColor(dust->GetComponent<engine::SpriteRenderer>()->color, particles->GetColor({1, 0}));
    // Longer than the DestroyDelay of 0.5 s, so the particle has been removed by now.
    f.StepSeconds(0.6);
    EXPECT_EQ(f.Find("Board/Renderer/Dust"), nullptr);
}

}  // namespace
