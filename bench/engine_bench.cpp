// Engine costs a player waits on: one frame of a scene with many components, and a preference-store write.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Content.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/World.h"

namespace {

class Ticker : public engine::Component {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

void BM_FrameWithComponents(benchmark::State& state) {
    engine::Content content(".");
    engine::World world(content);
    for (int i = 0; i < state.range(0); ++i) world.CreateObject("o")->AddComponent<Ticker>();
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithComponents)->Arg(100)->Arg(1000)->Arg(5000);

void BM_PreferenceStoreWrite(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "undergrid-bench-prefs";
    engine::PreferenceStore store(folder);
    store.SetString("ProfileData", std::string(static_cast<size_t>(state.range(0)), 'A'));
    for (auto _ : state) benchmark::DoNotOptimize(store.Save());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferenceStoreWrite)->Arg(1 << 10)->Arg(64 << 10)->Unit(benchmark::kMicrosecond);

}  // namespace
