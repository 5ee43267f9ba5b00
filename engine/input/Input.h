// Input: the state of touches, mouse and keys during one frame, read by the game (a world service and system;
// it polls its backend at the start of every frame, before any game code runs).
// Touches have small finger ids (0 for the first finger down, the lowest free id for the next). On a desktop
// the left mouse button acts as a finger too (`mouseAsTouch`), so the game's touch code plays with a mouse.
#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputBackend.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// What the player last played with: menus show the hints of that device and select for a gamepad.
enum class InputDevice { KeyboardMouse, Gamepad, Touch };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
    bool fromMouse = false;  // made by the left mouse button (mouseAsTouch)
};

class Input : public EngineSystem {
public:
    explicit Input(std::shared_ptr<InputBackend> backend) : backend_(std::move(backend)) {}

    bool mouseAsTouch = true;

    void BeginFrame(World& world) override;
    InputBackend& backend() const { return *backend_; }

    // --- touches ---
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }

    // --- mouse ---
    Vec2 mousePosition() const { return mouse_; }
    bool GetMouseButton(int button) const { return Bit(mouseHeld_, button); }
    bool GetMouseButtonDown(int button) const { return Bit(mouseDown_, button); }
    bool GetMouseButtonUp(int button) const { return Bit(mouseUp_, button); }
    Vec2 mouseScrollDelta() const { return wheel_; }

    // --- keys ---
    bool GetKey(Key key) const { return keysHeld_[Index(key)]; }
    bool GetKeyDown(Key key) const { return keysDown_[Index(key)]; }
    bool GetKeyUp(Key key) const { return keysUp_[Index(key)]; }
    bool anyKeyDown() const { return keysDown_.any(); }

    // The device of the latest press, movement or touch (keyboard and mouse until anything else is used).
    InputDevice lastDevice() const { return lastDevice_; }

private:
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    static constexpr std::int64_t kMouseFinger = -1;  // the mouse's finger in the device id space
    struct Finger {
        std::int64_t device = 0;
        Touch touch;
        Vec2 frameStart;
        bool endNextFrame = false;  // lifted in the frame it began: reported as ended one frame later
    };

    static size_t Index(Key k) { return static_cast<size_t>(k); }
    static bool Bit(const std::bitset<3>& b, int i) { return i >= 0 && i < 3 && b[static_cast<size_t>(i)]; }
    void Apply(const InputEvent& e);
    Finger* FindFinger(std::int64_t device);
    void FingerDown(std::int64_t device, Vec2 p);
    void FingerMove(std::int64_t device, Vec2 p);
    void FingerUp(std::int64_t device, Vec2 p, bool cancelled);
    void ReleaseAll();

    std::shared_ptr<InputBackend> backend_;
    static constexpr double kAfterInputSeconds = 0.1;
    std::vector<InputEvent> events_;
    double lastEventTime_ = -1;  // unscaled time of the latest frame with input events
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    Vec2 mouse_;
    Vec2 wheel_;
    std::bitset<3> mouseHeld_, mouseDown_, mouseUp_;
    std::bitset<kKeys> keysHeld_, keysDown_, keysUp_;
    InputDevice lastDevice_ = InputDevice::KeyboardMouse;
};

}  // namespace engine
