// The level's gesture recogniser, run each frame: a tap selects a cell and a second tap on it uses the
// selected item there (one tap in quick-use mode); a hold of more than `holdTimeThreshold` moves the cursor;
// a drag beyond `moveThreshold` pixels pans the map camera; two fingers pinch-zoom it. On a desktop the left
// mouse button is a finger (the engine's mouse-as-touch), so a click is a tap and a drag pans; the wheel
// zooms. Taps that the board does not take (a window holds input) go to the input reader as activations.
// The named action "AlternativeAction" (the right mouse button, a key, a gamepad button: input/Actions) goes
// to the reader as the alternative action; a mouse press first selects the cell under the pointer, as a tap
// would, so that a right click flags or turns at the cell clicked.
#pragma once

#include <array>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

class GameLevelInputManager;
class InputManager_SO;
class MainCameraController;
class MarkdownModeController;

class MainTouchController : public engine::Component {
public:
    // The first controller wins; a controller destroyed with its scene counts as absent.
    static inline engine::Ref<MainTouchController> instance;

    engine::Ref<MainCameraController> CameraController;    // the scene's when not set
    engine::AssetRef<game::InputManager_SO> InputManager;  // the level listener's when not set
    engine::Ref<GameLevelInputManager> levelInput;         // the scene's when not set
    engine::Ref<engine::Camera> mainCam;                   // the main camera when not set
    float tapTimeThreshold = 0.3f;
    float holdTimeThreshold = 0.32f;
    float moveThreshold = 10;  // screen pixels
    float zoomMult = 1.5f;
    float moveSpeed = 0.5f;

    std::array<engine::Vec2, 2> fingerDownPositions{}, fingerUpPositions{};
    std::array<double, 2> fingerDownTimes{};  // game time
    bool isHolding = false, fingerMoved = false;
    int lastFingerCount = 0;
    bool isMarkDownMode = false;
    engine::Ref<game::MarkdownModeController> MarkdownModeController;  // registered by it when it starts

    void Read(engine::FieldReader& r) override;

    void OnTap(engine::Vec2 screenPoint);
    void OnHold(engine::Vec2 screenPoint);
    void OnMove(engine::Vec2 screenPoint, engine::Vec2 delta);
    void OnZoom(float previousDistance, float currentDistance);
    // Whether anything of the UI lies under the first touch (or the mouse without touches).
    bool IsTouchOverGameObject() const;
    // Whether the level's listener holds input.
    bool IsGameLevelInput() const;
    // The single-tap mode is on and the selected active item may be used with one tap.
    bool IsQuickUse() const;
    // The named action that raises the alternative action.
    static constexpr const char* kAlternativeAction = "AlternativeAction";
    void OnAlternativeAction();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void HandleTouchInput();
    void HandleFingersLifted();
    void Activate();
    bool IsFirstTouchOverUi() const;
    // Whether the topmost HUD control under the first touch keeps the board's selected cell.
    bool IsOverCursorKeepingControl() const;
};

}  // namespace game
