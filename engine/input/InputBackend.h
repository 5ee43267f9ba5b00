// InputBackend: where the raw input of a frame comes from: the SDL window's events, or ScriptedInput, which
// tests feed frame by frame. Positions are screen pixels from the bottom-left, y up.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        MouseMove,
        MouseDown,
        MouseUp,
        Wheel,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        FocusLost  // the window lost the focus: what is held now may never hear its release
    };
    Type type = Type::MouseMove;
    Key key = Key::None;
    int button = 0;           // 0 left, 1 right, 2 middle
    Vec2 position;            // mouse and touch events
    Vec2 wheel;               // scroll steps, y up
    std::int64_t finger = 0;  // the device's own finger id
};

class InputBackend {
public:
    virtual ~InputBackend() = default;
    // Appends the events since the last call, oldest first.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
};

// Input scripted by a test: queue what happens before the next frame, then step the world.
class ScriptedInput : public InputBackend {
public:
    void Poll(std::vector<InputEvent>& out) override {
        out.insert(out.end(), queued_.begin(), queued_.end());
        queued_.clear();
    }
    void Queue(const InputEvent& e) { queued_.push_back(e); }

    void KeyDown(Key k) { Queue(Make(InputEvent::Type::KeyDown, k)); }
    void KeyUp(Key k) { Queue(Make(InputEvent::Type::KeyUp, k)); }
    void MouseMove(Vec2 p) { Queue(Make(InputEvent::Type::MouseMove, Key::None, 0, p)); }
    void MouseDown(Vec2 p, int button = 0) { Queue(Make(InputEvent::Type::MouseDown, Key::None, button, p)); }
    void MouseUp(Vec2 p, int button = 0) { Queue(Make(InputEvent::Type::MouseUp, Key::None, button, p)); }
    void Wheel(Vec2 steps) { Queue(Make(InputEvent::Type::Wheel, Key::None, 0, {}, steps)); }
    void TouchDown(std::int64_t finger, Vec2 p) {
        Queue(Make(InputEvent::Type::TouchDown, Key::None, 0, p, {}, finger));
    }
    void TouchMove(std::int64_t finger, Vec2 p) {
        Queue(Make(InputEvent::Type::TouchMove, Key::None, 0, p, {}, finger));
    }
    void TouchUp(std::int64_t finger, Vec2 p) {
        Queue(Make(InputEvent::Type::TouchUp, Key::None, 0, p, {}, finger));
    }
    void FocusLost() { Queue(Make(InputEvent::Type::FocusLost, Key::None)); }

private:
    static InputEvent Make(InputEvent::Type type, Key key, int button = 0, Vec2 position = {},
                           Vec2 wheel = {}, std::int64_t finger = 0) {
        InputEvent e;
        e.type = type;
        e.key = key;
        e.button = button;
        e.position = position;
        e.wheel = wheel;
        e.finger = finger;
        return e;
    }
    std::vector<InputEvent> queued_;
};

}  // namespace engine
