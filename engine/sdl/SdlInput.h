// SdlInput: the input backend on the SDL window's events: keys (repeats dropped), mouse, wheel, touches and
// the buttons, cross, left stick and triggers of every connected gamepad (opened as it connects),
// turned into the engine's screen pixels (from the bottom-left, y up; the drawable's pixels, not the window's
// points, on high-density displays). Mouse events that SDL makes up from touches are dropped: the touches
// come through as they are.
#pragma once

#include <array>
#include <vector>

#include "engine/input/InputBackend.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlInput : public InputBackend {
public:
    SdlInput(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

    // Called by the window driver for every event.
    void Handle(const SDL_Event& e);
    void Poll(std::vector<InputEvent>& out) override;

    // The engine key for an SDL key code; Key::None for keys the engine does not name.
    static Key KeyFromSdl(int keycode);
    // The engine key for an SDL game-controller button; Key::None for buttons the engine does not name.
    static Key KeyFromSdlButton(int button);

private:
    Vec2 FromWindow(float x, float y) const;  // window points -> engine pixels
    Vec2 FromNormalized(float x, float y) const;
    void Push(InputEvent::Type type, Key key);
    // A stick or trigger axis as buttons: pressed past half way, released below a quarter.
    void Axis(int axis, int value);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::vector<InputEvent> queued_;
    std::array<bool, 6> axisHeld_{};  // stick up, down, left, right, left trigger, right trigger
};

}  // namespace engine
