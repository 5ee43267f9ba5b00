// Installing the presentation layer into a world: the screen, input, key actions, UI events, animation,
// rendering and audio, each a world service over the backend given, in their frame order:
//   BeginFrame: input -> actions -> UI events      Render: UI layout -> animation -> drawing
//   EndFrame:   animation taken off -> audio clock
// The executable passes the SDL and OpenAL backends; HeadlessPresentation gives tests the headless ones.
#pragma once

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine {

struct PresentationBackends {
    std::shared_ptr<Screen> screen;
    std::shared_ptr<RenderBackend> renderer;
    std::shared_ptr<InputBackend> input;
    std::shared_ptr<AudioBackend> audio;
};

// What was installed; every piece is owned by the world's services.
struct Presentation {
    Screen* screen = nullptr;
    Input* input = nullptr;
    InputActions* actions = nullptr;
    EventSystem* events = nullptr;
    AnimationSystem* animation = nullptr;
    RenderSystem* render = nullptr;
    Audio* audio = nullptr;
};

// Installs everything into the world. The key actions come from the asset "input/Actions" when the content
// has one. The audio output is set to the game's 48000 Hz.
Presentation InstallPresentation(World& world, PresentationBackends backends);

// A world's presentation on headless backends, for tests: a resizable screen, a recording renderer (or any
// renderer given), scripted input and recording audio.
struct HeadlessPresentation : Presentation {
    explicit HeadlessPresentation(World& world, std::shared_ptr<RenderBackend> renderer = nullptr,
                                  Vec2Int screenSize = kDefaultScreenSize);

    std::shared_ptr<HeadlessScreen> headlessScreen;
    std::shared_ptr<ScriptedInput> scripted;
    std::shared_ptr<RecordingAudio> recordedAudio;
    std::shared_ptr<RenderBackend> renderer;
    // The recording renderer, when that is the renderer in use.
    RecordingRenderer* recording() const { return dynamic_cast<RecordingRenderer*>(renderer.get()); }
};

}  // namespace engine
