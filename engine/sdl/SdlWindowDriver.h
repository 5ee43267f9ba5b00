// The SDL2 window driver: opens the game window, runs the world at a target of 60 frames a second while
// anything moves, waits for input while nothing does (see World::SecondsUntilNextFrame), and ends when the
// window is closed or the game asks to quit. Linked into the game executable only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/present/Presentation.h"

union SDL_Event;
struct SDL_Rect;
struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class World;

struct WindowSettings {
    std::string title = "Undergrid";
    int width = 540;
    int height = 960;  // phone-shaped by default
    // Opens at the largest size of the shape width x height that fits the usable area of the display (the
    // desktop less its panels, and the window's frame), centred on it, in place of width x height.
    bool fitToDisplay = false;
    bool resizable = true;
    int targetFps = 60;
};

class SdlWindowDriver {
public:
    explicit SdlWindowDriver(WindowSettings settings = {});
    ~SdlWindowDriver();
    SdlWindowDriver(const SdlWindowDriver&) = delete;
    SdlWindowDriver& operator=(const SdlWindowDriver&) = delete;

    // Opens the window; false (with the SDL error logged) when no window can be opened.
    bool Open();
    // Runs frames until the window closes or world.Quit() is called; maxFrames < 0 runs without limit.
    void Run(World& world, long maxFrames = -1);
    // Hands the window's pending events to the world and the backends (what each frame of Run begins with);
    // a caller that steps the world itself, with times of its own, calls it before each step.
    void PumpEvents(World& world);

    // The screen, renderer and input backends on this window (the audio backend is left to the caller). The
    // world that uses them must go before the driver does.
    PresentationBackends Backends();

    // Backends that need the raw events (input) or the window (rendering) hook in here.
    void AddEventHandler(std::function<void(const SDL_Event&)> handler) {
        handlers_.push_back(std::move(handler));
    }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    // Where the window goes on the display to fit its usable area, centred: `frame` holds the window frame's
    // left and top sides in x and y and its whole width and height in w and h. `asked` when the display's
    // area is unknown.
    SDL_Rect FitToDisplay(int display, SDL_Rect frame, SDL_Rect asked) const;
    // Hands an event to the world and the backends; window events that spoil the window's pixels ask for a
    // redraw.
    void HandleEvent(World& world, const SDL_Event& e);

    WindowSettings settings_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool sdlStarted_ = false;
    std::vector<std::function<void(const SDL_Event&)>> handlers_;
};

}  // namespace engine
