// What the darkness variant's cover costs a frame: the image of the darkness worked out again when a light
// moves (the view light follows the camera while the player pans), and the frames where nothing changed,
// which only hand the renderer the quad it has. The camera shows a 13 x 13 board with its frame, as the
// level scene does on a phone-shaped screen.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/present/Presentation.h"
#include "engine/render/Camera.h"
#include "game/presentation/darkness/DarknessCover.h"

namespace {

// `lights` lights over the board: the view light, then rooms along a spiral.
std::vector<engine::Vec4> Lights(int lights, float viewX) {
    std::vector<engine::Vec4> list{{viewX, 6.5f, 0, 1}};
    for (int i = 1; i < lights; ++i)
        list.emplace_back(static_cast<float>(i * 7 % 13) + 0.5f, static_cast<float>(i * 5 % 13) + 0.5f, 0, 0.6f);
    list.emplace_back();
    return list;
}

void BM_DarknessCover(benchmark::State& state, bool panning) {
    engine::Log::SetEchoEnabled(false);
    engine::Content content(UG_CONTENT_DIR);
    engine::World world(content);
    engine::HeadlessPresentation present(world, nullptr, {720, 1280});
    engine::GameObject* cameraObject = world.CreateObject("Camera");
    cameraObject->transform().SetPosition({6.5f, 6.5f, -10});
    cameraObject->AddComponent<engine::Camera>()->orthographicSize = 11;
    auto* cover = world.CreateObject("Cover", cameraObject)->AddComponent<game::DarknessCover>();
    const int lights = static_cast<int>(state.range(0));
    cover->SetVectorArray(game::DarknessCover::kLightsName, std::vector<engine::Vec4>(30));
    std::vector<engine::WorldQuad> quads;
    int frame = 0;
    for (auto _ : state) {
        const float viewX = panning ? 6.5f + 0.01f * static_cast<float>(frame++ % 200) : 6.5f;
        cover->SetVectorArray(game::DarknessCover::kLightsName, Lights(lights, viewX));
        quads.clear();
        cover->CollectQuads(quads);
        benchmark::DoNotOptimize(quads.data());
    }
    state.counters["rebuilds"] = static_cast<double>(cover->Rebuilds());
}

BENCHMARK_CAPTURE(BM_DarknessCover, Panning, true)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DarknessCover, Still, false)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
