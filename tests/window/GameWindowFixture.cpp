// The shipped game in a real window.
#include "tests/window/GameWindowFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "app/GameApp.h"
#include "engine/core/DeviceLanguage.h"
#include "engine/core/GameObject.h"
#include "engine/core/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/GameTilemapController.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/input/GameLevelInputManager.h"
#include "game/input/InputListener.h"
#include "game/map/GridMap.h"
#include "game/map/LevelMap.h"
#include "game/map/Room.h"
#include "game/presentation/windows/ScreenTransitionController.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/presentation/menu/StartCampaignButton.h"
#include "game/presentation/menu/background/IntroFrames.h"
#include "game/presentation/wallet/DailyLoginWindow.h"

namespace window_tests {

// Drives the game in an SDL window, from loading content to saving screenshots. The constructor
// loads the content and adds the test's campaign; OpenMenu then builds the driver, world and
// presentation and stops at the menu, and Launch goes on to start the run. The other methods work
// on that shared world and driver, so OpenMenu must have succeeded first. Clicks, resizes and
// screenshot requests are queued and take effect as RunFrames pumps events and steps the world.
GameWindowFixture::GameWindowFixture(const std::string& campaignJson) : content(UG_CONTENT_DIR) {
    content.Load();
    engine::ContentProblems problems;
    content.assets().LoadText(campaignJson, "test.json", &content, problems);
}

GameWindowFixture::~GameWindowFixture() {
    // The world is still null when the menu was never opened or the window failed to open.
    if (world) world->Shutdown();
    world.reset();  // before the window's renderer goes
    driver.reset();
}

bool GameWindowFixture::Launch(const std::string& deviceLanguage) {
    if (!OpenMenu(deviceLanguage)) return false;
    auto* start = world->FindObjectOfType<game::StartCampaignButton>(true);
    // This id must match the one in the constructor's JSON, and the campaign must be set before
    // the click that starts it.
    start->Campaign.Set(content.assets().Get<game::CompainLevelsData_SO>("test/Run"));
    start->OnClick();  // as the menu's campaign button does: the level scene loads and starts the run
    RunFrames(2);
    // Progression() dereferences this instance, so it must not be used after a false result.
    return game::GameProgressionController::Instance != nullptr;
}

bool GameWindowFixture::OpenMenu(const std::string& deviceLanguage) {
    // The menu's daily login window would open over the menu on the profile's first day and take the clicks;
    // the window tests play runs and boards, and the daily login has tests of its own.
    game::DailyLoginWindow::triedOpenWindow = true;
    driver = std::make_unique<engine::SdlWindowDriver>(app::GameWindowSettings());
    if (!driver->Open()) return false;
    world = app::MakeWorld(content, folder.path() / "prefs");  // the profile and the boards in the test's folder
    // Registered before the boot scene loads, so that objects starting there already find this
    // language.
    world->SetService<engine::DeviceLanguage>(std::make_shared<engine::FixedDeviceLanguage>(deviceLanguage));
    present = app::InstallWindowPresentation(*world, *driver);
    if (!world->LoadSceneNow("Boot")) return false;
    RunFrames(2);  // the boot scene starts and the intro loads
    if (auto* intro = world->FindObjectOfType<game::IntroFrames>()) intro->Skip();
    // Allows about 60 frames for the menu's button to appear.
    return RunUntil([&] { return world->FindObjectOfType<game::StartCampaignButton>(true) != nullptr; }, 1);
}

void GameWindowFixture::Resize(int width, int height) {
    SDL_SetWindowSize(driver->window(), width, height);
    RunFrames(3);
}

void GameWindowFixture::CheckPortraitAndLandscape(const std::string& name, const std::string& language,
                                                  const std::function<void()>& check, int settleFrames) {
    // Read before the first resize, because the window is put back to this size at the end.
    const engine::Vec2Int portrait = engine::ScreenSize(*world);
    for (const bool landscape : {false, true}) {
        Resize(landscape ? 1280 : portrait.x, landscape ? 720 : portrait.y);
        RunFrames(settleFrames);
        const std::string shot = name + (landscape ? "-landscape-" : "-portrait-") + language;
        // Failures inside the check carry the shot's name, such as timed-level-landscape-ru.
        SCOPED_TRACE(shot);
        // Runs before the shot, which steps one more frame.
        check();
        Shot(shot);
    }
    Resize(portrait.x, portrait.y);
}

void GameWindowFixture::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Pumped before the step, so events queued by a click or resize reach the world in this
        // same frame.
        driver->PumpEvents(*world);
        world->Step(1.0f / 60);  // game time runs at the frame rate, however long a frame takes to draw
    }
}

bool GameWindowFixture::RunUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before each frame, so one that already holds runs none. The default
    // of 20 seconds allows about 1200 frames.
    for (double waited = 0; !done(); waited += 1.0 / 60) {
        if (waited > seconds) return false;
        RunFrames(1);
    }
    return true;
}

bool GameWindowFixture::FinishStep() {
    auto* screen = Progression().ScreenTransitionController.Get();
    // The renderer's listener holds input while the board is drawn.
    game::LevelMapRenderer* renderer = Hub().LevelMapRenderer.Get();
    // A missing renderer or listener counts as a drawn board, so such a step finishes once the
    // transition ends.
    return RunUntil([&] {
        return !screen->IsRunning() &&
               (!renderer || !renderer->InputListener || !renderer->InputListener->enabled());
    });
}

bool GameWindowFixture::WinLevel() {
    // Kept from before the digging; the level counts as won once the count rises above it.
    const int step = Progression().actionCount;
    // The cap of 100 ends the loop even when the digs do not bring victory.
    for (int digs = 0; digs < 100 && !Hub().IsVictoryPending() && !Hub().IsLevelOver(); ++digs) {
        const game::LevelMap& map = *Hub().LevelMap;
        const game::GameMapRoomUnlockController& unlock = *Hub().GameMapRoomUnlockController;
        // Searched afresh for each dig, since a dig can change which rooms are unlocked or may be
        // checked. Both loops stop at the first match.
        std::optional<engine::Vec2Int> secret;
        for (int x = 0; x < map.LevelX && !secret; ++x)
            for (int y = 0; y < map.LevelY && !secret; ++y) {
                const game::Room* room = map.GetRoom({x, y});
                if (room && room->IsSecret() && !unlock.IsUnlocked({x, y}) &&
                    unlock.CanCheckToUnlock({x, y}) && !Hub().GameTilemapController->IsMarked({x, y}))
                    secret = engine::Vec2Int{x, y};
            }
        // With nothing left to dig, the wait below decides the result.
        if (!secret) break;
        // The activation carries no position, so the tile has to be set before it.
        Hub().GameLevelInputManager->SetCurentTilePosition(*secret);
        Hub().GameLevelInputManager->Listener->OnActivate.Invoke();
        RunFrames(1);
    }
    return RunUntil([&] { return Progression().actionCount > step; });
}

// Converts the point from renderer pixels with y upwards to window coordinates with y downwards,
// which SDL mouse events use. With a 1440 x 2560 output in a 720 x 1280 window, (400, 560) becomes
// x = 200 and y = (2560 - 560) / 2 = 1000.
void GameWindowFixture::Click(engine::Vec2 point, int button) {
    int outW = 1, outH = 1, winW = 1, winH = 1;
    SDL_GetRendererOutputSize(driver->renderer(), &outW, &outH);
    SDL_GetWindowSize(driver->window(), &winW, &winH);
    const int x = static_cast<int>(point.x * static_cast<float>(winW) / static_cast<float>(outW));
    const int y = static_cast<int>((static_cast<float>(outH) - point.y) * static_cast<float>(winH) /
                                   static_cast<float>(outH));
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(driver->window());
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
    // The pointer's move gets a frame of its own, so it is handled before the press.
    RunFrames(1);
    // SDL_Event is a union, so the motion fields are cleared before the button fields are filled.
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = SDL_GetWindowID(driver->window());
    e.button.button = button == 1 ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
    RunFrames(1);
    // The release reuses the press event, which keeps its button, window and point the same.
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    RunFrames(1);
}

engine::GameObject* GameWindowFixture::Find(const std::string& path) const {
    return world->Find(path);
}

engine::RectTransform* GameWindowFixture::Rect(const std::string& path) const {
    engine::GameObject* o = Find(path);
    return o ? o->GetComponent<engine::RectTransform>() : nullptr;
}

engine::Vec2 GameWindowFixture::CentreOf(const std::string& path) const {
    // The object must exist and have a RectTransform; Rect returns null otherwise, and it is not
    // checked here.
    const engine::Rect r = Rect(path)->ScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

engine::Vec2 GameWindowFixture::CellPoint(engine::Vec2Int cell) const {
    const engine::Vec3 p = engine::Camera::Main(*world)->WorldToScreenPoint(Hub().grid->GetCellCenter(cell));
    return {p.x, p.y};
}

std::filesystem::path GameWindowFixture::Shot(const std::string& name) {
    const char* dir = std::getenv("UG_SHOTS_DIR");
    // A variable that is set but empty counts as unset.
    const std::filesystem::path folderPath = dir && *dir ? std::filesystem::path(dir) : UG_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(folderPath);
    const std::filesystem::path file = folderPath / (name + ".png");
    // An older shot is removed first, so it cannot be mistaken for this one if saving fails.
    std::filesystem::remove(file);
    present.render->RequestScreenshot(file);
    // The request is served by a frame, so one runs before the path is returned.
    RunFrames(1);
    return file;
}

}  // namespace window_tests
