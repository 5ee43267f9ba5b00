// The treasure window, played with clicks: the first click on a tile describes its item, the second takes it;
// after a take the skip button is off and the other tiles vanish and no longer react.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/presentation/shop/TresureRoomUIController.h"
#include "tests/game/presentation/WindowFixture.h"

namespace presentation_tests {
namespace {

// Drives the real window through simulated clicks and checks its texts, its tiles and the two
// events it raises. The constructor subscribes to both events, so a take ends up as a saved name
// in a list and a skip as a count. A test opens the window with new items, clicks tiles by index
// and reads the info block by path. Taking an item does not fade the other tiles by itself: the
// tests call StartFadeAnimation, and must do so while the tiles still exist.
class TreasureWindow : public testing::Test {
protected:
    TreasureWindow() {
        window = f.Find("Canvas/Window")->GetComponent<game::TresureRoomUIController>();
        taken.clear();
        window->ItemSelected.Add([this](game::ItemSelectUI* tile) { taken.push_back(tile->ItemSavedName); });
        window->SkipRequested.Add([this] { ++skips; });
    }
    // Opens the window with fresh copies of the items.
    void Open(const std::vector<game::Item*>& items) {
        // The step after this call gives the new tiles a frame before a test reads or clicks them.
        window->CreateWindow(items);
        f.driver.Step();
    }
    // A click where the tile is now (the row lays its tiles out each frame).
    void ClickTile(size_t i) {
        f.driver.Step();
        f.Click(WindowFixture::Centre(window->itemSelectUIs[i]->gameObject()));
    }
    std::string Text(const char* path) const {
        return f.Find(std::string("Canvas/Window/Panel/Info/") + path)->GetComponent<engine::Text>()->text();
    }

    WindowFixture f{"windows/TreasureWindow"};
    game::TresureRoomUIController* window = nullptr;
    std::vector<std::string> taken;
    int skips = 0;
};

TEST_F(TreasureWindow, StartsClosedAndOpensWithATilePerItem) {
    EXPECT_FALSE(f.Find("Canvas/Window")->activeSelf());
    Open({f.NewItem("Bomb"), f.NewItem("Spade"), f.NewItem("Dowser")});
    EXPECT_TRUE(f.Find("Canvas/Window")->activeSelf());
    ASSERT_EQ(window->itemSelectUIs.size(), 3u);
    EXPECT_EQ(window->itemSelectUIs[1]->itemName->text(), "Spade");
    EXPECT_EQ(Text("Name"), "") << "the text block starts empty";
}

TEST_F(TreasureWindow, TheFirstClickDescribesTheSecondTakesThenTheOthersFadeAndSkippingIsOff) {
    game::Item* passive = f.NewItem("Dowser");
    // Set on this copy before the window opens; it decides the "Passive item" text below. The copy
    // comes from the template "Dowser", while the window shows the display name "Dowsing Rod".
    passive->isUseItem = false;
    Open({f.NewItem("Bomb"), passive, f.NewItem("Spade")});

    ClickTile(1);
    EXPECT_EQ(Text("Name"), "Dowsing Rod");
    EXPECT_EQ(Text("Kind"), "Passive item");
    EXPECT_FALSE(Text("Description").empty());
    EXPECT_TRUE(taken.empty());
    ClickTile(0);  // another tile: described instead
    EXPECT_EQ(Text("Name"), "Bomb");
    EXPECT_EQ(Text("Kind"), "Active item");
    ClickTile(0);
    EXPECT_EQ(taken, (std::vector<std::string>{"Bomb"}));
    EXPECT_FALSE(f.Find("Canvas/Window/Panel/Skip")->GetComponent<engine::Button>()->interactable);

    window->StartFadeAnimation(window->itemSelectUIs[0].Get());  // as the treasure room does after a take
    f.driver.Step();
    for (size_t i = 0; i < 3; ++i) {
        const engine::CanvasGroup& group = *window->itemSelectUIs[i]->CanvasGroup;
        EXPECT_FALSE(group.interactable);
        EXPECT_FALSE(group.blocksRaycasts);
        // One step is enough for the others to reach 0. The taken tile stays visible at 1, yet it
        // stops taking clicks like the rest.
        EXPECT_EQ(group.alpha, i == 0 ? 1.0f : 0.0f) << i;
    }
    ClickTile(2);
    ClickTile(2);
    EXPECT_EQ(taken.size(), 1u) << "the other tiles no longer react";

    window->CloseWIndow();
    f.driver.Step();
    EXPECT_TRUE(window->itemSelectUIs.empty());
    EXPECT_FALSE(f.Find("Canvas/Window")->activeSelf());
}

TEST_F(TreasureWindow, WithoutFadeTheOtherTilesStayButNoLongerReact) {
    // With speed 0 the alpha stays at 1, so the two clicks below show that the tiles are blocked
    // by more than being invisible.
    window->fadeOutSpeed = 0;
    Open({f.NewItem("Bomb"), f.NewItem("Spade")});
    window->StartFadeAnimation(window->itemSelectUIs[1].Get());
    f.driver.Step();
    EXPECT_EQ(window->itemSelectUIs[0]->CanvasGroup->alpha, 1.0f);
    ClickTile(0);
    ClickTile(0);
    EXPECT_TRUE(taken.empty());
}

TEST_F(TreasureWindow, AnActiveItemNamesTheHeldItemItWouldReplaceWhileTheSlotsAreFull) {
    game::PlayerItemsController& inventory = f.Inventory();
    Open({f.NewItem("Spade")});
    ClickTile(0);
    EXPECT_EQ(Text("Override"), "") << "a free slot: nothing is dropped";

    for (const char* name : {"Bomb", "Drill"}) inventory.AddItem(f.NewItem(name), inventory.ExternalArgs());
    // The text below depends on full slots, so the test stops here if the two added items do not
    // reach the limit.
    ASSERT_EQ(inventory.CurentActiveItems(), inventory.maxACtiveItemsCount);
    window->CloseWIndow();
    Open({f.NewItem("Spade")});
    ClickTile(0);
    // Bomb was added before Drill and therefore holds the first slot.
    EXPECT_EQ(Text("Override"), "Will remove Bomb") << "slot 1 gives way";
}

TEST_F(TreasureWindow, TheSkipButtonAsksToSkip) {
    Open({f.NewItem("Bomb")});
    f.Click(WindowFixture::Centre(*f.Find("Canvas/Window/Panel/Skip")));
    // One click is enough here, unlike on a tile.
    EXPECT_EQ(skips, 1);
}

}  // namespace
}  // namespace presentation_tests
