// The secret-room tips on small boards: the markers' numbers and colours of each tip, showing a tip twice,
// hiding it, which tips a level allows, and the number markers themselves.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/board/tips/AngelRoomTip.h"
#include "game/board/tips/CommonRoomTip.h"
#include "game/board/tips/HermitRoomTip.h"
#include "game/board/tips/LevelTipsHolder.h"
#include "game/board/tips/SecretRoomTipsController.h"
#include "game/board/views/NumberFlag.h"
#include "tests/game/board/DrawingFixture.h"

namespace {

using board_tests::DrawingFixture;
using engine::Color;
using engine::Vec2Int;


// Drives three tips through a real controller and board, and compares the markers they leave in
// the world with expected cells, numbers and colours. The constructor registers the marker
// templates, hangs the tips under the controller's object and steps once. A test then draws a map,
// activates a tip and steps time on, because markers come from routines that run over several
// frames. Markers turns the tip's holders back into plain values, so the tests compare what is
// shown and not how the tip stores it.
class SecretRoomTipsTest : public ::testing::Test {
protected:
    SecretRoomTipsTest() {
        f.content.AddTemplate("test/Tip", R"({"name": "Tip", "components": [{"type": "SpriteRenderer"}]})");
        f.content.AddTemplate("test/Highlight", R"({"name": "Highlight"})");
        std::string sprites;
        // Builds two matching lists: digits[i] is the sprite for the number i + 1, and sprites is
        // the same sequence as JSON text for the NumberFlag. Markers relies on this shared order
        // to turn a sprite back into its number.
        for (int n = 1; n <= 4; ++n) {
            digits.push_back(f.Sprite("digits/" + std::to_string(n)));
            sprites += std::string(n > 1 ? ", " : "") + "\"digits/" + std::to_string(n) + "\"";
        }
        f.content.AddTemplate("test/Number", R"({"name": "Number", "components": [{"type": "SpriteRenderer"},
            {"type": "NumberFlag", "sprites": [)" + sprites + "]}]}");
        engine::GameObject* tips = f.world->CreateObject("Tips");
        controller = tips->AddComponent<game::SecretRoomTipsController>();
        common = Tip<game::CommonRoomTip>(tips, f.kindA);
        distance = Tip<game::HermitRoomTip>(tips, secretC);
        boundary = Tip<game::AngelRoomTip>(tips, secretD);
        // The boundary tip gets no number prefab, as its test compares cells alone. The prefabs
        // are set before the step below, in which the controller sets up.
        common->flag_prefab = distance->flag_prefab = f.content.FindTemplate("test/Number");
        f.Step();  // the controller starts and sets its tips up
    }

    template <class T>
    T* Tip(engine::GameObject* parent, game::RoomType& kind) {
        T* tip = f.world->CreateObject(kind.typeName, parent)->AddComponent<T>();
        tip->roomType = &kind;
        tip->TipTile = f.content.FindTemplate("test/Tip");
        tip->HighlightTile = f.content.FindTemplate("test/Highlight");
        return tip;
    }

    // A marker as the player sees it: a number (0 for a plain marker) in a colour.
    struct Marker {
        Vec2Int cell;
        int number;
        Color color;
        bool operator==(const Marker&) const = default;
    };
    // Reads a number from the sprite's place in digits: digits[2] gives 3. A tile with no
    // NumberFlag, or one whose sprite is not a digit, becomes 0 in white whatever its renderer's
    // colour, so plain markers compare equal. Holders that have no tile yet are skipped, which
    // lets tests count markers as they appear.
    std::vector<Marker> Markers(const game::SceretRoomTipBase& tip) const {
        std::vector<Marker> out;
        for (const auto& holder : tip.TipHolders) {
            if (!holder.tile) continue;
            const auto* renderer = holder.tile->GetComponent<engine::SpriteRenderer>();
            const auto it = std::find(digits.begin(), digits.end(), renderer->sprite.Get());
            const bool numbered = holder.tile->GetComponent<game::NumberFlag>() && it != digits.end();
            out.push_back({holder.pos, numbered ? static_cast<int>(it - digits.begin()) + 1 : 0,
                           numbered ? renderer->color : Color::White()});
        }
        return out;
    }
    // Has to come before Activate, since the tips work on the level that is set up and drawn here.
    void Draw(std::shared_ptr<game::LevelMap> map) {
        f.SetUpLevel(map);
        f.renderer->RenderAll(map, false, true);
    }

    DrawingFixture f;
    // These two are made by f.kit, so f must stay declared above them.
    game::RoomType& secretC = f.kit.Kind(10, "SuperSecret", true);
    game::RoomType& secretD = f.kit.Kind(13, "Angel", true);
    std::vector<engine::Sprite*> digits;
    game::SecretRoomTipsController* controller = nullptr;
    game::CommonRoomTip* common = nullptr;
    game::HermitRoomTip* distance = nullptr;
    game::AngelRoomTip* boundary = nullptr;
    game::NumberFlag colors;  // the default colours
};

TEST_F(SecretRoomTipsTest, CommonTipNumbersDoorCellsBestFirstAndShowingItAgainStartsOver) {
    game::RoomType& library = f.kit.Kind(6, "Library");
    common->typesToHighlight = {&library};
    // Rows run from the highest y down, so S is at (0,0). A's E door and B's W door both open on
    // (1,1), which scores 2; A's S door opens on S, which scores 1. C's W door opens on (3,1), but
    // B has a wall there, so that cell sinks to the end and gets a plain marker.
    auto map = std::shared_ptr<game::LevelMap>(f.kit.Map({"....D",
                                                           "A.B.C",
                                                           "S...."},
                                                          {{'A', {&f.kit.Cell("WES")}},
                                                           {'B', {&f.kit.Cell("W", "E")}},
                                                           {'C', {&f.kit.Cell("WN")}},
                                                           {'D', {&f.kit.Cell("S"), &library}},
                                                           {'S', {&f.kit.Cell("NE"), &f.kindA}}}));
    Draw(map);
    common->tileAppearDealy = 0.1f;
    common->Activate();
    EXPECT_EQ(Markers(*common).size(), 1u);  // one marker at once, then one a delay
    // Long enough for the delays that end at 0.1 and 0.2 seconds, and so for the second and third
    // markers.
    f.StepSeconds(0.25);
    const std::vector<Marker> expected{
        {{1, 1}, 2, colors.OrangeColor}, {{0, 0}, 1, colors.RedColor}, {{3, 1}, 0, Color::White()}};
    EXPECT_EQ(Markers(*common), expected);
    EXPECT_EQ(common->highlights.size(), 1u);

    common->Activate();  // held again: one set of markers and highlights, from the start
    EXPECT_EQ(Markers(*common).size(), 1u);
    EXPECT_EQ(common->highlights.size(), 1u);
    f.StepSeconds(0.5);
    EXPECT_EQ(Markers(*common), expected);

    // Hides the tip while two of its three markers are still to come, so a routine left running
    // would add them during the wait.
    common->Activate();
    common->Deactivate();
    f.StepSeconds(0.5);  // no routine goes on after the tip is hidden
    EXPECT_TRUE(common->TipHolders.empty());
    EXPECT_TRUE(common->highlights.empty());
    // Empty lists alone would not show that the marker objects are gone from the board.
    EXPECT_EQ(f.Find("Board/Renderer/Tip"), nullptr);
}

TEST_F(SecretRoomTipsTest, DistanceTipGreensTheFarthestSingleDoorCellsAndPlainMarksSharedOnes) {
    auto map = f.Map({".....",
                      "OOO.O",
                      "....."});  // doors everywhere: (3,1) is reached twice
    // A marker's number is the room's distance plus one step through the door: 3 + 1 = 4 above
    // (4,1), and 0 + 1 = 1 below (0,1).
    for (auto [cell, d] : {std::pair{Vec2Int{0, 1}, 0}, {Vec2Int{1, 1}, 1}, {Vec2Int{2, 1}, 2}, {Vec2Int{4, 1}, 3}})
        map->GetRoom(cell)->distance = d;
    Draw(map);
    distance->tileAppearDealy = 0;
    distance->Activate();
    f.Step(20);
    // Reads the markers afresh at each call, so it can be used again after the second Activate. A
    // cell with no marker gives -1, which differs from the 0 of a plain one.
    auto at = [&](Vec2Int cell) {
        for (const Marker& m : Markers(*distance))
            if (m.cell == cell) return m;
        return Marker{cell, -1, Color::Clear()};
    };
    EXPECT_EQ(distance->max, 4);
    EXPECT_EQ(at({4, 2}), (Marker{{4, 2}, 4, colors.GreenColor}));
    EXPECT_EQ(at({2, 0}), (Marker{{2, 0}, 3, colors.YellowColor}));
    EXPECT_EQ(at({0, 0}), (Marker{{0, 0}, 1, colors.RedColor}));
    EXPECT_EQ(at({3, 1}).number, 0);

    // Reversing changes the colours and leaves the numbers: (0,0) is still 1 and (4,2) is still 4.
    distance->useReverseValues = true;  // the nearest cells green instead
    distance->Activate();
    f.Step(20);
    // Four rooms with a free cell above and below make 8, and the shared (3,1) is the ninth; the
    // count also shows that the first set was cleared.
    EXPECT_EQ(Markers(*distance).size(), 9u);
    EXPECT_EQ(at({0, 0}), (Marker{{0, 0}, 1, colors.GreenColor}));
    EXPECT_EQ(at({4, 2}), (Marker{{4, 2}, 4, colors.RedColor}));
}

TEST_F(SecretRoomTipsTest, BoundaryTipFloodsTheRectangleOfABossAndALandmarkOneRingAStep) {
    game::RoomType& boss = f.kit.Kind(0, "Boss");
    game::RoomType& sacrifice = f.kit.Kind(5, "Sacrifice");
    boundary->bossRoomType = &boss;
    boundary->libraryType = &sacrifice;
    boundary->AppearTime = 0.1f;
    // B is at (2,2) and L at (5,4), so the rectangle is 4 by 3 cells. Its border has 10 cells, 8
    // without the two anchors, and two rings of four fill it.
    auto map = std::shared_ptr<game::LevelMap>(
        f.kit.Map({".......",
                   ".....L.",
                   ".......",
                   "..B....",
                   ".......",
                   "......."},
                  {{'B', {&f.kit.Cell(""), &boss}}, {'L', {&f.kit.Cell(""), &sacrifice}}}));
    Draw(map);
    boundary->Activate();
    auto cells = [&] {
        std::vector<Vec2Int> out;
        for (const Marker& m : Markers(*boundary)) out.push_back(m.cell);
        return out;
    };
    // The first ring is there at once: the border neighbours of L, then those of B.
    EXPECT_EQ(cells(), (std::vector<Vec2Int>{{4, 4}, {5, 3}, {3, 2}, {2, 3}}));
    f.StepSeconds(0.12);
    EXPECT_EQ(cells().size(), 8u);
    // Time for several more rings; the count stays at 8 because the border is full.
    f.StepSeconds(0.5);
    EXPECT_EQ(cells().size(), 8u);
    EXPECT_EQ(cells().back(), (Vec2Int{2, 4}));
}

TEST_F(SecretRoomTipsTest, ALevelAllowsTheTipsItsHelpDataNames) {
    EXPECT_FALSE(controller->IsAllowed(&f.kindA));  // no progression
    EXPECT_EQ(controller->GetTipForRoomType(&f.kindA), nullptr);
    // The progression holds a pointer to this local, so it must live for as long as the controller
    // is asked.
    game::LevelTipsHolder holder;
    holder.available = {&f.kindA, &f.kindB};
    holder.special = {&f.kindB};
    f.Progression({1, 1, 1, 1}, {}).tips = &holder;

    EXPECT_TRUE(controller->IsAllowed(&f.kindA));
    EXPECT_FALSE(controller->IsAllowed(&secretC));
    EXPECT_TRUE(controller->IsSpecial(&f.kindB));
    EXPECT_FALSE(controller->IsSpecial(&f.kindA));
    EXPECT_EQ(controller->GetTipForRoomType(&f.kindA), common);
    engine::LogCapture log;
    // The distance tip does serve secretC, so the null comes from the level's list and not from a
    // missing tip. kindB below is the opposite case: allowed, but served by none of the three
    // tips.
    EXPECT_EQ(controller->GetTipForRoomType(&secretC), nullptr);  // not allowed: no tip, nothing logged
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(controller->GetTipForRoomType(&f.kindB), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not find a tip for an allowed roomType"));
}

TEST_F(SecretRoomTipsTest, ANumberMarkerShowsEveryDigitItHasAndGradesItsColour) {
    engine::GameObject* object = f.world->Instantiate(*f.content.FindTemplate("test/Number"));
    auto* flag = object->GetComponent<game::NumberFlag>();
    auto* renderer = object->GetComponent<engine::SpriteRenderer>();
    // Neither this sprite nor the grey below is something the flag would set, so finding them
    // afterwards shows that SetNumber left the renderer alone.
    engine::Sprite* initial = f.Sprite("digits/Many");
    const Color untouched{0.5f, 0.5f, 0.5f, 1};
    // Going forward with a maximum of 4, the numbers 4, 3, 2 and 1 run from green to red.
    // Reversed, 1 is green and 4 is already red, although the maximum there is 9.
    const struct {
        int num;
        bool useColors;
        int maxNumber;
        bool reverse;
        engine::Sprite* sprite;
        Color color;
    } cases[] = {
        {0, true, 4, false, initial, untouched},            // below 1: nothing
        {4, true, 4, false, digits[3], colors.GreenColor},  // the last digit sprite is shown too
        {5, true, 4, false, initial, colors.RedColor},      // beyond the sprites: the template's sprite
        {3, true, 4, false, digits[2], colors.YellowColor},
        {2, true, 4, false, digits[1], colors.OrangeColor},
        {1, true, 4, false, digits[0], colors.RedColor},
        {1, true, 9, true, digits[0], colors.GreenColor},
        {3, true, 9, true, digits[2], colors.OrangeColor},
        {4, true, 9, true, digits[3], colors.RedColor},
        {2, false, 4, false, digits[1], untouched},
    };
    // Sprite and colour are reset for each case, or a case that should change nothing would show
    // the result of the one before.
    for (const auto& c : cases) {
        renderer->sprite = initial;
        renderer->color = untouched;
        flag->SetNumber(c.num, c.useColors, c.maxNumber, c.reverse);
        EXPECT_EQ(renderer->sprite.Get(), c.sprite) << c.num << " of " << c.maxNumber;
        EXPECT_EQ(renderer->color, c.color) << c.num << " of " << c.maxNumber;
    }
}

}  // namespace
