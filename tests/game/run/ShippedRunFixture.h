// The shipped game, headless, over a profile on disk: the boot scene opens the intro, a key skips it, and the
// menu's continue button (when a run is saved) or a campaign button (set to a test campaign of shipped steps
// and levels) opens the level scene with its run. The treasure room shows its offers in the shipped window; the
// shop in a recording window (kept across scene loads); the player digs through the level input and takes
// treasure with the tile's second tap, as taps would. Quit() and
// Launch() end the process and start it again over the same stored profile.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdMediation.h"
#include "engine/core/Clock.h"
#include "engine/core/Content.h"
#include "engine/services/GameServicesClient.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/presentation/shop/ShopUIController.h"
#include "game/presentation/shop/TresureRoomUIController.h"
#include "game/run/progression/GameProgressionController.h"
#include "tests/game/HeadlessProcess.h"
#include "tests/game/run/RoomsFixture.h"

namespace run_tests {

class ShippedRunFixture : public game_tests::HeadlessProcess {
public:
    // Steps of "test/Run": Cellar, shop, treasure room, Tunnels, then the campaign's victory step. With
    // developer content the game is a developer build's (its tools and cheats in the scenes). A test may add
    // assets of its own (a JSON array) and name the campaign a new run plays.
    explicit ShippedRunFixture(engine::Content::Developer developer = engine::Content::Developer::Leave);
    ShippedRunFixture(const char* extraAssets, std::string campaign = "test/Run",
                      engine::Content::Developer developer = engine::Content::Developer::Leave);

    // Starts the game: the boot scene, the intro and the menu, then the level scene with the run (fresh, or
    // the saved one); `beforeLevel` runs once the menu has chosen the run and before the level scene loads
    // (the run's challenge can be chosen there). With a scene named, the boot scene opens that one in place
    // of the intro (the tutorial, practice).
    void Launch(const std::function<void()>& beforeLevel = {}, const std::string& scene = "");
    void Launch(const std::string& scene) { Launch({}, scene); }

    // Runs frames until the condition holds; false after `seconds` of game time.
    bool RunUntil(const std::function<bool()>& done, double seconds = 30);
    // Runs until the current step's transition has ended.
    bool FinishTransition();
    // Selects the active item of that name, when the player holds it.
    void SelectItem(const std::string& name);
    // Finds every secret room of the level by digging each with the pickaxe, then waits for the next step.
    void WinLevel();
    // Digs covered cells without a room until the last heart is gone, then gives up the revive offered.
    void LoseLevel();
    // Taps "give up" on the revive window, when there is one; false without one.
    bool GiveUpRevive();
    // Digs one covered cell without a room with the pickaxe (a miss: it costs a heart).
    void Miss();
    // Gives the player a fresh copy of an item template (by id).
    void GiveItem(const std::string& templateId);
    // Selects the active item of that name and uses it on a covered cell (a secret room's when `secret`);
    // false when there is no such item or cell.
    bool UseItem(const std::string& name, bool secret);
    // Uses the selected item on the cell, as a tap on the selected cell does, and runs one frame.
    void Dig(engine::Vec2Int cell);
    // A covered cell that the selected tool may dig, with a secret room under it or with nothing; none
    // when there is none.
    std::optional<engine::Vec2Int> Diggable(bool secret) const;

    game::MainGameLevelMapController& Hub() const { return *game::MainGameLevelMapController::Instance; }
    game::GameProgressionController& Progression() const {
        return *game::GameProgressionController::Instance;
    }
    game::ShopUIController& ShopWindow() const;
    bool ShopOpen() const { return ShopWindow().gameObject().activeSelf(); }
    // What the shop offers this visit (its window shows each).
    const std::vector<game::ShopPriceData>& ShopOffers() const {
        return Progression().ShopRoomController->items;
    }
    game::TresureRoomUIController& TreasureWindow() const;
    bool TreasureOpen() const { return TreasureWindow().gameObject().activeSelf(); }
    std::vector<game::Item*> TreasureOffers() const;
    // The second tap on an offer's tile.
    void TakeTreasure(size_t index);

    std::string campaignId;
    std::string challenge;  // a challenge's Name: Launch starts a new run of it, as the --challenge flag does
    // Each launch's clock starts here; the game-services client and the ad service each launch installs, when
    // set (without an ad service the ads stay off, as without a network).
    engine::DateTime launchTime = engine::FromCalendar(2026, 3, 14, 9, 30);
    std::shared_ptr<engine::GameServicesClient> gameServices;
    std::shared_ptr<engine::AdMediation> ads;
};

}  // namespace run_tests
