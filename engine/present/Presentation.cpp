// Wiring the presentation services into a world.
#include "engine/present/Presentation.h"

#include "engine/core/Content.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

namespace {
// Builds the presentation services over the given backends and registers them with the world,
// returning raw pointers to what the world now owns. Install takes the raw pointer before the
// shared one is moved away, and adds the service as a system only if its type derives from
// EngineSystem. Services are created in dependency order, since later ones receive pointers to
// earlier ones.
template <class T>
T* Install(World& world, std::shared_ptr<T> service, bool system = true) {
    T* raw = service.get();
    world.SetService<T>(std::move(service));
    if constexpr (std::is_base_of_v<EngineSystem, T>)
        if (system) world.AddSystem(raw);
    return raw;
}
}  // namespace

Presentation InstallPresentation(World& world, PresentationBackends b) {
    Presentation p;
    p.screen = Install<Screen>(world, b.screen);
    p.input = Install(world, std::make_shared<Input>(b.input));
    p.actions = Install(world, std::make_shared<InputActions>(*p.input));
    // A missing asset arrives as null, which SetMap takes as no actions.
    p.actions->SetMap(world.content().assets().Get<InputActionMap>("input/Actions"));
    p.events = Install(world, std::make_shared<EventSystem>(p.input, p.actions));
    p.animation = Install(world, std::make_shared<AnimationSystem>());
    p.render = Install(world, std::make_shared<RenderSystem>(b.renderer));
    // The UI renderer is a service of its own and is also handed to the render system as an
    // overlay.
    p.render->AddOverlay(Install(world, std::make_shared<UiRenderer>()));
    p.audio = Install(world, std::make_shared<Audio>(b.audio));
    p.audio->SetSampleRate(Audio::kGameSampleRate);
    return p;
}

HeadlessPresentation::HeadlessPresentation(World& world, std::shared_ptr<RenderBackend> r, Vec2Int screenSize)
    : headlessScreen(std::make_shared<HeadlessScreen>(screenSize)),
      scripted(std::make_shared<ScriptedInput>()),
      recordedAudio(std::make_shared<RecordingAudio>()),
      renderer(r ? std::move(r) : std::make_shared<RecordingRenderer>()) {
    // The base part was default-constructed before the backends existed, so its pointers are
    // filled in here. The members keep sharing the backends, letting a test queue input or inspect
    // recordings later.
    static_cast<Presentation&>(*this) =
        InstallPresentation(world, {headlessScreen, renderer, scripted, recordedAudio});
}

}  // namespace engine
