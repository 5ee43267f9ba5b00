// The SDL2 window driver and its frame loop.
#include "engine/sdl/SdlWindowDriver.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlScreen.h"

namespace engine {

// Owns the SDL window and renderer and drives a World from them. Open must succeed before Backends
// or Run, because the backends are built on the raw pointers it makes. Run then repeats a wait,
// PumpEvents and one world step; each event reaches the world first and the added handlers after
// it, among them the input handler that Backends adds.
SdlWindowDriver::SdlWindowDriver(WindowSettings settings) : settings_(std::move(settings)) {}

// The renderer belongs to the window and both belong to SDL, so they go in the reverse order of
// their making. Each is tested because Open may have stopped part of the way.
SdlWindowDriver::~SdlWindowDriver() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

bool SdlWindowDriver::Open() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("Cannot start SDL: ") + SDL_GetError());
        return false;
    }
    // Set before anything else can fail, so that the destructor shuts SDL down after a later false
    // return too.
    sdlStarted_ = true;
    // Gamepads are welcome but not needed: without the subsystem the game plays on keys, mouse and touch.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Info(std::string("No gamepad support: ") + SDL_GetError());
    // With high DPI allowed, the renderer may have more pixels than the window has units, so the
    // two sizes must not be mixed.
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings_.resizable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings_.width, settings_.height};
    // A first guess with no frame: there is no window yet to measure.
    if (settings_.fitToDisplay) place = FitToDisplay(0, {0, 0, 0, 0}, place);
    window_ = SDL_CreateWindow(settings_.title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (!window_) {
        Log::Error(std::string("Cannot open the game window: ") + SDL_GetError());
        return false;
    }
    // The frame that a window manager draws around the window is known once it is shown.
    int top = 0, left = 0, bottom = 0, right = 0;
    // The second fit takes the measured frame into account. When SDL cannot tell the borders, or
    // reports them all as zero, the first fit stands.
    if (settings_.fitToDisplay && SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 &&
        top + left + bottom + right > 0) {
        // The window may have opened on another display than 0, so its own is asked for; the
        // negative index of a failure becomes display 0.
        const SDL_Rect framed = FitToDisplay(std::max(0, SDL_GetWindowDisplayIndex(window_)),
                                             {left, top, left + right, top + bottom}, place);
        SDL_SetWindowSize(window_, framed.w, framed.h);
        SDL_SetWindowPosition(window_, framed.x, framed.y);
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The software renderer is asked for without vsync; the delay in Run then paces the frames
    // alone.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    return true;
}

SDL_Rect SdlWindowDriver::FitToDisplay(int display, SDL_Rect frame, SDL_Rect asked) const {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return asked;
    const Vec2Int size =
        LargestFit({settings_.width, settings_.height}, {usable.w - frame.w, usable.h - frame.h});
    // The result places the window's contents, so the frame's left and top sides are added before
    // centring. For a usable area of 1920x1040 at 0,0, a frame of {1, 31, 2, 32} and a fitted size
    // of 567x1008, x is 1 + (1920 - 2 - 567) / 2 = 676 and y is 31 + 0 = 31.
    return {usable.x + frame.x + (usable.w - frame.w - size.x) / 2,
            usable.y + frame.y + (usable.h - frame.h - size.y) / 2, size.x, size.y};
}

PresentationBackends SdlWindowDriver::Backends() {
    PresentationBackends b;
    b.screen = std::make_shared<SdlScreen>(window_, renderer_);
    b.renderer = std::make_shared<SdlRenderer>(renderer_);
    auto input = std::make_shared<SdlInput>(window_, renderer_);
    // The handler shares ownership of the input, which therefore lives as long as the handler list
    // even if the caller drops the backends. Each call of Backends adds one more handler.
    AddEventHandler([input](const SDL_Event& e) { input->Handle(e); });
    b.input = input;
    return b;
}

namespace {

// Window events after which the window's pixels must be drawn again, even if the frame is unchanged.
bool NeedsRedraw(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return true;
        default:
            return false;
    }
}

}  // namespace

void SdlWindowDriver::HandleEvent(World& world, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            world.Quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            world.applicationPause.Invoke(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            world.applicationPause.Invoke(false);
            world.RequestRedraw();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.applicationFocus.Invoke(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world.applicationFocus.Invoke(false);
            if (NeedsRedraw(e.window)) world.RequestRedraw();
            break;
        // SDL sends these after the render targets or the device were reset, so even an unchanged
        // frame has to be drawn again.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            world.RequestRedraw();
            break;
        default:
            break;
    }
    // Handlers see every event, also those dealt with above.
    for (auto& h : handlers_) h(e);
}

void SdlWindowDriver::PumpEvents(World& world) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(world, e);
}

void SdlWindowDriver::Run(World& world, long maxFrames) {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const auto secondsSince = [&](Uint64 since) {
        return static_cast<double>(SDL_GetPerformanceCounter() - since) / static_cast<double>(frequency);
    };
    Uint64 last = SDL_GetPerformanceCounter();
    for (long frame = 0; maxFrames < 0 || frame < maxFrames; ++frame) {
        if (frame > 0) {
            // Sleep off what is left of the frame (vsync, when present, does the rest; the game may set the
            // rate). When nothing moves, go on waiting for an event until the world's next timed change; never
            // longer than the longest frame the clock counts in full, so that game time keeps up with real time.
            const int fps = world.time().targetFrameRate > 0 ? world.time().targetFrameRate : settings_.targetFps;
            // At 60 frames a second this is about 16.67 ms; with 10 ms used, the delay below is
            // cut to 6 whole milliseconds, so rounding never lengthens it.
            const double frameSeconds = 1.0 / fps;
            const double used = secondsSince(last);
            if (used < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - used) * 1000.0));
            const double idle = std::min<double>(world.SecondsUntilNextFrame(), world.time().maximumDeltaTime);
            // Counted from the start of the last frame, so the delay above is already taken off:
            // an idle time of 0.1 s with 0.017 s gone leaves 0.083 s.
            const double left = idle - secondsSince(last);
            // The null pointer leaves the event in the queue for PumpEvents. Rounding up turns 0.4
            // ms into 1 ms; rounded down it would be a wait of zero, and the loop would step
            // before the timed change is due.
            if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left * 1000.0)));
        }
        PumpEvents(world);
        // Tested before the step, so that a closed window gets no further frame, and again after
        // it, so that a game that quits does not first sit through the wait.
        if (world.quitRequested()) break;

        const Uint64 now = SDL_GetPerformanceCounter();
        // The delta runs from frame start to frame start and so includes the time spent waiting.
        const double delta = static_cast<double>(now - last) / static_cast<double>(frequency);
        last = now;
        world.Step(static_cast<float>(delta));
        if (world.quitRequested()) break;
    }
}

}  // namespace engine
