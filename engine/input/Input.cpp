// Turning a frame's raw input events into touch phases, button and key states.
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

Input::Finger* Input::FindFinger(std::int64_t device) {
    for (Finger& f : fingers_)
        if (f.device == device && f.touch.phase != TouchPhase::Ended && f.touch.phase != TouchPhase::Canceled)
            return &f;
    return nullptr;
}

void Input::FingerDown(std::int64_t device, Vec2 p) {
    if (FindFinger(device)) FingerUp(device, p, true);
    int id = 0;  // the lowest id no finger holds
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const Finger& f) { return f.touch.fingerId == id; }))
        ++id;
    Finger f;
    f.device = device;
    f.touch = {id, p, {}, TouchPhase::Began, device == kMouseFinger};
    f.frameStart = p;
    fingers_.push_back(f);
}

void Input::FingerMove(std::int64_t device, Vec2 p) {
    Finger* f = FindFinger(device);
    if (!f) return;
    f->touch.position = p;
    f->touch.deltaPosition = p - f->frameStart;
    if (f->touch.phase != TouchPhase::Began) f->touch.phase = TouchPhase::Moved;
}

void Input::FingerUp(std::int64_t device, Vec2 p, bool cancelled) {
    Finger* f = FindFinger(device);
    if (!f) return;
    f->touch.position = p;
    f->touch.deltaPosition = p - f->frameStart;
    if (f->touch.phase == TouchPhase::Began) {
        f->endNextFrame = true;
        f->device = cancelled ? -2 : -3;  // no longer reachable by its device id
        return;
    }
    f->touch.phase = cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
}

// Ends every hold as if released: buttons and keys report their release, touches are cancelled. Without it a
// release lost while another window has the focus leaves a button held, and its next press goes unheard.
void Input::ReleaseAll() {
    mouseUp_ |= mouseHeld_;
    mouseHeld_.reset();
    keysUp_ |= keysHeld_;
    keysHeld_.reset();
    for (Finger& f : fingers_)
        if (FindFinger(f.device) == &f) FingerUp(f.device, f.touch.position, true);
}

void Input::Apply(const InputEvent& e) {
    using T = InputEvent::Type;
    const auto button = static_cast<size_t>(std::clamp(e.button, 0, 2));
    switch (e.type) {
        case T::KeyDown:
            if (e.key == Key::None || keysHeld_[Index(e.key)]) break;  // a held key's repeats are no presses
            lastDevice_ = IsGamepadKey(e.key) ? InputDevice::Gamepad : InputDevice::KeyboardMouse;
            keysHeld_[Index(e.key)] = true;
            keysDown_[Index(e.key)] = true;
            break;
        case T::KeyUp:
            if (!keysHeld_[Index(e.key)]) break;
            keysHeld_[Index(e.key)] = false;
            keysUp_[Index(e.key)] = true;
            break;
        case T::MouseMove:
            mouse_ = e.position;
            lastDevice_ = InputDevice::KeyboardMouse;
            if (mouseAsTouch && mouseHeld_[0]) FingerMove(kMouseFinger, e.position);
            break;
        case T::MouseDown:
            mouse_ = e.position;
            lastDevice_ = InputDevice::KeyboardMouse;
            if (mouseHeld_[button]) break;
            mouseHeld_[button] = true;
            mouseDown_[button] = true;
            if (mouseAsTouch && button == 0) FingerDown(kMouseFinger, e.position);
            break;
        case T::MouseUp:
            mouse_ = e.position;
            if (!mouseHeld_[button]) break;
            mouseHeld_[button] = false;
            mouseUp_[button] = true;
            if (mouseAsTouch && button == 0) FingerUp(kMouseFinger, e.position, false);
            break;
        case T::Wheel:
            wheel_ += e.wheel;
            break;
        case T::TouchDown:
            FingerDown(e.finger, e.position);
            lastDevice_ = InputDevice::Touch;
            break;
        case T::TouchMove:
            FingerMove(e.finger, e.position);
            break;
        case T::TouchUp:
            FingerUp(e.finger, e.position, false);
            break;
        case T::TouchCancel:
            FingerUp(e.finger, e.position, true);
            break;
        case T::FocusLost:
            ReleaseAll();
            break;
    }
}

void Input::BeginFrame(World& world) {
    // Last frame's ended touches go; the others start this frame stationary.
    std::erase_if(fingers_, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& f : fingers_) {
        f.frameStart = f.touch.position;
        f.touch.deltaPosition = {};
        if (f.endNextFrame)
            f.touch.phase = f.device == -2 ? TouchPhase::Canceled : TouchPhase::Ended;
        else
            f.touch.phase = TouchPhase::Stationary;
        f.endNextFrame = false;
    }
    keysDown_.reset();
    keysUp_.reset();
    mouseDown_.reset();
    mouseUp_.reset();
    wheel_ = {};

    events_.clear();
    backend_->Poll(events_);
    for (const InputEvent& e : events_) Apply(e);

    touches_.clear();
    for (const Finger& f : fingers_) touches_.push_back(f.touch);
    // A held key, button or finger is read every frame (a hold to restart, a drag): frames keep coming. So they
    // do for a moment after any input, so that what answers it in a fixed step or a frame later is shown.
    if (!events_.empty()) lastEventTime_ = world.time().unscaledTime;
    const bool recent = lastEventTime_ >= 0 && world.time().unscaledTime - lastEventTime_ < kAfterInputSeconds;
    if (keysHeld_.any() || mouseHeld_.any() || !fingers_.empty() || recent) world.RequestFrame();
}

}  // namespace engine
