// Passive items in the shipped game: a run that took several of them and was continued from its save has the
// same hearts, gold, cap, recharging, shop offers and prices, and the same board marks on the next level, as
// the run that was never interrupted (no container, heart or gold is given twice).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/board/hub/GameTilemapController.h"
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

}  // namespace
}  // namespace run_tests
