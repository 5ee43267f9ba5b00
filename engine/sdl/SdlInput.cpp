// Translating SDL events into the engine's input events.
#include "engine/sdl/SdlInput.h"

#include <SDL.h>

namespace engine {

// SDL's codes for letters, digits and F1 to F12 each run without gaps, so the offset from the
// first carries over: SDLK_c is 2 past SDLK_a and becomes Key::A + 2. This holds only while Key
// lists these groups in the same unbroken order.
Key SdlInput::KeyFromSdl(int k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    // The remaining codes share no order with Key and are matched one by one.
    switch (k) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_KP_ENTER:
            return Key::KeypadEnter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_INSERT:
            return Key::Insert;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_LEFT:
            return Key::LeftArrow;
        case SDLK_RIGHT:
            return Key::RightArrow;
        case SDLK_UP:
            return Key::UpArrow;
        case SDLK_DOWN:
            return Key::DownArrow;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        case SDLK_MINUS:
            return Key::Minus;
        case SDLK_EQUALS:
            return Key::Equals;
        case SDLK_COMMA:
            return Key::Comma;
        case SDLK_PERIOD:
            return Key::Period;
        case SDLK_SLASH:
            return Key::Slash;
        case SDLK_PRINTSCREEN:
            return Key::Print;
        default:
            return Key::None;
    }
}

// Face buttons are named by position: SDL's A is the bottom one, hence South.
Key SdlInput::KeyFromSdlButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return Key::GamepadSouth;
        case SDL_CONTROLLER_BUTTON_B:
            return Key::GamepadEast;
        case SDL_CONTROLLER_BUTTON_X:
            return Key::GamepadWest;
        case SDL_CONTROLLER_BUTTON_Y:
            return Key::GamepadNorth;
        case SDL_CONTROLLER_BUTTON_BACK:
            return Key::GamepadSelect;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::GamepadStart;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Key::GamepadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Key::GamepadRightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return Key::GamepadLeftStickPress;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return Key::GamepadRightStickPress;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::GamepadDpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::GamepadDpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::GamepadDpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::GamepadDpadRight;
        default:
            return Key::None;
    }
}

// Queues a key event directly. Axis needs this because one stick movement can produce two events,
// while Handle queues at most one itself.
void SdlInput::Push(InputEvent::Type type, Key key) {
    InputEvent e;
    e.type = type;
    e.key = key;
    queued_.push_back(e);
}

// The gap between the two limits stops a stick resting near the threshold from flickering. From
// rest, 17000 presses, 12000 changes nothing, and 8000 releases.
void SdlInput::Axis(int axis, int value) {
    constexpr int kPress = 16384, kRelease = 8192;  // of 32767
    // An event goes out only when the held flag changes, so the stream of motion events gives one
    // KeyDown and one KeyUp per press. past and within cannot both be true, because kRelease is
    // below kPress; when neither is, the state stays.
    auto button = [&](size_t slot, Key key, bool past, bool within) {
        if (past && !axisHeld_[slot]) Push(InputEvent::Type::KeyDown, key);
        if (within && axisHeld_[slot]) Push(InputEvent::Type::KeyUp, key);
        if (past) axisHeld_[slot] = true;
        if (within) axisHeld_[slot] = false;
    };
    switch (axis) {
        // Each stick axis feeds two opposite slots, and both are checked on every event. A jump
        // from -20000 to 20000 releases up and presses down in the same call.
        case SDL_CONTROLLER_AXIS_LEFTY:  // down is positive
            button(0, Key::GamepadStickUp, value < -kPress, value > -kRelease);
            button(1, Key::GamepadStickDown, value > kPress, value < kRelease);
            break;
        case SDL_CONTROLLER_AXIS_LEFTX:
            button(2, Key::GamepadStickLeft, value < -kPress, value > -kRelease);
            button(3, Key::GamepadStickRight, value > kPress, value < kRelease);
            break;
        // Triggers run from 0 upward, so one slot each is enough.
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            button(4, Key::GamepadLeftTrigger, value > kPress, value < kRelease);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            button(5, Key::GamepadRightTrigger, value > kPress, value < kRelease);
            break;
        default:
            break;
    }
}

// Scales window points to output pixels, then flips y. With an 800x600 window and a 1600x1200
// output, (100, 50) becomes (200, 1100).
Vec2 SdlInput::FromWindow(float x, float y) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // If the output size is unavailable, the window size stands in and the scale becomes 1.
    if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) ow = ww, oh = wh;
    // A window size of zero would divide by zero, so the scale falls back to 1.
    const float sx = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1;
    const float sy = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1;
    return {x * sx, static_cast<float>(oh) - y * sy};
}

// SDL gives touches as fractions from the top-left, so no window size is needed: y 0.25 on an
// output 1200 high becomes 900.
Vec2 SdlInput::FromNormalized(float x, float y) const {
    int ow = 1, oh = 1;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return {x * static_cast<float>(ow), (1 - y) * static_cast<float>(oh)};
}

// Cases that break reach the push at the end; cases that return either drop the event or have
// dealt with it themselves. Events wait in queued_ until Poll takes them.
void SdlInput::Handle(const SDL_Event& e) {
    using T = InputEvent::Type;
    InputEvent out;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes SDL repeat the key-down; passing only the first keeps one KeyDown
            // per press.
            if (e.key.repeat) return;
            out.type = e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
            out.key = KeyFromSdl(e.key.keysym.sym);
            if (out.key == Key::None) return;
            break;
        case SDL_MOUSEMOTION:
            // Without this check a touch would arrive twice, as a finger and as a mouse.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            out.type = T::MouseMove;
            out.position = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            out.type = e.type == SDL_MOUSEBUTTONDOWN ? T::MouseDown : T::MouseUp;
            out.position = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            // SDL's order is left, middle, right, but here right is 1 and middle is 2, so the
            // number cannot just be shifted. Other buttons are dropped.
            if (e.button.button == SDL_BUTTON_LEFT)
                out.button = 0;
            else if (e.button.button == SDL_BUTTON_RIGHT)
                out.button = 1;
            else if (e.button.button == SDL_BUTTON_MIDDLE)
                out.button = 2;
            else
                return;
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            // With flipped scrolling SDL reports both axes reversed; the factor turns them back,
            // so the wheel direction means the same under either setting.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out.type = T::Wheel;
            out.wheel = {e.wheel.preciseX * flip, e.wheel.preciseY * flip};
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            out.type = e.type == SDL_FINGERDOWN ? T::TouchDown
                       : e.type == SDL_FINGERUP ? T::TouchUp
                                                : T::TouchMove;
            out.position = FromNormalized(e.tfinger.x, e.tfinger.y);
            // The id stays the same from down to up, which lets simultaneous touches be told
            // apart.
            out.finger = static_cast<std::int64_t>(e.tfinger.fingerId);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // SDL sends button and axis events only for opened controllers. In this event `which`
            // is a device index, whereas in the removal event below it is an instance id, hence
            // the different lookup.
            SDL_GameControllerOpen(e.cdevice.which);  // closed by SDL when it goes or when SDL quits
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which))
                SDL_GameControllerClose(pad);
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Gamepad buttons become ordinary key events, so they share one path with the
            // keyboard.
            out.type = e.type == SDL_CONTROLLERBUTTONDOWN ? T::KeyDown : T::KeyUp;
            out.key = KeyFromSdlButton(e.cbutton.button);
            if (out.key == Key::None) return;
            break;
        case SDL_CONTROLLERAXISMOTION:
            // Axis queues its own events; falling through to the push would add an empty one.
            Axis(e.caxis.axis, e.caxis.value);
            return;
        case SDL_WINDOWEVENT:
            // Losing focus is the one window event passed on; it carries nothing but its type.
            if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
            out.type = T::FocusLost;
            break;
        default:
            return;
    }
    queued_.push_back(out);
}

// Appends in arrival order and keeps what `out` already holds. Clearing the queue hands each event
// over once.
void SdlInput::Poll(std::vector<InputEvent>& out) {
    out.insert(out.end(), queued_.begin(), queued_.end());
    queued_.clear();
}

}  // namespace engine
