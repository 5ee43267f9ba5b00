// The HUD root's transfer animations and the player's panels: hearts, gold, active and passive items, the
// trinket and the combo follow the player's state.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/hud/PassiveItemUIElement.h"
#include "game/presentation/hud/PlayerActiveItemsUIController.h"
#include "game/presentation/hud/PlayerPassiveItemsUIController.h"
#include "game/presentation/hud/TransferAnimationUIObject.h"
#include "tests/game/presentation/HudFixture.h"

namespace presentation_tests {
namespace {

using game::GameUIController;
using game::TransferAnimationUIObject;

// Plays the HUD frame by frame against the fixture's player and checks its icons, texts and
// animators. The transfer tests queue requests, let frames turn them into icon objects and count
// those objects. The panel tests change hearts, gold, items, trinket or combo and read the result
// by object path, at once where the panel answers directly and after some frames where it
// animates. Every test builds its own fixture, so no state passes from one to the next.
int Icons(const HudFixture& f) {
    return static_cast<int>(f.world->FindObjectsOfType<TransferAnimationUIObject>().size());
}

// The icon must name a registered template, and the data points to that template in the fixture's
// content. Sprite and scales keep their defaults unless the test sets them.
GameUIController::TransferAnimData Flight(const HudFixture& f, const char* icon, engine::Vec3 to) {
    GameUIController::TransferAnimData data;
    data.origin = {0, 0, 0};
    data.destination = to;
    data.prefab = f.content.FindTemplate(icon);
    return data;
}

TEST(HudTransfers, RequestsShowTheirIconsOneDelayApartEachOnItsOwnClock) {
    HudFixture f;
    const engine::Vec3 far{500, 0, 0};  // far enough that nothing arrives during the test
    f.ui->CreateTransferAnimation(Flight(f, "test/Coin", far), 3);
    f.ui->CreateTransferAnimation(Flight(f, "test/Coin", far), 1);
    // Counts icons still to come, 3 + 1, not requests.
    EXPECT_EQ(f.ui->QueuedIconCount(), 4);
    f.Step();  // 1/16 s
    EXPECT_EQ(Icons(f), 0);
    f.Step();  // T = 1/8 s: one icon of each request; the single one's request is done
    EXPECT_EQ(Icons(f), 2);
    // The list keeps a request while it has icons to come: the first one still owes two, so it
    // alone remains.
    EXPECT_EQ(f.ui->list.size(), 1u);
    f.Step(2);  // 2T
    // The fourth frame, 0.25 s in: the remaining request adds its second icon, 2 + 1 = 3.
    EXPECT_EQ(Icons(f), 3);
    f.Step(2);  // 3T: the last icon, and the request is gone
    EXPECT_EQ(Icons(f), 4);
    EXPECT_TRUE(f.ui->list.empty());
    EXPECT_EQ(f.ui->QueuedIconCount(), 0);

    // A request of no icons is dropped when its delay runs out.
    f.ui->CreateTransferAnimation(Flight(f, "test/Coin", far), 0);
    f.Step(2);
    EXPECT_TRUE(f.ui->list.empty());
}

TEST(HudTransfers, EachArrivingIconMakesItsPanelReact) {
    HudFixture f;
    engine::Animator& bounce = *f.Get<engine::Animator>("TestHud/Canvas/Gold/Bounce");
    GameUIController::TransferAnimData coin =
        Flight(f, "test/Coin", {0, 0, 0});  // arrives in its first frame
    f.ui->CreateTransferAnimation(coin, 5);
    // Five icons 0.125 s apart need 0.625 s; the rest of the second lets the last one arrive and
    // remove itself.
    f.StepSeconds(1);
    EXPECT_EQ(bounce.TriggerCount("Activate"), 5) << "once per coin";
    EXPECT_EQ(Icons(f), 0) << "arrived icons remove themselves";

    f.ui->CreateTransferAnimation(Flight(f, "test/Heart", {0, 0, 0}), 1);
    f.StepSeconds(0.25);
    // The player starts with two red hearts, so the last one is H1 and H0 must stay still.
    EXPECT_EQ(f.Get<engine::Animator>("TestHud/Canvas/Hearts/H1")->TriggerCount("Activate"), 1)
        << "the last red heart flashes";
    EXPECT_EQ(f.Get<engine::Animator>("TestHud/Canvas/Hearts/H0")->TriggerCount("Activate"), 0);

    // A flight towards the gold counter slows down as it nears it and takes the caller's sprite and scales.
    auto* sprite = f.content.assets().Get<engine::Sprite>("test/Blue.png");
    GameUIController::TransferAnimData gem = Flight(f, "test/Icon", f.ui->GoldCounterWorldPosition());
    gem.spriteToChange = sprite;
    gem.startScale = {2, 2, 1};
    gem.endScale = {0.5f, 0.5f, 1};
    // Creates the icon at once and returns it, without the queue, so the test can check its sprite
    // and scale before any frame has moved it.
    TransferAnimationUIObject* icon = f.ui->CreateTransSingle(gem);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->SpriteRenderer->sprite.Get(), sprite);
    EXPECT_EQ(icon->transform().localScale, (engine::Vec3{2, 2, 1}));
    bool arrived = false;
    // Added before the first step, so that an early arrival could not be missed.
    icon->onTargetReached.Add([&] { arrived = true; });
    const float start = (gem.destination - gem.origin).Length();
    f.Step();
    const float afterOne = (gem.destination - icon->transform().position()).Length();
    // 8 * 1/16 = 0.5 of the remaining way: a distance of 100 would shrink to 50, then 25. The
    // steps get shorter and shorter, which is the slowing down meant above.
    EXPECT_NEAR(afterOne, start * 0.5f, 1e-3) << "half the way a frame at speed 8";
    // The limit of 200 makes a flight that never arrives fail the test instead of hanging it.
    EXPECT_TRUE(f.driver->RunUntil([&] { return arrived; }, 200));
}

TEST(HudTransfers, LayersHoldWhatIsCreatedIntoThem) {
    HudFixture f;
    engine::GameObject* holder = f.world->CreateObject("Menu");
    f.ui->MenuUI_Holder = holder;
    engine::GameObject* popup = f.ui->InstantiateToCanvas(*f.content.FindTemplate("test/Passive"),
                                                          GameUIController::UIRenderType::MenuUI);
    EXPECT_EQ(popup->parent(), holder);
    // 7 matches no layer. The lookup then gives null, and creating into it still makes the object,
    // only without a parent.
    EXPECT_EQ(f.ui->GetCanvasHolder(static_cast<GameUIController::UIRenderType>(7)), nullptr);
    engine::GameObject* loose = f.ui->InstantiateToCanvas(*f.content.FindTemplate("test/Passive"),
                                                          static_cast<GameUIController::UIRenderType>(7));
    EXPECT_EQ(loose->parent(), nullptr);
}

TEST(HudPanels, HeartIconsShowTheHeartsAndReactToDamage) {
    HudFixture f;
    // Joins the four icons, each followed by a space, which is why the expected strings end in
    // one.
    auto shown = [&] {
        std::string all;
        for (int i = 0; i < 4; ++i) all += f.Shows("TestHud/Canvas/Hearts/H" + std::to_string(i)) + " ";
        return all;
    };
    EXPECT_EQ(shown(), "test/Red.png test/Red.png - - ");
    // Raised before the request so that all three new hearts fit: 2 + 3 = 5 of 6.
    f.hearts->maxHpSlotsCount = 6;
    game::PlayerHPController::HpEventArgs more(3, nullptr);
    f.hearts->RequestAddContainer(more);
    EXPECT_EQ(f.Hearts(), "rrrrr");
    EXPECT_EQ(shown(), "test/Red.png test/Red.png test/Red.png test/Red.png ") << "a fifth heart has no icon";

    game::PlayerHPController::HpEventArgs hit(2, nullptr);
    // Takes 5 red hearts down to 3. The fourth and fifth are emptied, but only the fourth has an
    // icon, H3.
    f.hearts->RequestTakeDamage(hit);
    EXPECT_EQ(shown(), "test/Red.png test/Red.png test/Red.png test/Empty.png ");
    auto flashes = [&](int i) {
        return f.Get<engine::Animator>("TestHud/Canvas/Hearts/H" + std::to_string(i))
            ->TriggerCount("Activate");
    };
    // The sprite has changed already while the flash is still to come, so the check before the
    // step and the one after it differ on purpose.
    EXPECT_EQ(flashes(3), 0) << "at the end of the frame";
    f.Step();
    EXPECT_EQ(flashes(3), 1);
    EXPECT_EQ(flashes(2), 0);

    game::PlayerHPController::HpEventArgs almost(2, nullptr);
    // 3 - 2 leaves one red heart, which starts the loop on H0 without waiting for a frame; healing
    // back to two ends it.
    f.hearts->RequestTakeDamage(almost);
    auto looping = [&](int i) {
        return f.Get<engine::Animator>("TestHud/Canvas/Hearts/H" + std::to_string(i))->GetBool("Loop");
    };
    EXPECT_TRUE(looping(0)) << "the last heart pulses";
    f.hearts->HealRedHP(1);
    EXPECT_FALSE(looping(0));
}

TEST(HudPanels, TheGoldCounterStartsAtTheRunsGoldAndRollsOneCoinAtATime) {
    HudFixture f(90);  // the fixture caps gold at 99
    EXPECT_EQ(f.GoldText(), "90") << "a continued run shows its gold at once";
    std::vector<std::string> seen;
    // Keeps a text only when it differs from the last one kept, so a number shown for several
    // frames counts once. Twenty frames are 1.25 s, time for ten coins at 0.125 s each.
    auto record = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            f.Step();
            if (seen.empty() || seen.back() != f.GoldText()) seen.push_back(f.GoldText());
        }
    };
    f.gold->AddGold(3);
    record(20);
    EXPECT_EQ(seen, (std::vector<std::string>{"91", "92", "93"}));
    seen.clear();
    f.gold->RemoveGold(5);  // 88
    // Four frames are 0.25 s, time for about two of the five coins, so the gold changes again
    // while the counter is still on its way down.
    record(4);
    f.gold->AddGold(1);  // 89: the count turns round without starting over
    record(20);
    // The first frame after the removal still shows the old amount, as the first coin takes two
    // frames.
    EXPECT_EQ(seen.front(), "93");
    EXPECT_EQ(seen.back(), "89");
    // Compares neighbours, so a jump from 93 straight to 89 would fail with a difference of 4.
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_EQ(std::abs(std::stoi(seen[i]) - std::stoi(seen[i - 1])), 1) << "one coin a step";
}

TEST(HudPanels, ActiveItemSlotsShowTheSelectedItemFirstWithChargeBadges) {
    HudFixture f;
    f.GrantShown("Spade");
    game::Item* bomb = f.GrantShown("Bomb");  // two charges
    // Writes each slot as icon[badge]; "-" in the brackets means that the item shows no badge.
    auto slots = [&] {
        std::string all;
        for (int i = 0; i < 3; ++i) {
            const std::string s = "TestHud/Canvas/Items/S" + std::to_string(i);
            all += f.Shows(s + "/Icon") + "[" + f.Shows(s + "/Charge") + "] ";
        }
        return all;
    };
    // Slot 0's image stays the same object while items move through it, so this reference serves
    // the whole test.
    const engine::Image& first = *f.Get<engine::Image>("TestHud/Canvas/Items/S0/Icon");
    EXPECT_EQ(slots(), "test/Pickaxe.png[-] test/Spade.png[-] test/Bomb.png[test/TwoCharges.png] ");
    // Each switch moves the first item to the end: Pickaxe, Spade, Bomb becomes Spade, Bomb,
    // Pickaxe, and the next one brings the bomb to slot 0, where the charge checks below look for
    // it.
    f.items->SwitchActiveItem(f.Args());
    EXPECT_EQ(slots(), "test/Spade.png[-] test/Bomb.png[test/TwoCharges.png] test/Pickaxe.png[-] ");
    f.items->SwitchActiveItem(f.Args());
    EXPECT_EQ(slots(), "test/Bomb.png[test/TwoCharges.png] test/Pickaxe.png[-] test/Spade.png[-] ");
    EXPECT_TRUE(first.material) << "a usable selected item glows";

    // The charge is written straight to the field, so the test raises the event itself to have the
    // panel redraw.
    bomb->curentCharge = 1;
    f.items->ActiveItemUpdated.Invoke(bomb);
    EXPECT_EQ(f.Shows("TestHud/Canvas/Items/S0/Charge"), "test/OneCharge.png");
    bomb->curentCharge = 0;
    f.items->ActiveItemUpdated.Invoke(bomb);
    EXPECT_EQ(f.Shows("TestHud/Canvas/Items/S0/Charge"), "test/NoCharge.png");
    EXPECT_FALSE(first.material) << "without a charge it cannot be used";

    // With a badge for each count, two and three charges look different; counts beyond take the last.
    auto& panel = *f.Get<game::PlayerActiveItemsUIController>("TestHud/Canvas/Items");
    // Position in this list is the number of charges, so the order matters. With four badges the
    // highest index is 3: a charge of 2 takes the third entry, and 5 is held at the last.
    for (const char* id :
         {"test/NoCharge.png", "test/OneCharge.png", "test/TwoCharges.png", "test/ThreeCharges.png"})
        panel.chargeSprites.emplace_back(f.content.assets().Get<engine::Sprite>(id));
    for (auto [charges, badge] : {std::pair{2, "test/TwoCharges.png"},
                                  {3, "test/ThreeCharges.png"},
                                  {5, "test/ThreeCharges.png"},
                                  {0, "test/NoCharge.png"}}) {
        bomb->curentCharge = charges;
        f.items->ActiveItemUpdated.Invoke(bomb);
        EXPECT_EQ(f.Shows("TestHud/Canvas/Items/S0/Charge"), badge) << charges;
    }

    // Two items remain for three slots, so the last slot has nothing to show.
    f.items->RemoveItem(bomb, f.Args());
    EXPECT_EQ(f.Shows("TestHud/Canvas/Items/S2/Icon"), "-") << "a slot without an item is hidden";
}

TEST(HudPanels, PassiveItemsTrinketAndComboFollowThePlayer) {
    HudFixture f;
    auto& passives = *f.Get<game::PlayerPassiveItemsUIController>("TestHud/Canvas/Passives");
    game::Item* charm = f.GrantShown("Charm");
    // An ASSERT, because the lines after it use the first element.
    ASSERT_EQ(passives.items.size(), 1u);
    EXPECT_EQ(passives.items[0]->image->sprite->id, "test/Charm.png");
    EXPECT_EQ(passives.FindElement("Charm"), passives.items[0].Get());
    passives.StartHIghlightAnim(charm);
    EXPECT_TRUE(passives.items[0]->image->material);
    // The highlight is there right after the call and must have ended by itself within 1.1 s.
    f.StepSeconds(1.1);
    EXPECT_FALSE(passives.items[0]->image->material);
    f.items->RemoveItem(charm, f.Args());
    EXPECT_TRUE(passives.items.empty());

    // Items of the same name: removing one removes its own element alone, and those after it move up.
    game::Item* first = f.GrantShown("Charm");
    // Both elements have the same name and picture, so the item pointer is what tells them apart.
    // The later of the pair is removed first, then the earlier, to cover both positions.
    game::Item* second = f.GrantShown("Charm");
    ASSERT_EQ(passives.items.size(), 2u);
    f.items->RemoveItem(second, f.Args());
    ASSERT_EQ(passives.items.size(), 1u);
    EXPECT_EQ(passives.items[0]->item.Get(), first);
    game::Item* third = f.GrantShown("Charm");
    f.items->RemoveItem(first, f.Args());
    ASSERT_EQ(passives.items.size(), 1u);
    EXPECT_EQ(passives.items[0]->item.Get(), third);
    // The third item's element stood second and must now be at the first place.
    EXPECT_EQ(passives.items[0]->GetComponent<engine::RectTransform>()->anchoredPosition,
              (engine::Vec2{0, 0}));

    EXPECT_EQ(f.Shows("TestHud/Canvas/Trinket/Holder"), "-") << "no trinket: hidden";
    game::Item* vial = f.Copy("Vial");  // costs a heart, pays 4 gold
    // Copy, unlike GrantShown, sets no sprite of its own name, so one of the heart sprites is
    // borrowed.
    vial->Sprite.Set(f.content.assets().Get<engine::Sprite>("test/Blue.png"));
    f.trinket->SetTrinket(vial);
    EXPECT_EQ(f.Shows("TestHud/Canvas/Trinket/Holder/Icon"), "test/Blue.png");
    // The holder is 80 by 80 from the corner at (0, 0), so (40, 40) is its middle. The icon above
    // it is no raycast target and lets the touch through to the button.
    f.present->scripted->TouchDown(0, {40, 40});
    // Press and release fall in separate frames, so that the button sees one after the other.
    f.Step();
    f.present->scripted->TouchUp(0, {40, 40});
    f.Step();
    EXPECT_EQ(f.gold->gold, 4) << "a tap on the trinket uses it";
    // The gold is paid at once while the coins are still under way. Some may have left the queue
    // already, so queued and flying icons are added up.
    EXPECT_EQ(f.ui->QueuedIconCount() + Icons(f), 4) << "its coins fly to the gold counter";

    f.reward->curentCombo = 3;
    f.reward->onComboChanged.Invoke();
    EXPECT_EQ(f.Get<engine::Text>("TestHud/Canvas/Combo")->text(), "3");
}

}  // namespace
}  // namespace presentation_tests
