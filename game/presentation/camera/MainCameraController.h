// The level's entry point for camera input: drags pan the map (only while the camera's listener holds
// input), pinches and the mouse wheel zoom it within its limits. At every level set-up, and whenever the
// screen changes size or turns, it centres the view on the HUD's free area (`boardArea`; none: the whole
// screen) and zooms so that the whole board, with a margin, fits it. It is the end-of-run screen's
// IBoardCamera.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/run/endofrun/IBoardCamera.h"

namespace game {

class CameraController;
class GameLevelInputManager;
class InputListener;
class InputReader;

class MainCameraController : public engine::Component, public IBoardCamera {
public:
    engine::Ref<InputListener> Listener;  // the level listener when not set
    engine::Ref<InputReader> Reader;      // the scene's reader when not set
    bool isMoving = false;
    engine::Ref<engine::Camera> cam;                       // the board hub's camera
    engine::Ref<game::CameraController> CameraController;  // the mover on that camera
    float maxDeltaIgnore = 0, DeltaIgnore = 0;
    float mouseDeltaMult = 5;
    static constexpr float controllerCameraMoveMult = 8;
    static constexpr float controllerScrollMult = 0.2f;
    float maxCameraZoomValue = 20, minCameraZoomValue = 3, cameraZoomSpeed = 1;
    engine::Ref<game::GameLevelInputManager> GameLevelInputManager;
    engine::Ref<engine::RectTransform> boardArea;  // the HUD's rectangle left free for the board
    float boardMargin = 1.5f;                      // world units around the board (its frame included)

    void Read(engine::FieldReader& r) override;

    // A drag: the map follows the finger, while the camera's listener holds input.
    void Touch_Move(engine::Vec2 value, float speed);
    // A pinch (positive: fingers apart, zoom in); the caller has tested the level's input.
    void Touch_Scroll(float scrollY, float zoomSpeed);
    // The mouse wheel (positive: away from the player, zoom in), while the camera's listener holds input.
    void On_MouseScroll(float axis);
    // Centres the view on the free area and zooms so that the board fits it, within the zoom limits.
    void FitBoard();

    InputListener* GetListener() const override { return Listener.Get(); }
    void SetListener(InputListener* listener) override;

protected:
    void Start() override;
    void Update() override;

private:
    bool ListenerHoldsInput() const;

    engine::Vec2Int fittedScreen_;  // the screen size of the last fit; none before the first
    bool fitted_ = false;
};

}  // namespace game
