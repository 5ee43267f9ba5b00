// The cursor tile (hidden at no cell, the warning where the item's test fails, item sprites behind the
// warning, the pulse) and the hover highlight with the room info of the room under the cursor.
#include <gtest/gtest.h>

#include "game/board/effects/RoomSelectController.h"
#include "game/board/hub/GameSelectTileController.h"
#include "game/board/views/SelecTileAnim.h"
#include "tests/game/board/DrawingFixture.h"

namespace {

using board_tests::DrawingFixture;
using board_tests::StandInRoomInfo;
using engine::Vec2Int;

// Drives the cursor and the hover through the input manager's tile position and checks what a
// player would see. The cursor tests follow one tile through changes of sprite, test and position,
// so each expectation depends on the steps before it, and they check the pulse against fixed
// times. The hover test draws a small map, moves over its cells and compares the last room info
// and the highlighted view at each stop.
TEST(CursorTileTest, HidesAtNoCellWarnsWhereTheTestFailsAndKeepsAnItemsSpriteBehindTheWarning) {
    DrawingFixture f;
    game::GameSelectTileController& cursor = *f.hub->GameSelectTileController;
    engine::GameObject* tile = f.Find("Board/Cursor/Tile");
    cursor.spriteRenderer = tile->AddComponent<engine::SpriteRenderer>();
    cursor.anim = tile->AddComponent<game::SelecTileAnim>();
    cursor.normalSprite = f.Sprite("cursor/Select");
    cursor.cantCheckSprite = f.Sprite("cursor/CantCheck");
    cursor.ReturnToDefaultSprite();
    auto shown = [&] { return cursor.spriteRenderer->sprite.Get(); };
    f.SetUpLevel(f.Map({"O...",
                        "...."}));
    EXPECT_FALSE(tile->activeSelf());

    f.input->SetCurentTilePosition({1, 0});  // next to the room, diagonally
    EXPECT_TRUE(tile->activeSelf());
    // The tile stands at the centre of its cell, so cell (1,0) gives (1.5, 0.5).
    EXPECT_EQ(tile->transform().position(), (engine::Vec3{1.5f, 0.5f, 0}));
    EXPECT_EQ(shown(), cursor.normalSprite.Get());
    // The room is at (0,1), because the first text row is y = 1. Cell (1,0) touches it at a
    // corner, while this one is three columns away.
    f.input->SetCurentTilePosition({3, 0});  // nothing uncovered around it
    EXPECT_EQ(shown(), cursor.cantCheckSprite.Get());

    engine::Sprite* pickaxe = f.Sprite("cursor/Pickaxe");
    // The cursor still stands on a failing cell, so the new sprite must not replace the warning.
    // It shows only after the move to (0,0), directly below the room.
    cursor.SetTileSprite(pickaxe, 2, 1);
    EXPECT_EQ(shown(), cursor.cantCheckSprite.Get());
    EXPECT_EQ(cursor.anim->dif_mult, 2);
    f.input->SetCurentTilePosition({0, 0});
    EXPECT_EQ(shown(), pickaxe);
    // Column 3 failed the default test above, so the pickaxe showing there proves that the
    // replacement test is the one consulted.
    cursor.SetPredicate_CanChectTile([](Vec2Int c) { return c.x == 3; });
    f.input->SetCurentTilePosition({3, 1});
    EXPECT_EQ(shown(), pickaxe);
    // No cursor move follows these two resets, so the normal sprite and the multiplier of 1 have
    // to be back without one.
    cursor.SetPredicate_Default();
    cursor.ReturnToDefaultSprite();
    EXPECT_EQ(shown(), cursor.normalSprite.Get());
    EXPECT_EQ(cursor.anim->dif_mult, 1);

    f.input->SetCurentTilePosition({9, 9});  // beyond the board's far edge: shown, with the warning
    EXPECT_TRUE(tile->activeSelf());
    EXPECT_EQ(shown(), cursor.cantCheckSprite.Get());
    // A negative coordinate hides the tile, unlike a position past the far edge.
    f.input->SetCurentTilePosition({-1, 3});
    EXPECT_FALSE(tile->activeSelf());
}

TEST(CursorTileTest, PulsesOnceASecondOfGameTime) {
    DrawingFixture f;
    auto* anim = f.Find("Board/Cursor/Tile")->AddComponent<game::SelecTileAnim>();
    // The three samples fit 2t(1 - t), with t the fraction of the second: 0 at the start, 2 * 0.25
    // * 0.75 = 0.375 at a quarter and 0.5 at the half.
    EXPECT_FLOAT_EQ(anim->Lerp_Func(3.0), 0);
    EXPECT_FLOAT_EQ(anim->Lerp_Func(3.25), 0.375f);
    EXPECT_FLOAT_EQ(anim->Lerp_Func(3.5), 0.5f);
    anim->SetAnimParams(2, 4);
    EXPECT_FLOAT_EQ(anim->Lerp_Func(3.25), 1);  // clamped
    f.Step();
    // The 2 is the first value given to SetAnimParams. With the pulse clamped to 1, the scale
    // stays between 1 and 1.4. The time is read after the step, so that it matches the frame that
    // set the scale.
    const float grow = 0.2f * 2 * anim->Lerp_Func(f.world->time().time);
    EXPECT_FLOAT_EQ(anim->transform().localScale.x, 1 + grow);
    EXPECT_FLOAT_EQ(anim->transform().localScale.y, 1 + grow);
    EXPECT_FLOAT_EQ(anim->transform().localScale.z, 1);
}

TEST(RoomHoverTest, NamesTheRoomUnderTheCursorWithTheSecretKindsCountAndHighlightsItsWholeView) {
    DrawingFixture f;
    auto* info = f.world->CreateObject("RoomInfo")->AddComponent<StandInRoomInfo>();
    f.world->CreateObject("Hover")->AddComponent<game::RoomSelectController>();
    // Lets the panel and the controller start before the level is set up.
    f.Step();
    game::RoomType& library = f.kit.Kind(6, "Library");
    // The hall covers its anchor and the cell to the east. Placed at (1,1) it also fills (2,1),
    // which the map text marks with '+'.
    auto& hall = f.kit.Shape({{0, 0}, {1, 0}}, {{-1, 0}});
    auto map = std::shared_ptr<game::LevelMap>(f.kit.Map(
        {"a.a",
         "sL+",
         "a.."},
        {{'a', {&f.kit.Cell(""), &f.kindA}}, {'s', {&f.kit.Cell("E"), &f.start}}, {'L', {&hall, &library}}}));
    f.SetUpLevel(map);
    f.input->SetCurentTilePosition({0, 1});
    EXPECT_TRUE(info->shown.empty());  // nothing before the first drawing has ended

    f.renderer->RenderAll(map, false, true);
    // This room is uncovered after the full drawing, so it is drawn on its own to get a view. It
    // is one of three rooms of kindA, hence the count of 1 out of 3 below.
    game::Room& found = *map->GetRoom({0, 2});
    f.unlock->TryUnlockRoom(found);
    f.renderer->RenderRoom(found);
    // The view is used without a null check, so this may be asked only for anchors that have been
    // drawn.
    auto selected = [&](Vec2Int anchor) { return f.View(anchor)->animator->GetBool("IsSelected"); };
    using Shown = StandInRoomInfo::Shown;
    const struct {
        Vec2Int cursor;
        Shown shown;
        Vec2Int highlighted;  // (-1,-1): none
    } steps[] = {
        {{0, 2}, {&f.kindA, 1, 3}, {0, 2}},
        {{1, 2}, {nullptr, -1, -1}, {-1, -1}},  // an empty cell
        {{2, 1}, {&library, -1, -1}, {1, 1}},   // the second cell of the hall
        {{1, 1}, {&library, -1, -1}, {1, 1}},
        {{0, 1}, {&f.start, -1, -1}, {0, 1}},
        {{2, 2}, {nullptr, -1, -1}, {-1, -1}},  // a covered secret room has no view
    };
    for (const auto& step : steps) {
        f.input->SetCurentTilePosition(step.cursor);
        ASSERT_FALSE(info->shown.empty());
        EXPECT_EQ(info->shown.back(), step.shown) << step.cursor.x << "," << step.cursor.y;
        // All three views are checked at each stop, so a highlight left behind by the previous
        // stop fails too.
        for (Vec2Int anchor : {Vec2Int{0, 2}, Vec2Int{1, 1}, Vec2Int{0, 1}})
            EXPECT_EQ(selected(anchor), anchor == step.highlighted) << step.cursor.x << "," << step.cursor.y;
    }
    f.hub->onLevelOver.Invoke();
    EXPECT_EQ(info->shown.back(), (Shown{nullptr, -1, -1}));
}

}  // namespace
