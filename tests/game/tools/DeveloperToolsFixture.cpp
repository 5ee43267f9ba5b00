// The shipped game as a developer build plays it.
#include "tests/game/tools/DeveloperToolsFixture.h"

#include "engine/ui/Text.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/map/LevelMap.h"
#include "game/map/Room.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerGoldController.h"
#include "game/run/player/PlayerHPController.h"
#include "game/tools/cheats/CheatsSaveLoadDataHolder.h"
#include "game/tools/commands/DebugCommandsController.h"

namespace tools_tests {

// Drives the running game one frame at a time and reads its state through the game's global
// instances. A key is down for one step and up for the next, so the same key can be pressed again
// straight after. The cheat switches are changed in place through the reference Cheats() returns,
// then written out and picked up by a restart. Gold, hearts and room counts need a launched game
// with a player and a level, while the two command list readers also answer when there is no host.
void PressKey(run_tests::ShippedRunFixture& game, engine::Key key) {
    game.present->scripted->KeyDown(key);
    game.driver->Step();
    game.present->scripted->KeyUp(key);
    game.driver->Step();
}

std::string DeveloperToolsFixture::CommandList() const {
    auto* host = game::DebugCommandsController::Instance;
    engine::GameObject* window = host ? host->textWindow.Get() : nullptr;
    auto* text = window ? window->GetComponentInChildren<engine::Text>(true) : nullptr;
    return text ? text->text() : "";
}

bool DeveloperToolsFixture::CommandListShown() const {
    auto* host = game::DebugCommandsController::Instance;
    return host && host->textWindow && host->textWindow->activeInHierarchy();
}

game::CheatsData& DeveloperToolsFixture::Cheats() const {
    game::CheatsSaveLoadDataHolder* holder = nullptr;
    game::SaveLoadController::Instance->TryGetSaveLoadComponent(holder);
    return holder->GetSaveData();
}

void DeveloperToolsFixture::RelaunchWithCheats(bool infHP, bool infGold, bool showRooms) {
    // Each Cheats() call looks the record up again; all three switches are set, so none keeps an
    // earlier value.
    Cheats().infHP = infHP;
    Cheats().infGold = infGold;
    Cheats().showRooms = showRooms;
    // The write comes before Quit, so the relaunched game can read the new switches from disk.
    game::SaveLoadController::Instance->WriteAllDataToDisk();
    Quit();
    Launch();
}

int DeveloperToolsFixture::CoveredSecretRoomsDrawn() const {
    int drawn = 0;
    for (const auto& room : Hub().LevelMap->rooms) {
        game::Room_GM* view = nullptr;
        // A secret room that is already unlocked does not count, even when its view is drawn.
        if (room->IsSecret() && !Hub().GameMapRoomUnlockController->IsUnlocked(room->position) &&
            Hub().LevelMapRenderer->TryGetRoom_GM(room->position, view))
            ++drawn;
    }
    return drawn;
}

int DeveloperToolsFixture::Gold() const { return game::Player::instance->goldController->gold; }

int DeveloperToolsFixture::Hearts() const { return game::Player::instance->playerHPController->GetWorkingHp(); }

}  // namespace tools_tests
