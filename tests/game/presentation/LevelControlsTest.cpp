// The shipped level's controls, headless, through the whole input path (scripted mouse, keys and gamepad,
// the event system, the touch controller, the input reader and the level's listener): the alternative use
// from the right mouse button (aimed at the cell clicked), a key, a gamepad button and the HUD's control; a
// tap on an item slot selecting that item; and the Blood Vial as a trinket: taken in a treasure room into the
// trinket slot, used from its HUD button and kept when the run is continued.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/GameTilemapController.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/views/GameMap_Flag.h"
#include "game/input/GameLevelInputManager.h"
#include "game/input/InputListener.h"
#include "game/map/GridMap.h"
#include "game/map/LevelMap.h"
#include "game/run/items/Item.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerGoldController.h"
#include "game/run/player/PlayerHPController.h"
#include "game/run/player/PlayerItemsController.h"
#include "game/run/player/PlayerTrinketController.h"
#include "game/run/pools/ItemPool.h"
#include "game/run/pools/ItemPoolController.h"
#include "tests/game/run/ShippedRunFixture.h"

namespace presentation_tests {
namespace {

using engine::Vec2;
using engine::Vec2Int;
using Flag = game::GameMap_Flag::FlagType;

class LevelControlsTest : public ::testing::Test, public run_tests::ShippedRunFixture {
protected:
    // Starts the run and waits until the first level is drawn and takes input.
    void StartLevel() {
        Launch();
        ASSERT_TRUE(FinishTransition());
        ASSERT_TRUE(RunUntil([this] { return !Hub().LevelMapRenderer->InputListener->enabled(); }));
    }
    game::PlayerItemsController& Inventory() const { return *game::Player::instance->itemsController; }
    Vec2Int Cursor() const { return Hub().GameLevelInputManager->CurentTileMousePosition; }
    // A covered cell next to an uncovered one.
    Vec2Int CoveredCell() const {
        const game::LevelMap& map = *Hub().LevelMap;
        const game::GameMapRoomUnlockController& unlock = *Hub().GameMapRoomUnlockController;
        for (int x = 0; x < map.LevelX; ++x)
            for (int y = 0; y < map.LevelY; ++y)
                if (!unlock.IsUnlocked({x, y}) && unlock.CanCheckToUnlock({x, y})) return {x, y};
        return Vec2Int::None();
    }
    Vec2 ScreenPointOf(Vec2Int cell) const {
        const engine::Vec3 p =
            engine::Camera::Main(*world)->WorldToScreenPoint(Hub().grid->GetCellCenter(cell));
        return {p.x, p.y};
    }
    Vec2 ScreenPointOf(const std::string& hudPath) const {
        const engine::Rect r = world->Find(hudPath)->GetComponent<engine::RectTransform>()->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // A left click: a tap of the mouse's finger.
    void Click(Vec2 p) {
        present->scripted->MouseMove(p);
        present->scripted->MouseDown(p);
        driver->Step();
        present->scripted->MouseUp(p);
        driver->Step();
        driver->Step();  // the lift is seen in the frame after
    }
    // A finger's tap.
    void Tap(Vec2 p) {
        present->scripted->TouchDown(7, p);
        driver->Step();
        present->scripted->TouchUp(7, p);
        driver->Step();
        driver->Step();
    }
    std::optional<Flag> FlagOn(Vec2Int cell) const {
        game::GameMap_Flag* flag = nullptr;
        if (!Hub().GameTilemapController->TryGetFlag(cell, flag)) return std::nullopt;
        return flag->type;
    }
    game::Item* Grant(const std::string& templateId) {
        auto* item =
            world->Instantiate<game::Item>(*content.FindTemplate(templateId), &Inventory().gameObject());
        Inventory().AddItem(item, Inventory().ExternalArgs());
        return item;
    }
};

TEST_F(LevelControlsTest, TheAlternativeUseComesFromTheRightButtonAKeyAGamepadButtonAndTheHudControl) {
    StartLevel();
    ASSERT_EQ(Inventory().SelectedItem()->Name, "Pickaxe");
    const Vec2Int cell = CoveredCell();
    ASSERT_NE(cell, Vec2Int::None());
    engine::ScriptedInput& in = *present->scripted;

    const Vec2 point = ScreenPointOf(cell);
    in.MouseMove(point);
    in.MouseDown(point, 1);
    driver->Step();
    in.MouseUp(point, 1);
    driver->Step();
    EXPECT_EQ(Cursor(), cell) << "a right click aims at the cell under the pointer";
    EXPECT_EQ(FlagOn(cell), Flag::Flag_1);

    in.KeyDown(engine::Key::F);
    driver->Step();
    in.KeyUp(engine::Key::F);
    driver->Step();
    EXPECT_EQ(FlagOn(cell), Flag::Flag_2) << "the key acts at the selected cell";

    in.KeyDown(engine::Key::GamepadNorth);
    driver->Step();
    in.KeyUp(engine::Key::GamepadNorth);
    driver->Step();
    EXPECT_EQ(FlagOn(cell), std::nullopt);

    ASSERT_TRUE(world->Find("HUD/Game/Items/Alt")->activeInHierarchy()) << "the pickaxe has an other use";
    Tap(ScreenPointOf("HUD/Game/Items/Alt"));
    EXPECT_EQ(FlagOn(cell), Flag::Flag_1) << "the HUD's control, tapped";
    EXPECT_EQ(Cursor(), cell) << "and the cell stays selected";

    // An item without an other use hides the control; right clicks on the HUD are the HUD's.
    Grant("items/Bomb");
    Click(ScreenPointOf("HUD/Game/Items/Slot1"));
    ASSERT_EQ(Inventory().SelectedItem()->Name, "Bomb");
    EXPECT_FALSE(world->Find("HUD/Game/Items/Alt")->activeInHierarchy());
}

TEST_F(LevelControlsTest, ATapOnAnItemSlotSelectsTheItemItShows) {
    StartLevel();
    Grant("items/Bomb");
    Grant("items/Drill");
    const Vec2Int cell = CoveredCell();
    Hub().GameLevelInputManager->SetCurentTilePosition(cell);
    // Slots show the selected item first, then the others in inventory order: Pickaxe, Bomb, Drill.
    Click(ScreenPointOf("HUD/Game/Items/Slot2"));
    EXPECT_EQ(Inventory().SelectedItem()->Name, "Drill");
    EXPECT_EQ(Cursor(), cell) << "picking a tool keeps the cell it is for";
    Click(ScreenPointOf("HUD/Game/Items/Slot1"));  // now Drill, Pickaxe, Bomb
    EXPECT_EQ(Inventory().SelectedItem()->Name, "Pickaxe");
    Click(ScreenPointOf("HUD/Game/Items/Slot0"));
    EXPECT_EQ(Inventory().SelectedItem()->Name, "Pickaxe") << "the selected item's own slot changes nothing";
}

TEST_F(LevelControlsTest, TheBloodVialIsATrinketTakenUsedFromItsButtonAndKeptInAContinuedRun) {
    Launch();
    ASSERT_TRUE(FinishTransition());
    WinLevel();
    ASSERT_TRUE(RunUntil([this] { return Progression().actionCount == 2 && ShopOpen(); }));
    // The shop has drawn its offers; the treasure room will offer the vial and what the fallback gives.
    game::ItemPool& treasure = *Progression().ItemPoolController->GetPool(game::ItemPoolType::trasure);
    treasure.items = {engine::TemplateRef(content.FindTemplate("items/BloodVial"))};
    ShopWindow().RequestSkip();
    ASSERT_TRUE(RunUntil([this] { return Progression().actionCount == 3 && TreasureOpen(); }));
    const std::vector<game::Item*> offers = TreasureOffers();
    size_t vial = offers.size();
    for (size_t i = 0; i < offers.size(); ++i)
        if (offers[i]->Name == "BloodVial") vial = i;
    ASSERT_LT(vial, offers.size());
    TakeTreasure(vial);
    ASSERT_TRUE(RunUntil([this] { return Progression().actionCount == 4; }));

    game::PlayerTrinketController& slot = *game::Player::instance->trinketController;
    ASSERT_NE(slot.trinket.Get(), nullptr);
    EXPECT_EQ(slot.trinket->Name, "BloodVial");
    EXPECT_EQ(Inventory().CurentActiveItems(), 1) << "not an active item";
    EXPECT_TRUE(Inventory().passiveItems.empty());
    EXPECT_TRUE(Inventory().HasItem(slot.trinket.Get()));

    ASSERT_TRUE(FinishTransition());
    ASSERT_TRUE(RunUntil([this] { return !Hub().LevelMapRenderer->InputListener->enabled(); }));
    ASSERT_TRUE(world->Find("HUD/Game/Trinket/Holder")->activeInHierarchy());
    game::PlayerHPController& hearts = *game::Player::instance->playerHPController;
    game::PlayerGoldController& gold = *game::Player::instance->goldController;
    const int heartsBefore = hearts.GetWorkingHp(), goldBefore = gold.gold;
    Click(ScreenPointOf("HUD/Game/Trinket/Holder"));
    EXPECT_EQ(hearts.GetWorkingHp(), heartsBefore - 1);
    EXPECT_GE(gold.gold, goldBefore + 4);
    EXPECT_LE(gold.gold, goldBefore + 8);

    Quit();  // the step was saved as its transition started
    Launch();
    ASSERT_EQ(Progression().actionCount, 4);
    game::PlayerTrinketController& again = *game::Player::instance->trinketController;
    ASSERT_NE(again.trinket.Get(), nullptr);
    EXPECT_EQ(again.trinket->Name, "BloodVial");
    EXPECT_EQ(Inventory().CurentActiveItems(), 1);
}

}  // namespace
}  // namespace presentation_tests
