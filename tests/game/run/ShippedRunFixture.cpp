// The shipped game over a test campaign.
#include "tests/game/run/ShippedRunFixture.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/GameTilemapController.h"
#include "game/input/GameLevelInputManager.h"
#include "game/input/InputListener.h"
#include "game/map/LevelMap.h"
#include "game/map/Room.h"
#include "game/presentation/menu/ContinueGameButton.h"
#include "game/presentation/menu/StartCampaignButton.h"
#include "game/presentation/ui/SceneLoader.h"
#include "game/presentation/wallet/DailyLoginWindow.h"
#include "game/presentation/wallet/ReviveWindowController.h"
#include "game/presentation/windows/ScreenTransitionController.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/items/Item.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"

namespace run_tests {

namespace {
// Drives a headless copy of the shipped game from outside, much as a player's taps would. The
// constructor loads the content and puts the test campaign on top of it; Launch() then starts the
// process and steps frames from the boot scene to the level. The other helpers reach the running
// game through Hub(), Progression() and Player::instance, so they need a finished Launch(). Time
// moves only when the driver steps, and RunUntil() is the loop that every longer wait goes
// through.
const char* kCampaign =
    R"({"type": "CompainLevelsData_SO", "id": "test/Run", "CampaignName": "Test_Run", "levels": [
    {"levelAction": "campaigns/LoadLevel", "level": "levels/Cellar"}, {"levelAction": "campaigns/Shop"},
    {"levelAction": "campaigns/Treasure"}, {"levelAction": "campaigns/LoadLevel", "level": "levels/Tunnels"}]})";
}  // namespace

ShippedRunFixture::ShippedRunFixture(engine::Content::Developer developer)
    : ShippedRunFixture(nullptr, "test/Run", developer) {}

ShippedRunFixture::ShippedRunFixture(const char* extraAssets, std::string campaign, engine::Content::Developer developer)
    : HeadlessProcess(developer), campaignId(std::move(campaign)) {
    content.Load();
    engine::ContentProblems problems;
    // The campaign and the extra assets report into the same list, so the check below prints the
    // problems of both. The campaign id itself is not looked up until Launch().
    content.assets().LoadText(kCampaign, "test.json", &content, problems);
    if (extraAssets) content.assets().LoadText(extraAssets, "test_extra.json", &content, problems);
    // An EXPECT, because gtest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(problems.empty()) << problems.ToString();
}

void ShippedRunFixture::Launch(const std::function<void()>& beforeLevel, const std::string& scene) {
    // The clock, the services client and the ad service are read here, so a test must set them
    // before it launches.
    StartProcess(launchTime, gameServices, ads);
    world->LoadSceneNow("Boot");
    if (!scene.empty()) {
        // The loaders are renamed before the first frame, because that frame already asks for the
        // scene they name.
        for (game::SceneLoader* loader : world->FindObjectsOfType<game::SceneLoader>(true)) loader->sceneName = scene;
        driver->Step();  // the boot scene starts and asks for that scene in place of the intro
    } else {
        // The menu's daily login would pay into the wallet at each new day's first launch; the runs' tests
        // count what runs pay, and the daily login has tests of its own.
        game::DailyLoginWindow::triedOpenWindow = true;
        driver->Step();  // the boot scene starts and asks for the intro
        driver->Step();  // the intro loads
        // The key is held for a single frame and released before the one that loads the menu.
        present->scripted->KeyDown(engine::Key::Space);
        driver->Step();  // a key skips the intro, which asks for the menu
        present->scripted->KeyUp(engine::Key::Space);
        driver->Step();  // the menu loads
        // As a player would: continue the saved run when the menu offers it, else a new run of the test campaign.
        // A challenge always starts a new run, on the fixture's campaign.
        auto* saved = world->FindObjectOfType<game::ContinueGameButton>();
        // With a challenge set, the saved run is passed over even when its button could be
        // pressed.
        if (challenge.empty() && saved && saved->Button && saved->Button->interactable) {
            saved->OnClick();
        } else {
            auto* start = world->FindObjectOfType<game::StartCampaignButton>(true);
            // The campaign goes into the button before the click that starts the run with it.
            start->Campaign.Set(content.assets().Get<game::CompainLevelsData_SO>(campaignId));
            start->OnClick();
            if (game::ChallengeRunController* registry = start->ChallengeRunController.Get(); !challenge.empty())
                registry->OnChallengeRunStart(registry->GetChallengeByName(challenge));
        }
    }
    // Also called when a scene was named, after the frame that asked for it; in both cases the
    // requested scene loads in the step below.
    if (beforeLevel) beforeLevel();
    driver->Step();  // the level scene loads and its run starts
}

game::ShopUIController& ShippedRunFixture::ShopWindow() const {
    return *world->FindObjectOfType<game::ShopUIController>(true);
}

game::TresureRoomUIController& ShippedRunFixture::TreasureWindow() const {
    return *world->FindObjectOfType<game::TresureRoomUIController>(true);
}

std::vector<game::Item*> ShippedRunFixture::TreasureOffers() const {
    std::vector<game::Item*> offers;
    // Null tiles are left out here, while TakeTreasure() counts tiles: with tile 1 null, offer 1
    // of this list is tile 2.
    for (const auto& tile : TreasureWindow().itemSelectUIs)
        if (tile) offers.push_back(tile->item.Get());
    return offers;
}

void ShippedRunFixture::TakeTreasure(size_t index) {
    // at() throws on an index past the last tile.
    game::ItemSelectUI* tile = TreasureWindow().itemSelectUIs.at(index).Get();
    tile->Selected.Invoke(tile);
}

bool ShippedRunFixture::RunUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before the deadline, so one that already holds costs no frame, and
    // the frame that passes the deadline still counts. Called at time 10 with 2 seconds, a step to
    // 12.1 is followed by one more test before false.
    const double end = world->time().time + seconds;
    while (!done()) {
        if (world->time().time > end) return false;
        driver->Step();
    }
    return true;
}

bool ShippedRunFixture::FinishTransition() {
    auto* screen = Progression().ScreenTransitionController.Get();
    // True at once when no transition is running, so the step must have begun its own before this
    // is called.
    return RunUntil([screen] { return !screen->IsRunning(); });
}

void ShippedRunFixture::Dig(engine::Vec2Int cell) {
    // The activation carries no cell, so the position has to be set first.
    Hub().GameLevelInputManager->SetCurentTilePosition(cell);
    Hub().GameLevelInputManager->Listener->OnActivate.Invoke();
    driver->Step();
}

std::optional<engine::Vec2Int> ShippedRunFixture::Diggable(bool secret) const {
    const game::LevelMap& map = *Hub().LevelMap;
    const game::GameMapRoomUnlockController& unlock = *Hub().GameMapRoomUnlockController;
    // Columns from the left, each by rising y: the first match wins, so the same board gives the
    // same cell.
    for (int x = 0; x < map.LevelX; ++x)
        for (int y = 0; y < map.LevelY; ++y) {
            const engine::Vec2Int c{x, y};
            const game::Room* room = map.GetRoom(c);
            if (unlock.IsUnlocked(c) || !unlock.CanCheckToUnlock(c) ||
                Hub().GameTilemapController->IsMarked(c))
                continue;
            const bool isSecret = room && room->IsSecret();
            // A cell over an ordinary room matches neither request: it is not secret, and it is
            // not empty either.
            if (secret ? isSecret : !room) return c;
        }
    return std::nullopt;
}

void ShippedRunFixture::SelectItem(const std::string& name) {
    game::PlayerItemsController& inventory = *game::Player::instance->itemsController;
    // Without a match the selection stays as it was; with two items of that name the later one is
    // selected.
    for (size_t i = 0; i < inventory.ActiveItems.size(); ++i)
        if (inventory.ActiveItems[i] && inventory.ActiveItems[i]->Name == name)
            inventory.selectedActiveItem = static_cast<int>(i);
}

void ShippedRunFixture::WinLevel() {
    SelectItem("Pickaxe");
    // The cap ends the loop when no cell is left to dig, since such a pass runs no frame and
    // changes nothing.
    for (int taps = 0; taps < 100 && !Hub().IsVictoryPending() && !Hub().IsLevelOver(); ++taps)
        if (std::optional<engine::Vec2Int> cell = Diggable(true)) Dig(*cell);
    RunUntil([this] { return Hub().IsLevelOver(); });
}

void ShippedRunFixture::Miss() {
    SelectItem("Pickaxe");
    if (std::optional<engine::Vec2Int> cell = Diggable(false)) Dig(*cell);
}

void ShippedRunFixture::GiveItem(const std::string& templateId) {
    game::PlayerItemsController& inventory = *game::Player::instance->itemsController;
    const engine::Template* item = content.FindTemplate(templateId);
    // An unknown template id gives a null copy, and the inventory is left alone.
    if (auto* copy = item ? world->Instantiate<game::Item>(*item, &inventory.gameObject()) : nullptr)
        inventory.AddItem(copy, inventory.ExternalArgs());
}

bool ShippedRunFixture::UseItem(const std::string& name, bool secret) {
    SelectItem(name);
    const game::Item* selected = game::Player::instance->itemsController->SelectedItem();
    std::optional<engine::Vec2Int> cell = Diggable(secret);
    // SelectItem() keeps the old selection when the name is missing, so the name is compared
    // before anything is dug.
    if (!selected || selected->Name != name || !cell) return false;
    Dig(*cell);
    return true;
}

void ShippedRunFixture::LoseLevel() {
    SelectItem("Pickaxe");
    for (int taps = 0; taps < 20 && !Hub().IsLevelOver(); ++taps) {
        // Asked before each dig, because the previous dig's frame may have opened the revive
        // window.
        if (GiveUpRevive()) {
            RunUntil([this] { return Hub().IsLevelOver(); }, 2);
            return;
        }
        if (std::optional<engine::Vec2Int> cell = Diggable(false)) Dig(*cell);
    }
}

bool ShippedRunFixture::GiveUpRevive() {
    auto* window = world->FindObjectOfType<game::ReviveWindowController>();
    if (!window || !window->DeclineReviveButton) return false;
    window->DeclineReviveButton->OnPointerClick({});
    return true;
}

}  // namespace run_tests
