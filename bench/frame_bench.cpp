// A frame of the shipped game's first level, as a player sees it: a frame of a still level and one in which
// the selected cell's cursor pulses, headless (update and the recording renderer); and the pulsing one drawn
// by the off-screen software renderer at the phone's 1080 x 1920.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/World.h"
#include "engine/present/Presentation.h"
#include "engine/render/Camera.h"
#include "engine/sdl/SdlOffscreenRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/map/GridMap.h"
#include "game/map/LevelMap.h"
#include "game/presentation/menu/StartCampaignButton.h"
#include "game/presentation/menu/background/IntroFrames.h"
#include "game/presentation/wallet/DailyLoginWindow.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/progression/GameProgressionController.h"
#include "game/run/progression/ITransitionScreen.h"

namespace {

engine::Content& ShippedContent() {
    static engine::Content content(UG_CONTENT_DIR);
    if (content.assets().size() == 0) {
        engine::Log::SetEchoEnabled(false);
        content.Load();
    }
    return content;
}

// The game started over an empty profile as a player starts it: the boot scene, the intro skipped, and the
// main menu's Normal campaign button, whose new run opens the level scene; run until its first level shows.
class ShippedLevel {
public:
    explicit ShippedLevel(std::shared_ptr<engine::RenderBackend> renderer = nullptr,
                          engine::Vec2Int screen = engine::kDefaultScreenSize)
        : folder_(std::filesystem::temp_directory_path() / "undergrid-bench-frame"),
          world_(ShippedContent()) {
        std::filesystem::remove_all(folder_);
        world_.SetService<engine::PreferenceStore>(std::make_shared<engine::PreferenceStore>(folder_));
        present_ = std::make_unique<engine::HeadlessPresentation>(world_, std::move(renderer), screen);
        driver_ = std::make_unique<engine::HeadlessDriver>(world_);
        // The first day's login window would open over the menu; the level is what is measured.
        game::DailyLoginWindow::triedOpenWindow = true;
        world_.LoadSceneNow("Boot");
        ready_ = driver_->RunUntil([&] { return world_.FindObjectOfType<game::IntroFrames>() != nullptr; }, 60);
        if (ready_) world_.FindObjectOfType<game::IntroFrames>()->Skip();
        game::StartCampaignButton* normal = nullptr;
        ready_ = ready_ && driver_->RunUntil([&] {
            for (auto* button : world_.FindObjectsOfType<game::StartCampaignButton>(true))
                if (button->Campaign && button->Campaign->id == "campaigns/Normal_C") normal = button;
            return normal != nullptr;
        }, 60);
        if (ready_) normal->OnClick();
        ready_ = ready_ && driver_->RunUntil([] {
            auto* progression = game::GameProgressionController::Instance;
            return progression && game::MainGameLevelMapController::Instance &&
                   game::MainGameLevelMapController::Instance->LevelMap &&
                   !progression->ScreenTransitionController->IsRunning();
        }, 60 * 60);
        driver_->Frames(60);  // the level's own entrance settles
    }
    ~ShippedLevel() {
        world_.Shutdown();
        std::filesystem::remove_all(folder_);
    }

    bool ready() const { return ready_; }
    void Step() { driver_->Step(); }
    // Where the pointer hovers over the centre of a board cell, in screen pixels.
    engine::Vec2 CellOnScreen(engine::Vec2Int cell) const {
        const auto* grid = world_.FindObjectOfType<game::GridMap>();
        const engine::Vec3 at = engine::Camera::Main(world_)->WorldToScreenPoint(grid->GetCellCenter(cell));
        return {at.x, at.y};
    }
    engine::Vec2Int StartCell() const {
        const auto& map = *game::MainGameLevelMapController::Instance->LevelMap;
        return {map.StartRoomX, map.StartRoomY};
    }
    engine::ScriptedInput& input() { return *present_->scripted; }

private:
    std::filesystem::path folder_;
    engine::World world_;
    std::unique_ptr<engine::HeadlessPresentation> present_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
    bool ready_ = false;
};

void BM_LevelFrameStillHeadless(benchmark::State& state) {
    ShippedLevel level;
    if (!level.ready()) return state.SkipWithError("the level never showed");
    for (auto _ : state) level.Step();
}
BENCHMARK(BM_LevelFrameStillHeadless)->Unit(benchmark::kMicrosecond);

// A tap selects the cell beside the start: the cursor tile then pulses, so every frame shows a change.
void Selected(benchmark::State& state, ShippedLevel& level) {
    if (!level.ready()) return state.SkipWithError("the level never showed");
    const engine::Vec2 cell = level.CellOnScreen(level.StartCell() + engine::Vec2Int{1, 0});
    level.input().TouchDown(1, cell);
    level.Step();
    level.input().TouchUp(1, cell);
    level.Step();
    for (auto _ : state) level.Step();
}

void BM_LevelFrameChangingHeadless(benchmark::State& state) {
    ShippedLevel level;
    Selected(state, level);
}
BENCHMARK(BM_LevelFrameChangingHeadless)->Unit(benchmark::kMicrosecond);

void BM_LevelFrameChangingOffscreen1080x1920(benchmark::State& state) {
    ShippedLevel level(std::make_shared<engine::SdlOffscreenRenderer>(engine::Vec2Int{1080, 1920}),
                       {1080, 1920});
    Selected(state, level);
}
BENCHMARK(BM_LevelFrameChangingOffscreen1080x1920)->Unit(benchmark::kMicrosecond);

}  // namespace
