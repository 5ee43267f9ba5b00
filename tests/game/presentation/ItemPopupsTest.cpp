// The HUD's answers to item effects: a passive item's icon flashes whenever one of its effects fires and
// shows another picture or a steady glow when an effect asks; item pop-ups come one at a time, only while a
// level is played, in the order they were queued; the small item text blocks and the copied active slot.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/presentation/hud/GameUI_ItemShower.h"
#include "game/presentation/hud/ItemDescriptionTextController.h"
#include "game/presentation/hud/ItemTextUIObject.h"
#include "game/presentation/hud/PassiveItemUIElement.h"
#include "game/presentation/hud/PlayerActiveItemUI_Mimic.h"
#include "game/presentation/hud/PlayerPassiveItemsUIController.h"
#include "tests/game/presentation/HudFixture.h"

namespace presentation_tests {
namespace {

// Checks how the HUD answers item effects and pop-up requests, and how its item texts and copied
// slot are filled. Effects reach a passive item's icon through their event or through calls on the
// HUD root. Pop-ups are queued through the same root, and the shower that PopupFixture adds takes
// them from its queue while a level runs, which the tests start and end by raising the hub's
// events. The last test wires its text objects by hand and needs no template for them.
TEST(ItemEffectsHud, APassiveItemFlashesWhenItsEffectFires) {
    HudFixture f;
    auto& passives = *f.Get<game::PlayerPassiveItemsUIController>("TestHud/Canvas/Passives");
    game::Item* charm = f.GrantShown("Charm");
    // Needs the item to have an effect, as at(0) throws otherwise. The reference is used again
    // after the item is removed, so the item must outlive its removal from the player.
    game::ItemEffect& effect = *charm->onAddItemEffect.at(0);
    // The one listener is the icon's; the check at the end of the test expects it to be gone.
    ASSERT_EQ(effect.OnEffectActivated.Count(), 1u);
    effect.OnEffectActivated.Invoke();
    EXPECT_TRUE(passives.items[0]->image->material);
    f.StepSeconds(1.1);
    EXPECT_FALSE(passives.items[0]->image->material);

    // An effect may keep the icon lit, or show another picture on it.
    f.ui->SetPassiveItemHighlight(*charm, true);
    EXPECT_TRUE(passives.items[0]->image->material);
    f.ui->SetPassiveItemHighlight(*charm, false);
    f.ui->SetPassiveItemSprite(*charm, f.content.assets().Get<engine::Sprite>("test/Blue.png"));
    EXPECT_EQ(passives.items[0]->image->sprite->id, "test/Blue.png");
    // A null sprite does not blank the icon but brings back the item's own picture.
    f.ui->SetPassiveItemSprite(*charm, nullptr);
    EXPECT_EQ(passives.items[0]->image->sprite->id, "test/Charm.png");

    f.items->RemoveItem(charm, f.Args());
    EXPECT_EQ(effect.OnEffectActivated.Count(), 0u) << "the lost item's icon stops listening";
}

// The base constructor has built the HUD by the time this one runs, so ui can be used by Popup.
// The template has two pictures, enough to test a pop-up with one item and one with two.
class PopupFixture : public HudFixture {
public:
    PopupFixture() {
        content.AddTemplate("test/Popup", R"({"name": "Popup", "components": [
            {"type": "GameUI_ItemShower_Element", "itemImages": ["A", "B"], "itemTextUIObject": "Text"}],
          "children": [{"name": "A", "components": [{"type": "Image"}]}, {"name": "B", "components": [{"type": "Image"}]},
            {"name": "Text", "components": [{"type": "ItemTextUIObject", "itemName": "Text/Name"}],
             "children": [{"name": "Name", "components": [{"type": "Text"}]}]}]})");
        shower = world->CreateObject("Shower")->AddComponent<game::GameUI_ItemShower>();
        Step();
    }
    // Relies on ShowItemPopup creating the pop-up at once and adding it at the back of the queue,
    // where it is read before a frame can take it out. The id picks the item whose text is shown
    // when desc is set.
    game::GameUI_ItemShower_Element* Popup(const std::vector<game::Item*>& shown, bool desc = false,
                                           int id = -1) {
        ui->ShowItemPopup(*content.FindTemplate("test/Popup"), shown, desc, id);
        return shower->instantiationQueue.back().Get();
    }
    game::GameUI_ItemShower* shower = nullptr;
};

TEST(ItemEffectsHud, PopupsComeOneAtATimeWhileALevelIsPlayed) {
    PopupFixture f;
    game::Item* charm = f.GrantShown("Charm");
    game::Item* bomb = f.GrantShown("Bomb");
    // Three requests in a row: one to be shown, one to be destroyed while waiting, and one that
    // must still get its turn.
    game::GameUI_ItemShower_Element* first = f.Popup({charm});
    game::GameUI_ItemShower_Element* dropped = f.Popup({bomb});
    game::GameUI_ItemShower_Element* last = f.Popup({charm, bomb}, true, 1);
    EXPECT_FALSE(first->gameObject().activeSelf()) << "queued pop-ups wait hidden";
    EXPECT_EQ(f.Shows("Shower/Popup/A"), "-");

    // Eight frames pass without a level, which shows that the queue waits for the level and not
    // for time.
    f.StepSeconds(0.5);
    EXPECT_FALSE(first->gameObject().activeSelf()) << "no level yet";
    f.hub->levelStarted.Invoke();
    f.Step();
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_FALSE(last->gameObject().activeSelf());
    EXPECT_EQ(first->itemImages[0]->sprite->id, "test/Charm.png");
    EXPECT_FALSE(first->itemImages[1]->gameObject().activeSelf()) << "one item: the second picture hidden";
    EXPECT_FALSE(first->itemTextUIObject->gameObject().activeSelf()) << "no description asked for";

    f.world->Destroy(&dropped->gameObject());  // a queued pop-up destroyed meanwhile is skipped
    f.world->Destroy(&first->gameObject());    // the pop-up leaves on its own
    // The first pop-up has left and the second is gone from the queue, so the third must come up
    // although its direct predecessor was never shown.
    f.Step(2);
    EXPECT_EQ(f.shower->currentInstance.Get(), last);
    EXPECT_TRUE(last->gameObject().activeSelf());
    EXPECT_EQ(last->itemImages[1]->sprite->id, "test/Bomb.png");
    EXPECT_TRUE(last->itemTextUIObject->gameObject().activeSelf()) << "the text of item 1";

    f.world->Destroy(&last->gameObject());
    // The level ends with no pop-up on show, so the level's state alone holds back the next one.
    f.hub->onLevelOver.Invoke();
    game::GameUI_ItemShower_Element* between = f.Popup({bomb});
    f.Step(3);
    EXPECT_FALSE(between->gameObject().activeSelf()) << "between levels it waits";

    engine::LogCapture log;
    // Made outside the world and without pictures: setting it up must log a warning and return.
    // The capture above has to exist before the call to catch it.
    game::GameUI_ItemShower_Element bare;
    bare.SetUpItems({bomb}, false, -1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ItemImages array is not set or empty"));
}

TEST(ItemEffectsHud, ItemTextBlocksAndTheCopiedSlot) {
    HudFixture f;
    engine::GameObject* block = f.world->CreateObject("Block");
    auto* text = block->AddComponent<game::ItemDescriptionTextController>();
    // Pairs each object name with the address of a field, so that the loop can create the text and
    // store it in the right place.
    for (auto [name, field] : {std::pair{"Name", &text->itemNameText},
                               {"Unlock", &text->UnlockText},
                               {"Lock", &text->LockText},
                               {"Description", &text->DescriptionText}})
        *field = f.world->CreateObject(name, block)->AddComponent<engine::Text>();
    text->SetName("Trial");
    text->SetDescription("Win without a shop.");
    // With false the third argument goes to the lock text and the unlock text is hidden. The later
    // call without texts just swaps which of the two is visible.
    text->SetUnlock(false, "Unlocked", "Locked");
    EXPECT_EQ(text->itemNameText->text(), "Trial");
    EXPECT_EQ(text->DescriptionText->text(), "Win without a shop.");
    EXPECT_FALSE(text->UnlockText->gameObject().activeSelf());
    EXPECT_TRUE(text->LockText->gameObject().activeSelf());
    EXPECT_EQ(text->LockText->text(), "Locked");
    text->SetUnlock(true);
    EXPECT_TRUE(text->UnlockText->gameObject().activeSelf());
    EXPECT_FALSE(text->LockText->gameObject().activeSelf());
    text->RemoveUnlocks();
    // Joined with "or", so the check passes only if both are hidden.
    EXPECT_FALSE(text->UnlockText->gameObject().activeSelf() || text->LockText->gameObject().activeSelf());

    engine::GameObject* panel = f.world->CreateObject("Panel");
    auto* item = panel->AddComponent<game::ItemTextUIObject>();
    item->itemActive = f.world->CreateObject("Active", panel)->AddComponent<engine::Text>();
    item->itemRarity = f.world->CreateObject("Rarity", panel)->AddComponent<engine::Text>();
    game::Item* bomb = f.GrantShown("Bomb");
    bomb->rarity = game::Item::ItemRarity::rare;
    // The old text lets the check tell a field that SetUp has written from one it never touched,
    // as the expected result is empty.
    item->itemActive->SetText("stale");
    item->SetUp(*bomb);
    EXPECT_EQ(item->itemActive->text(), "") << "set (no language table here)";
    EXPECT_EQ(item->itemRarity->color, item->rareColor);

    engine::GameObject* copy = f.world->CreateObject("Copy");
    copy->AddComponent<engine::Image>();
    auto* mimic = copy->AddComponent<game::PlayerActiveItemUI_Mimic>();
    // Indexes start at 0: the pickaxe has 0, the bomb granted above 1, and the drill granted next
    // 2.
    mimic->itemIndex = 2;
    f.Step();
    f.GrantShown("Drill");
    EXPECT_EQ(f.Shows("Copy"), "test/Drill.png") << "the active item at index 2";
    mimic->itemIndex = 3;
    // Another bomb brings no item to index 3, and the copy then switches off its whole object, not
    // just the picture.
    f.GrantShown("Bomb");
    EXPECT_FALSE(copy->activeSelf()) << "no active item at index 3";
}

}  // namespace
}  // namespace presentation_tests
