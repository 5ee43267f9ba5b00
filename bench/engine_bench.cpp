// Engine costs a player waits on: one frame of a scene with many components, a preference-store write, and
// gathering a tile layer's quads for a frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Content.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/World.h"
#include "engine/graphics/Sprite.h"
#include "engine/render/Grid.h"
#include "engine/render/Tilemap.h"

namespace {

// Measures three engine costs, each over a range of sizes: stepping a world full of components,
// saving a preference store, and collecting a tile layer's quads. Each benchmark builds its
// objects before the timed loop, so only the repeated operation is measured. This component does
// next to nothing per update, which leaves the engine's own cost per component to dominate the
// frame figure.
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
    // Counts component updates, not frames: 10 iterations with 1000 components are 10000 items, so
    // the rates for different sizes can be compared.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithComponents)->Arg(100)->Arg(1000)->Arg(5000);

void BM_PreferenceStoreWrite(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "undergrid-bench-prefs";
    engine::PreferenceStore store(folder);
    // The value is 1024 or 65536 characters long, set once outside the timed loop.
    store.SetString("ProfileData", std::string(static_cast<size_t>(state.range(0)), 'A'));
    for (auto _ : state) benchmark::DoNotOptimize(store.Save());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferenceStoreWrite)->Arg(1 << 10)->Arg(64 << 10)->Unit(benchmark::kMicrosecond);

// A square board of N x N tiles, drawn once per iteration.
void BM_TilemapCollectQuads(benchmark::State& state) {
    engine::Content content(".");
    engine::World world(content);
    engine::GameObject* board = world.CreateObject("Board");
    board->AddComponent<engine::Grid>();
    auto* tilemap = board->AddComponent<engine::Tilemap>();
    engine::Sprite sprite;
    sprite.rect = {0, 0, 32, 32};
    engine::Tile tile;
    tile.sprite = &sprite;
    const int n = static_cast<int>(state.range(0));
    // Fills every cell with the same tile, so an argument of 64 gives 4096 tiles.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) tilemap->SetTile({x, y}, &tile);
    std::vector<engine::WorldQuad> quads;
    for (auto _ : state) {
        // Clearing keeps the vector's capacity, so later iterations do not pay for growing it
        // again.
        quads.clear();
        tilemap->CollectQuads(quads);
        benchmark::DoNotOptimize(quads.data());
    }
    state.SetItemsProcessed(state.iterations() * n * n);
}
BENCHMARK(BM_TilemapCollectQuads)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
