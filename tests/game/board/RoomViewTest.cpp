// Room views: random bases by weight, the default base back with an icon, the old-sprites option, the hover
// flag, and hand-placed views that show their kind.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"
#include "game/board/views/Room_GM_TypeHolder.h"
#include "game/foundation/options/GamePlayOptions.h"
#include "tests/game/board/DrawingFixture.h"

namespace {

using board_tests::DrawingFixture;

// Builds views from small JSON templates inside a drawing fixture and reads back what their
// renderers and animator hold. Make instantiates a template in the fixture's world, and Base gives
// the id of the sprite the view ended up with. The global generator is shared by the whole
// process, so the constructor saves its state before seeding it with 7 and the destructor puts it
// back. The counts therefore repeat from run to run, and later tests do not feel the draws made
// here.
class RoomViewTest : public ::testing::Test {
protected:
    RoomViewTest() {
        for (const char* id : {"bases/Default", "bases/A", "bases/B", "bases/C", "icons/Kind"}) f.Sprite(id);
        // B and C give no weight and count as 1, so sumOfWeights is 2 + 1 + 1 = 4 and A should
        // take half of the draws. The default base is not in the weighted list, so a random pick
        // can be told from it.
        f.content.AddTemplate("test/Weighted", R"({"name": "Weighted", "components": [
            {"type": "SpriteRenderer", "sprite": "bases/Default"}, {"type": "Animator"},
            {"type": "Room_GM", "iconRenderer": "Icon", "default_base": "bases/Default", "sumOfWeights": 4,
             "bases": [{"sprite": "bases/A", "weight": 2}, {"sprite": "bases/B"}, {"sprite": "bases/C"}]}],
            "children": [{"name": "Icon", "components": [{"type": "SpriteRenderer"}]}]})");
        saved = engine::Random::Global().GetState();
        engine::Random::Global().InitState(7);
    }
    ~RoomViewTest() override { engine::Random::Global().SetState(saved); }

    game::Room_GM& Make(const char* tmpl = "test/Weighted") {
        return *f.world->Instantiate<game::Room_GM>(*f.content.FindTemplate(tmpl));
    }
    std::string Base(const game::Room_GM& view) const { return view.baseRenderer->sprite->id; }

    DrawingFixture f;
    engine::RandomState saved;
};

TEST_F(RoomViewTest, AViewTakesABaseByWeightUntilItGetsAnIcon) {
    std::map<std::string, int> counts;
    // About 200, 100 and 100 views are expected; the limits below leave room for chance.
    for (int i = 0; i < 400; ++i) ++counts[Base(Make())];
    EXPECT_EQ(counts.count("bases/Default"), 0u);
    EXPECT_GT(counts["bases/A"], counts["bases/B"] + 50);  // weight 2 against 1
    EXPECT_GT(counts["bases/B"], 60);
    EXPECT_GT(counts["bases/C"], 60);

    game::Room_GM& view = Make();
    view.SetIcon(f.content.assets().Get<engine::Sprite>("icons/Kind"));
    EXPECT_EQ(Base(view), "bases/Default");
    EXPECT_EQ(view.iconRenderer->sprite->id, "icons/Kind");

    view.OnSelect(0);
    EXPECT_TRUE(view.animator->GetBool("IsSelected"));
    view.OnDeselect(0);
    EXPECT_FALSE(view.animator->GetBool("IsSelected"));

    // The options are static, so the flag has to be cleared again or views made by later tests
    // would get the default base too.
    game::GamePlayOptions::data.useOldRoomSprites = true;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Base(Make()), "bases/Default");
    game::GamePlayOptions::data.useOldRoomSprites = false;
}

TEST_F(RoomViewTest, AHandPlacedViewShowsItsKindsColourAndIcon) {
    auto owned = std::make_unique<game::RoomType>();  // in the content, so that a template can name it
    owned->DataAsset::id = "rooms/Library";
    owned->typeName = "Library";
    owned->overridesColor = true;
    owned->colorOfBase = {0.6f, 0.3f, 0.1f, 1};
    owned->icon = f.content.assets().Get<engine::Sprite>("icons/Kind");
    const game::RoomType& kind = *static_cast<game::RoomType*>(f.content.assets().Add(std::move(owned)));
    // The one listed base holds the whole weight, so a random pick would have to give bases/A.
    // Finding bases/Default shows that none was made.
    f.content.AddTemplate("test/Placed", R"({"name": "Placed", "components": [
        {"type": "SpriteRenderer", "sprite": "bases/Default"},
        {"type": "Room_GM_TypeHolder", "iconRenderer": "Icon", "RoomType": "rooms/Library",
         "bases": [{"sprite": "bases/A"}], "sumOfWeights": 1, "parentDirection": [0, 1], "distance": 2}],
        "children": [{"name": "Icon", "components": [{"type": "SpriteRenderer"}]}]})");
    // Make returns the base type; the downcast holds because test/Placed carries a
    // Room_GM_TypeHolder.
    auto& placed = static_cast<game::Room_GM_TypeHolder&>(Make("test/Placed"));
    EXPECT_EQ(placed.baseRenderer->color, kind.colorOfBase);
    EXPECT_EQ(placed.iconRenderer->sprite->id, "icons/Kind");
    EXPECT_EQ(Base(placed), "bases/Default");  // no random base for a hand-placed view
    EXPECT_EQ(placed.parentDirection, (engine::Vec2Int{0, 1}));
    EXPECT_EQ(placed.distance, 2);
}

}  // namespace
