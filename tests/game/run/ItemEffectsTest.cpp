// The item and charge effects through the real inventory, pools, board hub and progression: the present and
// the lost soul give from the treasure pool, the battery's extra charge comes and goes (never leaving more
// charges than a tool holds), the backpack's slot, the car battery doubling and undoubling, the mimic scroll
// borrowing one effect at a time, the duplicator repeating tools (never the pickaxe, nor a tool used up),
// and the chance chargers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/presentation/hud/GameUIController.h"
#include "game/run/explosions/ExplosionController.h"
#include "game/run/effects/CarBattery_Effect.h"
#include "game/run/effects/MimicScroll_Effect.h"
#include "game/run/items/ItemHolder_SO.h"
#include "tests/game/run/EffectsFixture.h"

namespace run_tests {
namespace {

// Each test hands out items whose effects are written as JSON, fires the event they listen for
// (level start, victory, transition, dig or hit) and reads the outcome from the inventory,
// charges, hearts or icons. Gain and Lose bracket an effect's life, so the lasting effects are
// checked both while held and after the loss. The yum heart adds one listener to levelStarted per
// live copy, so a copy left behind shows as a count that is too high. A chance of 2 fires on every
// roll and a chance of 0 on none, which is why no seed is set here.
const char* kYum = R"({"type": "YumHeartEffect", "redHeart": "test/Red"})";

std::vector<std::string> Passives(const EffectsFixture& f) {
    std::vector<std::string> names;
    for (const auto& item : f.items->passiveItems) names.push_back(item->Name);
    return names;
}

TEST(ItemEffectsTest, ThePresentAndTheLostSoulGiveFromTheTreasurePool) {
    EffectsFixture f;
    // The gift has to be in the pool before the present is gained, because the present gives at
    // once; that also puts Present ahead of Gift in the list.
    f.treasurePool->AddItem(f.EffectItem("Gift", R"({"type": "CountingEffect"})"));
    f.Gain("Present", R"({"type": "Present_Effect"})");
    EXPECT_EQ(Passives(f), (std::vector<std::string>{"Present", "Gift"}));
    EXPECT_TRUE(f.treasurePool->items.empty()) << "the gift left the pool";

    f.treasurePool->AddItem(f.EffectItem("Soul gift", R"({"type": "CountingEffect"})"));
    f.treasurePool->AddItem(f.PoolItem("Tool"));  // the soul gives passive items only
    f.Gain("Soul", R"({"type": "LostSoul_Effect"})");
    auto map = f.Map({"a.", "s."});
    // The hit level runs first, while the pool still holds the soul gift: three passives stay
    // three. The clean level then makes them four. The other way round, the pool would have no
    // passive item left and the hit case would prove nothing.
    for (bool hit : {true, false}) {
        SCOPED_TRACE(hit ? "a hit in the level" : "a clean level");
        f.StartLevel(map);
        if (hit) f.Hit();
        // Counted after the hit and just before the victory, so the difference is what the victory
        // alone gave.
        const size_t held = f.items->passiveItems.size();
        f.hub->onVictory.Invoke();
        EXPECT_EQ(f.items->passiveItems.size(), held + (hit ? 0 : 1));
    }
    EXPECT_EQ(Passives(f).back(), "Soul gift");
    EXPECT_EQ(f.treasurePool->items.size(), 1u) << "only the tool is left";
}

TEST(ItemEffectsTest, TheBatteryAddsAChargeToEveryToolWhileHeld) {
    EffectsFixture f;
    // One tool is held before the battery and one comes after it, since the two get their extra
    // charge at different moments: when the battery is gained and when the tool is.
    game::Item* bomb = f.Grant("Bomb");  // 2 charges
    game::Item* battery = f.Gain("Battery", R"({"type": "TheBattery_Effect"})");
    EXPECT_EQ(bomb->maxCharge, 3);
    game::Item* drill = f.Grant("Drill");  // 3 charges, gained later
    EXPECT_EQ(drill->maxCharge, 4);
    EXPECT_EQ(f.items->ActiveItems[0]->maxCharge, 0) << "the pickaxe has no charges";
    // The bomb must really hold the extra charge before the battery goes, or the cut would not be
    // exercised: it falls from 3 of 3 to 2 of 2.
    f.items->ChargeAllActive();
    ASSERT_EQ(bomb->curentCharge, 3);
    f.Lose(battery);
    EXPECT_EQ(bomb->maxCharge, 2);
    EXPECT_EQ(drill->maxCharge, 3);
    EXPECT_EQ(bomb->curentCharge, 2) << "no tool keeps more charges than it holds";
    EXPECT_EQ(drill->curentCharge, 3);
}

TEST(ItemEffectsTest, TheBackpackAddsASlotAndLosingItDropsTheLastTool) {
    EffectsFixture f;
    game::Item* pack = f.Gain("Backpack", R"({"type": "Backpack_Effect"})");
    // With the pickaxe these make four active items, one above the usual three, so losing the pack
    // has to push one out. The last gained, Starburst, goes, and Drill becomes the last.
    for (const char* tool : {"Bomb", "Drill", "Starburst"}) f.Grant(tool);
    ASSERT_EQ(f.items->CurentActiveItems(), 4);
    f.Lose(pack);
    EXPECT_EQ(f.items->maxACtiveItemsCount, 3);
    ASSERT_EQ(f.items->CurentActiveItems(), 3);
    EXPECT_EQ(f.items->ActiveItems.back()->Name, "Drill");
}

TEST(ItemEffectsTest, TheCarBatteryDoublesOtherEffectsAndTakesTheSecondsBack) {
    EffectsFixture f;
    const auto map = f.Map({"s.."});
    // The one red heart at the start is subtracted, so the result runs from 0 to 2: a single yum
    // heart turns "ree" into "rre" and gives 1, a doubled one gives 2. Further heals don't show,
    // which is why the listeners are counted as well.
    auto heals = [&]() {  // what a level start heals from two empty containers
        f.SetHearts("ree");
        f.StartLevel(map);
        const std::string hearts = f.Hearts();
        return static_cast<int>(std::count(hearts.begin(), hearts.end(), 'r')) - 1;
    };
    // Taken before any yum heart is gained, as the baseline for the listener counts below.
    const size_t levelStartListeners = f.hub->levelStarted.Count();
    game::Item* yum = f.Gain("Yum", kYum);
    EXPECT_EQ(heals(), 1);
    // The battery's exclusion list names template paths, so this item gets a template under a
    // known path and is instantiated from it by hand.
    f.content.AddTemplate("fx/Excluded", R"({"name": "Excluded", "components": [{"type": "Item", "Name": "Excluded"},
        {"type": "YumHeartEffect", "redHeart": "test/Red"}]})");
    game::Item* battery = f.Gain("Battery", R"({"type": "CarBattery_Effect", "excludingItems": ["fx/Excluded"]})");
    EXPECT_EQ(heals(), 2) << "held when the battery came";
    auto* excluded = f.world->Instantiate<game::Item>(*f.content.FindTemplate("fx/Excluded"), &f.items->gameObject());
    f.items->AddItem(excluded, f.Args());
    EXPECT_EQ(heals(), 2) << "the excluded item heals once";
    f.Lose(excluded);
    game::Item* later = f.Gain("Yum later", kYum);
    EXPECT_EQ(heals(), 2) << "capped by the two empty containers";
    f.Lose(later);
    // Two listeners remain: the first yum heart and its second. One more would mean that the later
    // item had left its copy subscribed.
    EXPECT_EQ(f.hub->levelStarted.Count(), levelStartListeners + 2) << "the later item took its second with it";
    // The battery goes while the first yum heart is still held, so only the second effect may
    // disappear and the heart itself must still heal once.
    f.Lose(battery);
    EXPECT_EQ(heals(), 1);
    f.Lose(yum);
    EXPECT_EQ(f.hub->levelStarted.Count(), levelStartListeners);
    EXPECT_EQ(battery->GetComponent<game::CarBattery_Effect>()->effects.size(), 0u);
}

TEST(ItemEffectsTest, TheMimicScrollBorrowsOneEffectAtATime) {
    EffectsFixture f;
    // Candidates: the scroll itself, a tool, an excluded item and one item to mimic.
    game::ItemHolder_SO defaults;
    // Of these four only Yum passes the filter, so the choice is certain although the scroll picks
    // at random.
    defaults.items = {f.EffectItem("Scroll", R"({"type": "MimicScroll_Effect", "excludingItems": ["fx/Banned"]})"),
                      f.content.FindTemplate("test/Bomb"), f.EffectItem("Banned", kYum), f.EffectItem("Yum", kYum)};
    // Set before the scroll is gained, since the scroll has its candidates as soon as it is held.
    f.pools->default_items.Set(&defaults);
    const size_t levelStartListeners = f.hub->levelStarted.Count();
    game::Item* scroll = f.Gain("Scroll", "");
    auto& effect = *scroll->GetComponent<game::MimicScroll_Effect>();
    ASSERT_EQ(effect.itemsToMimic.size(), 1u);
    EXPECT_EQ(game::ItemHolder_SO::ItemOf(effect.itemsToMimic[0])->Name, "Yum");
    EXPECT_EQ(effect.instantiatedItem.Get(), nullptr) << "no mimic before the first transition";
    // Repeated because a single transition can't show a replacement: if the old mimic stayed, the
    // count would climb to two and three above the baseline instead of staying at one.
    for (int transition = 0; transition < 3; ++transition) {
        f.progression->transitionFadeInEnd.Invoke(*f.progression);
        ASSERT_NE(effect.instantiatedItem.Get(), nullptr);
        EXPECT_EQ(effect.instantiatedItem->Name, "Yum");
        EXPECT_EQ(f.hub->levelStarted.Count(), levelStartListeners + 1) << "the last mimic went first";
    }
    f.SetHearts("re");
    f.StartLevel(f.Map({"s.."}));
    EXPECT_EQ(f.Hearts(), "rr") << "the borrowed effect acts";
    f.Lose(scroll);
    EXPECT_EQ(f.hub->levelStarted.Count(), levelStartListeners);
    // The world is searched only after a frame has passed; from then on every item in it must be a
    // child of the inventory.
    f.Step();
    EXPECT_EQ(f.world->FindObjectsOfType<game::Item>().size(), f.items->gameObject().children().size())
        << "the mimic is gone";
}

TEST(ItemEffectsTest, TheDuplicatorRepeatsAToolOnARandomRoom) {
    const struct {
        const char* tool;
        int repeats;
    } cases[] = {{"Bomb", 1}, {"Pickaxe", 0}, {"Spade", 0}};  // the pickaxe never; the spade is used up
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        EffectsFixture f;
        f.Gain("Duplicator", R"({"type": "Duplicator_Effect", "PickAxe": "test/Pickaxe", "chanceToActivate": 2})");
        f.SetUpLevel(f.Map({"O...O", ".....", "..s..", ".....", "O...O"}));
        // The pickaxe is held and selected from the start. Another tool has to be granted and then
        // switched to, or the dig would still use the pickaxe.
        if (std::string(c.tool) != "Pickaxe") {
            f.Grant(c.tool);
            f.items->SwitchActiveItem(f.Args());
        }
        game::Item* tool = f.items->SelectedItem();
        std::vector<Vec2Int> blasts;
        // Listens to real and fake explosions alike, so a repeat is counted whichever kind it is.
        auto record = [&](game::Explosion& e, game::ExplosionResult*) { blasts.push_back(e.position); };
        game::ExplosionController::Of(*f.hub)->onAfterExplosion.Add(record);
        game::ExplosionController::Of(*f.hub)->onAfterExplosion_fake.Add(record);
        const int charges = tool->curentCharge;
        f.Dig({2, 1});
        // The dig's own blasts are the baseline. The two waits that follow place the repeat
        // between 0.1 and 0.3 seconds after it.
        const size_t first = blasts.size();
        f.StepSeconds(0.1);
        EXPECT_EQ(blasts.size(), first) << "not before the delay";
        f.StepSeconds(0.2);
        EXPECT_EQ(blasts.size(), first + static_cast<size_t>(c.repeats));
        if (c.repeats) {
            // The repeat is the last blast recorded. Its cell must hold a room and be that room's
            // own position, not just some cell the room covers.
            const Vec2Int at = blasts.back();
            EXPECT_TRUE(f.hub->LevelMap->GetRoom(at) && f.hub->LevelMap->GetRoom(at)->position == at)
                << "on a room's anchor";
            EXPECT_EQ(tool->curentCharge, charges - 1) << "the repeat spends no charge";
        }
    }
}

TEST(ItemEffectsTest, ChanceChargersChargeAToolThatCanTakeIt) {
    const struct {
        const char* name;
        const char* effect;
        const char* action;
        int charge;  // the bomb's charge after the action, from 0 of 2
    } cases[] = {
        {"Habit", R"({"type": "Habit_Effect", "chanceToCharge": 2, "cahrgeAnim": "test/Icon"})", "hit", 1},
        {"Habit", R"({"type": "Habit_Effect", "chanceToCharge": 2, "cahrgeAnim": "test/Icon"})", "last hit", 0},
        {"Cables", R"({"type": "JumperCables_Effect", "chanceToCharge": 2, "cahrgeAnim": "test/Icon"})", "dig", 1},
        {"Cables", R"({"type": "JumperCables_Effect", "chanceToCharge": 0})", "dig", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " on " + c.action);
        EffectsFixture f;
        f.Gain(c.name, c.effect);
        game::Item* bomb = f.Grant("Bomb");
        f.SetUpLevel(f.Map({"..a..", "..s..", "....."}));
        // Emptied after the level is set up, so a charge found at the end can only come from the
        // action.
        bomb->curentCharge = 0;
        const std::string action = c.action;
        if (action == "dig") {
            // Rows are written top first while y counts from the bottom, so this cell is the "a"
            // in the first row.
            f.Dig({2, 2});
        } else {
            // From "rr" the player outlives the hit and the bomb gains a charge; from "r" the hit
            // takes the last heart and no charge is given.
            f.SetHearts(action == "hit" ? "rr" : "r");
            f.Hit();
        }
        EXPECT_EQ(bomb->curentCharge, c.charge);
    }
    // With nothing to charge, the charge still flies.
    EffectsFixture f;
    // Only the pickaxe is held here, and its maximum charge is 0, so no tool can take the charge;
    // the icon is queued all the same.
    f.Gain("Habit", R"({"type": "Habit_Effect", "chanceToCharge": 2, "cahrgeAnim": "test/Icon"})");
    auto* hud = f.world->FindObjectOfType<game::GameUIController>();
    f.Hit();
    EXPECT_EQ(hud->QueuedIconCount(), 1);
}

}  // namespace
}  // namespace run_tests
