// The board's drawing, which the player waits on in one frame when a board is drawn all at once (a boss-rush
// board switch, a continued level): a shipped level in the shipped level scene, drawn all at once and then
// drawn as a frame through the headless presentation.
#include <benchmark/benchmark.h>

#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/present/Presentation.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/generation/driver/SeededGeneration.h"
#include "game/generation/settings/LevelGeneratorParams.h"
#include "game/map/LevelMap.h"

namespace {

void BM_DrawLevelAllAtOnce(benchmark::State& state, const char* level, engine::Vec2Int size) {
    engine::Log::SetEchoEnabled(false);
    engine::Content content(UG_CONTENT_DIR);
    content.Load();
    engine::World world(content);
    engine::HeadlessPresentation present(world);
    engine::HeadlessDriver driver(world);
    world.LoadSceneNow("Level");
    driver.Step();
    game::MainGameLevelMapController& hub = *game::MainGameLevelMapController::Instance;
    game::SeededGeneration generation(world, content);
    std::shared_ptr<game::LevelMap> map =
        generation.Generate(*content.assets().Get<game::LevelGeneratorParams>(level), 7, size).map;
    hub.SetUpLevel(map, true);
    for (auto _ : state) {
        hub.LevelMapRenderer->RenderAll(map, true, false);
        driver.Step();  // the frame that shows it (and destroys the previous views)
    }
    state.counters["rooms"] = static_cast<double>(map->rooms.size());
    world.Shutdown();
}

BENCHMARK_CAPTURE(BM_DrawLevelAllAtOnce, Halls, "generation/Level_Halls", engine::Vec2Int{13, 13})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawLevelAllAtOnce, Depths, "generation/Level_Depths", engine::Vec2Int{20, 20})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
