// Passive items and the magic wand in the shipped game: a run that took several passive items and was
// continued from its save has the same hearts, gold, cap, recharging, shop offers and prices, and the same
// board marks on the next level, as the run that was never interrupted (no container, heart or gold is given
// twice); a run continued after a magic-wand hit gets its wand agent back with the saved kind, once, and the
// next level's rooms of that kind are uncovered as it is drawn; a run saved before any hit has no agent.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/GameTilemapController.h"
#include "game/input/GameLevelInputManager.h"
#include "game/input/InputListener.h"
#include "game/map/LevelMap.h"
#include "game/map/Room.h"
#include "game/map/RoomType.h"
#include "game/run/items/behaviours/MagicWand_Agent.h"
#include "game/foundation/random/GameRandom.h"
#include "game/run/items/Item.h"
#include "game/run/player/HpObject.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerGoldController.h"
#include "game/run/player/PlayerHPController.h"
#include "game/run/player/PlayerItemsController.h"
#include "tests/game/run/ShippedRunFixture.h"

namespace run_tests {
namespace {

class ShippedEffectsTest : public ::testing::Test, public ShippedRunFixture {
protected:
    void SeedStreams() {
        game::GameRandom::SetState(game::GameRandom::RandomType::levelGen, engine::Random(41).GetState());
        game::GameRandom::SetState(game::GameRandom::RandomType::itemPooling, engine::Random(42).GetState());
        engine::Random::Global().InitState(43);
    }
    // Passive items of the shipped content that change hearts, gold, the shop and the board for certain (the
    // hearts leave a slot free, so that a container added twice would show).
    void TakeItems() {
        game::PlayerItemsController& items = *game::Player::instance->itemsController;
        for (const char* name : {"HeartBow", "Breakfast", "Gumboots", "PocketSafe", "StoreSale", "TheresOptions",
                                 "CoinPurse", "AQuarter", "HolyShield", "TreasureMap", "YumHeart"}) {
            const engine::Template* t = content.FindTemplate(std::string("items/") + name);
            ASSERT_NE(t, nullptr) << name;
            items.AddItem(world->Instantiate<game::Item>(*t, &items.gameObject()), items.ExternalArgs());
        }
    }
    // What the run looks like when a step has begun (a level once its board is drawn).
    std::string State() {
        if (!ShopOpen()) {
            bool drawn = false;
            engine::ListenerId id = Hub().LevelMapRenderer->onRenderEnded.Add([&] { drawn = true; });
            RunUntil([&] { return drawn; }, 10);
            Hub().LevelMapRenderer->onRenderEnded.Remove(id);
        }
        const game::Player& p = *game::Player::instance;
        std::string s = "hearts ";
        for (const game::HpObject* h : p.playerHPController->hpObjects) s += "reb"[static_cast<int>(h->type)];
        s += " gold " + std::to_string(p.goldController->gold) + "/" + std::to_string(p.goldController->maxGold);
        s += p.itemsController->ChargeItemsOnLevelStart ? " recharging" : " not recharging";
        s += " passives " + std::to_string(p.itemsController->passiveItems.size());
        if (ShopOpen()) {
            s += " offers";
            for (const auto& offer : ShopOffers())
                s += " " + offer.item->Name + ":" + std::to_string(offer.price) + (offer.isSale ? "s" : "");
        } else {
            std::vector<engine::Vec2Int> marks = Hub().GameTilemapController->markedPos;
            std::sort(marks.begin(), marks.end());
            s += " marks";
            for (engine::Vec2Int c : marks) s += " " + std::to_string(c.x) + "," + std::to_string(c.y);
        }
        return s;
    }
    // Plays the step that has begun: the first level with the items taken, the shop left, the treasure
    // skipped.
    void PlayStep(int step) {
        ASSERT_TRUE(FinishTransition());
        if (step == 0) {
            TakeItems();
            WinLevel();
        } else if (step == 1) {
            ShopWindow().RequestSkip();
        } else {
            TreasureWindow().RequestSkip();
        }
        RunUntil([&] { return Progression().actionCount > step + 1; });
    }
};

TEST_F(ShippedEffectsTest, AContinuedRunKeepsWhatItsPassiveItemsDid) {
    std::vector<std::string> uninterrupted;
    SeedStreams();
    Launch();
    for (int step = 0; step < 4; ++step) {
        if (step > 0) {
            ASSERT_TRUE(FinishTransition());
            uninterrupted.push_back(State());
        }
        if (step < 3) PlayStep(step);
    }
    Quit();

    for (int quitAt : {1, 3}) {  // at the shop, and at the next level
        SCOPED_TRACE("quit at step " + std::to_string(quitAt));
        std::filesystem::remove_all(folder.path() / "prefs");
        SeedStreams();
        Launch();
        for (int step = 0; step < quitAt; ++step) PlayStep(step);
        ASSERT_EQ(Progression().actionCount, quitAt + 1);
        Quit();
        SeedStreams();
        Launch();
        ASSERT_TRUE(FinishTransition());
        EXPECT_EQ(State(), uninterrupted[static_cast<size_t>(quitAt - 1)]);
        Quit();
    }
}

// The first covered secret room of the board that can be dug, and its kind.
const game::Room* DiggableSecretRoom(game::MainGameLevelMapController& hub) {
    const game::GameMapRoomUnlockController& unlock = *hub.GameMapRoomUnlockController;
    for (const auto& room : hub.LevelMap->rooms)
        if (room->IsSecret() && !unlock.IsUnlocked(*room) && unlock.CanCheckToUnlock(room->position))
            return room.get();
    return nullptr;
}

TEST_F(ShippedEffectsTest, AContinuedRunBringsTheWandAgentBackWithItsKinds) {
    for (bool wandUsed : {true, false}) {
        SCOPED_TRACE(wandUsed ? "a magic-wand hit before the save" : "no hit before the save");
        std::filesystem::remove_all(folder.path() / "prefs");
        SeedStreams();
        Launch();
        ASSERT_TRUE(FinishTransition());
        const game::RoomType* kind = nullptr;
        if (wandUsed) {
            game::PlayerItemsController& items = *game::Player::instance->itemsController;
            items.AddItem(world->Instantiate<game::Item>(*content.FindTemplate("items/MagicWand"), &items.gameObject()),
                          items.ExternalArgs());
            items.SwitchActiveItem(items.ExternalArgs());
            const game::Room* room = DiggableSecretRoom(Hub());
            ASSERT_NE(room, nullptr);
            kind = room->type;
            Hub().GameLevelInputManager->SetCurentTilePosition(room->position);
            Hub().GameLevelInputManager->Listener->OnActivate.Invoke();
            ASSERT_NE(game::MagicWand_Agent::Instance, nullptr);
        }
        WinLevel();
        ASSERT_TRUE(RunUntil([&] { return Progression().actionCount == 2; }));  // the shop's step: saved
        Quit();

        SeedStreams();
        Launch();
        ASSERT_TRUE(FinishTransition());
        game::MagicWand_Agent* agent = game::MagicWand_Agent::Instance;
        if (!wandUsed) {
            EXPECT_EQ(agent, nullptr);
            Quit();
            continue;
        }
        ASSERT_NE(agent, nullptr);
        EXPECT_EQ(agent->TypesToUnlock, (std::vector<const game::RoomType*>{kind}));
        EXPECT_EQ(world->FindObjectsOfType<game::MagicWand_Agent>().size(), 1u);
        PlayStep(1);
        PlayStep(2);
        ASSERT_TRUE(FinishTransition());
        State();  // waits for the board to be drawn
        int covered = 0, ofKind = 0;
        for (const auto& room : Hub().LevelMap->rooms)
            if (room->type == kind) {
                ++ofKind;
                covered += !Hub().GameMapRoomUnlockController->IsUnlocked(*room);
            }
        EXPECT_GT(ofKind, 0);
        EXPECT_EQ(covered, 0) << "every room of the kind, as the board is drawn";
        Quit();
    }
}

}  // namespace
}  // namespace run_tests
