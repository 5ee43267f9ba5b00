// Start-up, what a player waits on before the first frame: loading the content, and the whole way from an
// unloaded game to the first drawn frame of the boot scene on the off-screen renderer at the window's size
// (content, world, presentation, boot scene, one frame). The window and audio device are not in it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/World.h"
#include "engine/present/Presentation.h"
#include "engine/sdl/SdlOffscreenRenderer.h"

namespace {

void BM_ContentLoad(benchmark::State& state) {
    engine::Log::SetEchoEnabled(false);
    for (auto _ : state) {
        engine::Content content(UG_CONTENT_DIR);
        benchmark::DoNotOptimize(content.Load().empty());
    }
}
BENCHMARK(BM_ContentLoad)->Unit(benchmark::kMillisecond);

void BM_LaunchToFirstFrameOffscreen(benchmark::State& state) {
    engine::Log::SetEchoEnabled(false);
    const auto folder = std::filesystem::temp_directory_path() / "undergrid-bench-startup";
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        engine::Content content(UG_CONTENT_DIR);
        content.Load();
        engine::World world(content);
        world.SetService<engine::PreferenceStore>(std::make_shared<engine::PreferenceStore>(folder));
        engine::HeadlessPresentation present(world, std::make_shared<engine::SdlOffscreenRenderer>());
        world.LoadSceneNow(content.bootScene());
        world.Step(1.0f / 60.0f);
        state.PauseTiming();
        world.Shutdown();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LaunchToFirstFrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
