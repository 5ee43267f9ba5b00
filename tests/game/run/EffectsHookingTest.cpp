// Every passive effect, gained and then lost, leaves the player, the board, the shop, the tools' charges and
// slots and the listener count of every event it could hook as they were; switched on twice (as the car
// battery does), one switch-off takes off one switch-on's listeners. The same with the car battery doubling
// each effect (gained before or after it, lost in either order) and the mimic scroll borrowing each.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/run/effects/CarBattery_Effect.h"
#include "game/run/explosions/ExplosionController.h"
#include "game/run/items/ItemHolder_SO.h"
#include "tests/game/run/EffectsFixture.h"

namespace run_tests {
namespace {

using State = std::map<std::string, std::string>;

// What an effect may change, as text by name.
State Snapshot(EffectsFixture& f) {
    // All values are turned into text under a name, so two states can be compared as a whole, and
    // a difference is reported by the name of what changed. An effect that touches something new
    // is checked only once that is added here.
    State s;
    auto put = [&s](const std::string& name, auto value) { s[name] = std::to_string(value); };
    s["hearts"] = f.Hearts();
    put("gold", f.gold->gold);
    put("maxGold", f.gold->maxGold);
    put("recharge", f.items->ChargeItemsOnLevelStart);
    put("slots", f.items->maxACtiveItemsCount);
    // All tools go into one text with their charge and its maximum, so a tool added, lost,
    // reordered or recharged shows up. The entry exists only while a tool is held, which the bomb
    // of PrepareRun sees to.
    for (const auto& item : f.items->ActiveItems)
        s["active"] += item->Name + ":" + std::to_string(item->curentCharge) + "/" + std::to_string(item->maxCharge) + " ";
    put("passives", f.items->passiveItems.size());
    put("shopItems", f.shop->shopItemsCount);
    put("sales", f.shop->maxSaleItems);
    put("saleChance", f.shop->saleChance);
    put("restock", f.shop->itemsRestock);
    put("marks", f.marks->markedPos.size());
    game::PlayerHPController& h = *f.hearts;
    // The first pair fixes the type for the whole list, so one loop can hold only events of the
    // same type. Events with other arguments therefore have loops or lines of their own.
    for (auto [name, event] : {std::pair{"beforeCntainerAdd", &h.beforeCntainerAdd}, {"afterCntainerAdd", &h.afterCntainerAdd},
                               {"beforeTakeDamage", &h.beforeTakeDamage}, {"afterTakeDamage", &h.afterTakeDamage},
                               {"beforePickUpHeart", &h.beforePickUpHeart}, {"afterPickUpHeart", &h.afterPickUpHeart},
                               {"onAnyHpChanged", &h.onAnyHpChanged}})
        put(name, event->Count());
    game::PlayerGoldController& g = *f.gold;
    for (auto [name, event] : {std::pair{"BeforeGoldAdd", &g.BeforeGoldAdd}, {"AfterGoldAdd", &g.AfterGoldAdd},
                               {"BeforeGoldRemove", &g.BeforeGoldRemove}})
        put(name, event->Count());
    put("GoldChanged", g.GoldChanged.Count());
    game::PlayerItemsController& i = *f.items;
    put("OnItemUsed", i.OnItemUsed.Count());
    put("OnAfterItemUsed", i.OnAfterItemUsed.Count());
    for (auto [name, event] : {std::pair{"ActiveItemSwitched", &i.ActiveItemSwitched}, {"ActiveItemUpdated", &i.ActiveItemUpdated},
                               {"ItemAdded", &i.ItemAdded}, {"ItemRemoved", &i.ItemRemoved}})
        put(name, event->Count());
    put("OnReward", f.reward->OnReward.Count());
    for (auto [name, event] : {std::pair{"SetUpComplete", &f.hub->SetUpComplete}, {"levelStarted", &f.hub->levelStarted},
                               {"onLevelOver", &f.hub->onLevelOver}, {"onVictory", &f.hub->onVictory},
                               {"onRenderEnded", &f.renderer->onRenderEnded}})
        put(name, event->Count());
    put("roomUnlocked", f.unlock->roomUnlocked.Count());
    game::ExplosionController& x = *game::ExplosionController::Of(*f.hub);
    for (auto [name, event] : {std::pair{"onBeforeExplosion", &x.onBeforeExplosion}, {"onAfterExplosion", &x.onAfterExplosion},
                               {"onAfterExplosion_fake", &x.onAfterExplosion_fake}})
        put(name, event->Count());
    put("transitionFadeInEnd", f.progression->transitionFadeInEnd.Count());
    return s;
}

// Every effect with the state it gives away for good, if any (a one-off gift is not taken back).
const struct {
    // Also the name of the item and of its template, so it must be unique in this table: a
    // repeated name would get the first effect again.
    const char* name;
    // The JSON description of the effect's component, put into the item's template as it stands.
    const char* effect;
    // The name of a Snapshot entry, spelled exactly as there, or empty. Only that entry is excused
    // after the loss; all others must still match.
    const char* gift;
} kEffects[] = {
    {"HeartBow", R"({"type": "HeartBow_Effect", "redHeart": "test/Red"})", ""},
    {"Pyromaniac", R"({"type": "Pyromaniac_Effect", "redHeart": "test/Red"})", ""},
    {"TipJar", R"({"type": "TipJar_Effect", "redHeart": "test/Red"})", ""},
    {"VampireCharm", R"({"type": "VampireCharm_Effect", "redHeart": "test/Red"})", ""},
    {"YumHeart", R"({"type": "YumHeartEffect", "redHeart": "test/Red"})", ""},
    {"BlueHeartBook", R"({"type": "BlueHeartBook_Effect", "blueHeart": "test/Blue"})", ""},
    {"Breakfast", R"({"type": "Breakfast_Effect"})", ""},
    {"ChestPlate", R"({"type": "ChestPlate_Effect", "blueHeart": "test/Blue"})", "hearts"},
    {"CursedHeart", R"({"type": "CursedHeart_Effect"})", ""},
    {"Gumboots", R"({"type": "Gumboots"})", ""},
    {"HolyShield", R"({"type": "HolyShield_Effect"})", ""},
    {"Infamy", R"({"type": "Infamy_Effect"})", ""},
    {"Lifeguard", R"({"type": "Lifeguard_Effect"})", ""},
    {"PiggyBank", R"({"type": "PiggyBank_effect"})", ""},
    {"PocketSafe", R"({"type": "PocketSafe_Effect"})", ""},
    {"Restock", R"({"type": "Restock_Effect"})", ""},
    {"StoreSale", R"({"type": "StoreSale_Effect", "saleChanceAdd": 0.5, "maxNumOfSales": 2})", ""},
    {"TheresOptions", R"({"type": "TheresOptions_Effect", "numOfItemsAdd": 1})", ""},
    {"WoodenNickel", R"({"type": "WoodenNickel_Effect"})", ""},
    {"Purse", R"({"type": "AddGoldOnItemAdd", "AddGoldOnStart": 15})", "gold"},
    {"Quarter", R"({"type": "AQuarter_Effect"})", "gold"},
    {"DeadEye", R"({"type": "DeadEye_Effect"})", ""},
    {"MoneyIsPower", R"({"type": "MoneyIsPower"})", ""},
    {"BombBoost", R"({"type": "BombBoost_Effect"})", ""},
    {"ScatterBombs", R"({"type": "ScatterBombs_Effect"})", ""},
    {"MinerHat", R"({"type": "MinerHat_Effect"})", ""},
    {"Syringe", R"({"type": "Syringe_Effect", "empty": "test/Empty"})", ""},
    {"TreasureMap", R"({"type": "TreasureMapEffect"})", ""},
    {"BlastCookbook", R"({"type": "BlastCookbook_Effect"})", ""},
    {"CrystalBall", R"({"type": "CrystalBall_Effect"})", ""},
    {"CurseOfTheTower", R"({"type": "CurseOfTheTower_Effect"})", ""},
    {"EvilDice", R"({"type": "EvilDice_Effect"})", ""},
    {"Lockpick", R"({"type": "Lockpick_effect"})", ""},
    {"Present", R"({"type": "Present_Effect"})", "passives"},  // the gift is kept
    {"TheBattery", R"({"type": "TheBattery_Effect"})", ""},
    {"Backpack", R"({"type": "Backpack_Effect"})", ""},
    {"CarBattery", R"({"type": "CarBattery_Effect"})", ""},
    {"MimicScroll", R"({"type": "MimicScroll_Effect"})", ""},
    {"Duplicator", R"({"type": "Duplicator_Effect"})", ""},
    {"Habit", R"({"type": "Habit_Effect"})", ""},
    {"JumperCables", R"({"type": "JumperCables_Effect"})", ""},
    {"LostSoul", R"({"type": "LostSoul_Effect"})", ""},
};

// A level with a bomb held and the treasure pool holding one passive item, as the effects find a run.
void PrepareRun(EffectsFixture& f) {
    f.SetHearts("rr");  // full: a container taken back takes an empty one first
    f.gold->gold = 40;
    f.Grant("Bomb");
    f.treasurePool->AddItem(f.EffectItem("Gift", R"({"type": "CountingEffect"})"));
    // The level comes last, so whatever the player and the board hook for themselves is already
    // counted in the snapshot taken next.
    f.SetUpLevel(f.Map({"a.a", ".s."}));
}

TEST(EffectsHookingTest, AnEffectGainedThenLostLeavesEverythingAsItWas) {
    for (const auto& e : kEffects) {
        SCOPED_TRACE(e.name);
        // A new fixture for each effect, so nothing one effect leaves behind can hide or cause a
        // difference in the next.
        EffectsFixture f;
        PrepareRun(f);
        State before = Snapshot(f);
        game::Item* item = f.Gain(e.name, e.effect);
        // An effect that did nothing at all would pass every check below, so it first has to show
        // a difference while held.
        EXPECT_NE(Snapshot(f), before) << "held, it hooks or changes something";
        // Switched on a second time and off again: one switch-on stays.
        game::ItemEffect& effect = *item->onAddItemEffect.at(0);
        game::ItemEffect::Args args = item->CreateEventArgs(f.Args());
        // For an event hooked once, with n listeners before, the count goes to n + 1 when the item
        // is gained, n + 2 here, n + 1 after the removal and n when the item is lost. A switch-off
        // that leaves a listener behind ends above n.
        effect.OnEffectAdd(args);
        effect.OnEffectRemove(args);
        f.Lose(item);
        State after = Snapshot(f);
        // The gift's entry is set to its old value, so the loop passes over it while still
        // comparing everything else.
        if (*e.gift) after[e.gift] = before[e.gift];
        for (const auto& [name, value] : before) EXPECT_EQ(after[name], value) << name;
    }
}

TEST(EffectsHookingTest, DoubledOrBorrowedEffectsLeaveNothingBehind) {
    const char* kBattery = R"({"type": "CarBattery_Effect"})";
    for (const auto& e : kEffects) {
        // Effects that give something for good would not return to the old state, and the battery
        // and the scroll play the other part in these pairs.
        if (*e.gift || std::string(e.name) == "CarBattery" || std::string(e.name) == "MimicScroll") continue;
        for (int order = 0; order < 3; ++order) {
            SCOPED_TRACE(std::string(e.name) + (order == 0   ? ": battery first, lost first"
                                                : order == 1 ? ": battery second, lost first"
                                                             : ": borrowed by the scroll"));
            EffectsFixture f;
            PrepareRun(f);
            const State before = Snapshot(f);
            if (order == 2) {
                // With a single candidate the scroll can borrow only the effect under test. The
                // holder lives in this block alone while the fixture outlives it, so the pools
                // must let go of it before the block ends.
                game::ItemHolder_SO candidates;
                candidates.items = {f.EffectItem(e.name, e.effect)};
                f.pools->default_items.Set(&candidates);
                game::Item* scroll = f.Gain("Scroll", R"({"type": "MimicScroll_Effect"})");
                // The scroll borrows when a transition has faded in. The second round makes it
                // deal with an effect it already holds, which must not leave the first round's
                // listeners behind.
                for (int transition = 0; transition < 2; ++transition)
                    f.progression->transitionFadeInEnd.Invoke(*f.progression);
                EXPECT_NE(Snapshot(f), before) << "the borrowed effect is on";
                f.Lose(scroll);
                // Done after the scroll is lost and before the candidates are destroyed, so the
                // pools never point at a holder that is gone.
                f.pools->default_items.Set(nullptr);
            } else {
                // In order 0 the battery is already held when the item arrives and has to notice
                // it; in order 1 it comes second and has to find the item among those held.
                game::Item* battery = order == 0 ? f.Gain("Battery", kBattery) : nullptr;
                game::Item* item = f.Gain(e.name, e.effect);
                if (!battery) battery = f.Gain("Battery", kBattery);
                // Exactly one doubled effect in both orders: none would mean that the rest tests a
                // plain item, and two that the battery had counted an effect twice or itself.
                ASSERT_EQ(battery->GetComponent<game::CarBattery_Effect>()->effects.size(), 1u);
                // In both orders what was gained first is lost first. Order 0 takes the doubling
                // off an item that is still held; order 1 takes the item from under a battery that
                // is still on, which must then drop both switch-ons.
                f.Lose(order == 0 ? battery : item);
                f.Lose(order == 0 ? item : battery);
            }
            const State after = Snapshot(f);
            // No entry is excused here, since effects with a gift were left out. A name missing
            // from the second state makes at() throw rather than pass unnoticed.
            for (const auto& [name, value] : before) EXPECT_EQ(after.at(name), value) << name;
        }
    }
}

}  // namespace
}  // namespace run_tests
