// Gestures: taps, holds, drags, pinches and the mouse wheel.
#include "game/presentation/touch/MainTouchController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/ui/EventSystem.h"
#include "game/input/GameLevelInputManager.h"
#include "game/input/InputListener.h"
#include "game/input/InputManager_SO.h"
#include "game/input/InputReader.h"
#include "game/meta/statistics/MobileStatisticsController.h"
#include "game/presentation/camera/MainCameraController.h"
#include "game/presentation/touch/KeepsBoardCursor.h"
#include "game/presentation/touch/MarkdownModeController.h"
#include "game/run/items/Item.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"

namespace game {

using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;

// Turns each frame's touches into gestures and passes them to the camera, the board's cursor or
// the input reader. Start fills the references left unset and subscribes the alternative action.
// Update forwards the wheel, then sends a single lifted finger to the tap check and other touches
// to HandleTouchInput. Holds, drags and taps are told apart by comparing with the position and
// time stored when the finger went down, so the Began frame has to be handled first. OnTap then
// decides between marking, selecting and using.
void MainTouchController::Read(engine::FieldReader& r) {
    r.Field("CameraController", CameraController);
    r.Field("InputManager", InputManager);
    r.Field("levelInput", levelInput);
    r.Field("mainCam", mainCam);
    r.Field("tapTimeThreshold", tapTimeThreshold);
    r.Field("holdTimeThreshold", holdTimeThreshold);
    r.Field("moveThreshold", moveThreshold);
    r.Field("zoomMult", zoomMult);
    r.Field("moveSpeed", moveSpeed);
}

void MainTouchController::Awake() {
    if (instance && instance != this) {
        // Only the component is destroyed and its object stays. The instance checks in Update and
        // OnAlternativeAction keep a spare controller from acting in the meantime.
        world().Destroy(this);
        return;
    }
    instance = this;
}

void MainTouchController::Start() {
    if (!CameraController) CameraController = world().FindObjectOfType<MainCameraController>(true);
    if (!levelInput) levelInput = world().FindObjectOfType<GameLevelInputManager>(true);
    // This has to follow the search for levelInput, since the input manager is taken from its
    // listener.
    if (!InputManager && levelInput && levelInput->Listener)
        InputManager = levelInput->Listener->InputManager_SO;
    if (!mainCam) mainCam = engine::Camera::Main(world());
    if (auto* actions = world().Service<engine::InputActions>())
        actions->ButtonJustPressed(kAlternativeAction).Add(*this, [this] { OnAlternativeAction(); });
}

void MainTouchController::OnAlternativeAction() {
    if (instance != this) return;
    const auto* actions = world().Service<engine::InputActions>();
    const engine::Input* input = world().Service<engine::Input>();
    // Only a mouse press brings a position to aim with. A press from a key or a gamepad skips this
    // block and leaves the selected cell as it is.
    if (actions && input && actions->GetButtonDownByMouse(kAlternativeAction)) {
        const engine::EventSystem* events = world().Service<engine::EventSystem>();
        // A press on the HUD is the HUD's; in the mark-down mode a click places marks, not uses.
        if ((events && events->IsPointerOverGameObject(-1)) || isMarkDownMode) return;
        if (levelInput && mainCam && IsGameLevelInput())
            levelInput->SetCurentTilePosition(levelInput->CalculateTilePos(
                mainCam->ScreenToWorldPoint(engine::Vec3(input->mousePosition(), 0))));
    }
    if (InputManager && InputManager->InputReader) InputManager->InputReader->OnAleternativeAction();
}

void MainTouchController::Update() {
    if (instance != this) return;
    const engine::Input* input = world().Service<engine::Input>();
    if (!input) return;
    // The wheel is handled before the return for no touches, because it can turn while no finger
    // or button is down.
    if (const float wheel = input->mouseScrollDelta().y; wheel != 0 && CameraController)
        CameraController->On_MouseScroll(wheel);
    lastFingerCount = input->touchCount();
    if (input->touchCount() == 0) return;
    // A single finger being lifted is the one way to a tap; HandleTouchInput has no case for it.
    if (input->touchCount() == 1 && input->GetTouch(0).phase == TouchPhase::Ended) {
        HandleFingersLifted();
        return;
    }
    HandleTouchInput();
}

void MainTouchController::HandleTouchInput() {
    const engine::Input& input = *world().Service<engine::Input>();
    const double now = time().time;
    if (input.touchCount() == 1) {
        const Touch& touch = input.GetTouch(0);
        switch (touch.phase) {
            case TouchPhase::Began:
                fingerDownPositions[0] = touch.position;
                fingerDownTimes[0] = now;
                isHolding = false;
                fingerMoved = false;
                break;
            case TouchPhase::Moved:
                // The distance is taken from where the finger went down, not from the last frame,
                // so a slow drag also gets past the threshold. With the default 10, a shift of (6,
                // 8) is exactly 10 and does not pan, while (7, 8) is about 10.6 and does.
                if ((touch.position - fingerDownPositions[0]).Length() > moveThreshold) {
                    fingerMoved = true;
                    OnMove(touch.position, touch.deltaPosition);
                }
                break;
            case TouchPhase::Stationary:
                // isHolding lets a press raise one hold only, and fingerMoved rules out a hold
                // once a drag has begun, even if the finger then rests.
                if (!fingerMoved && !isHolding && now - fingerDownTimes[0] > holdTimeThreshold) {
                    isHolding = true;
                    OnHold(touch.position);
                }
                break;
            default:
                break;
        }
    } else if (input.touchCount() == 2) {
        const Touch& a = input.GetTouch(0);
        const Touch& b = input.GetTouch(1);
        // The frame in which a finger lands only records the start; zooming waits for a later
        // frame with movement.
        if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began) {
            fingerDownPositions = {a.position, b.position};
            fingerDownTimes = {now, now};
        } else if (a.phase == TouchPhase::Moved || b.phase == TouchPhase::Moved) {
            const float current = (a.position - b.position).Length();
            // Taking each finger's delta away gives the distance of the frame before. Fingers now
            // at x 100 and 300 that moved by -10 and 10 were at 110 and 290, so the distance went
            // from 180 to 200.
            const float previous = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Length();
            OnZoom(previous, current);
        }
    }
}

void MainTouchController::HandleFingersLifted() {
    const Touch& touch = world().Service<engine::Input>()->GetTouch(0);
    fingerUpPositions[0] = touch.position;
    // With the default thresholds a press of 0.31 s is neither gesture: too long for a tap (under
    // 0.3) and too short for a hold (over 0.32).
    if (time().time - fingerDownTimes[0] < tapTimeThreshold &&
        (touch.position - fingerDownPositions[0]).Length() < moveThreshold)
        OnTap(touch.position);
}

void MainTouchController::OnTap(Vec2 screenPoint) {
    // Without the level input or the camera no cell can be worked out, so the tap is passed on as
    // a plain activation.
    if (!levelInput || !mainCam) return Activate();
    const engine::Vec3 point = mainCam->ScreenToWorldPoint(engine::Vec3(screenPoint, 0));
    // A window above the board holds input: the tap is its activation (a dialog, the transition screen).
    if (!IsGameLevelInput()) return Activate();
    const engine::Vec2Int cell = levelInput->CalculateTilePos(point);
    const bool touching = world().Service<engine::Input>()->touchCount() > 0;
    if (isMarkDownMode) {
        // A tap on the UI places no mark. Either way the tap ends here, so in this mode it neither
        // selects a cell nor uses an item.
        if (!(touching && IsFirstTouchOverUi()) && MarkdownModeController)
            MarkdownModeController->OnTap(cell);
        return;
    }
    const bool quick = IsQuickUse();
    if (IsTouchOverGameObject()) {
        // A tap on a HUD control clears the selection (a pointer without touches is ignored there), unless
        // the control acts on the selected cell.
        if (touching && !IsOverCursorKeepingControl())
            levelInput->SetCurentTilePosition(engine::Vec2Int::None());
        return;
    }
    if (quick) {
        // The cell is set before the activation, so the reader is called with the tapped cell
        // already selected.
        levelInput->SetCurentTilePosition(cell);
        return Activate();
    }
    // With the cursor on (2, 5), a tap on (3, 4) only moves it there; the next tap on (3, 4) finds
    // the cells equal and activates.
    if (cell != levelInput->CurentTileMousePosition) return levelInput->SetCurentTilePosition(cell);
    Activate();
}

// Only while the board holds input: a hold under an open window leaves the board's cursor alone.
void MainTouchController::OnHold(Vec2 screenPoint) {
    if (isMarkDownMode || !levelInput || !mainCam || !IsGameLevelInput() || IsTouchOverGameObject()) return;
    levelInput->SetCurentTilePosition(
        levelInput->CalculateTilePos(mainCam->ScreenToWorldPoint(engine::Vec3(screenPoint, 0))));
}

void MainTouchController::OnMove(Vec2, Vec2 delta) {
    if (!CameraController || !IsGameLevelInput() || IsFirstTouchOverUi()) return;
    CameraController->Touch_Move(delta, moveSpeed);
}

void MainTouchController::OnZoom(float previousDistance, float currentDistance) {
    if (!CameraController || !IsGameLevelInput()) return;
    if (world().Service<engine::Input>()->touchCount() > 0 && IsFirstTouchOverUi()) return;
    // The difference is positive when the fingers spread and negative when they close: 180 to 200
    // pixels gives 20.
    CameraController->Touch_Scroll(currentDistance - previousDistance, zoomMult);
}

bool MainTouchController::IsFirstTouchOverUi() const {
    const engine::Input* input = world().Service<engine::Input>();
    const engine::EventSystem* events = world().Service<engine::EventSystem>();
    if (!input || !events || input->touchCount() == 0) return false;
    const Touch& touch = input->GetTouch(0);
    // A touch made from the mouse is looked up under pointer id -1, the id that
    // OnAlternativeAction uses too; a real finger goes by its own id.
    return events->IsPointerOverGameObject(touch.fromMouse ? -1 : touch.fingerId);
}

bool MainTouchController::IsTouchOverGameObject() const {
    const engine::Input* input = world().Service<engine::Input>();
    const engine::EventSystem* events = world().Service<engine::EventSystem>();
    if (!input || !events) return false;
    // With no touches the mouse position stands in, whereas IsFirstTouchOverUi answers false in
    // that case.
    const Vec2 point = input->touchCount() > 0 ? input->GetTouch(0).position : input->mousePosition();
    return !events->RaycastAll(world(), point).empty();
}

bool MainTouchController::IsOverCursorKeepingControl() const {
    const engine::Input* input = world().Service<engine::Input>();
    const engine::EventSystem* events = world().Service<engine::EventSystem>();
    if (!input || !events || input->touchCount() == 0) return false;
    const std::vector<engine::RaycastResult> hits = events->RaycastAll(world(), input->GetTouch(0).position);
    // Only the first hit counts, but the walk up its parents lets a marker on a control also cover
    // the icons and labels inside it.
    for (const engine::GameObject* o = hits.empty() ? nullptr : hits.front().object; o; o = o->parent())
        if (o->GetComponent<KeepsBoardCursor>()) return true;
    return false;
}

bool MainTouchController::IsGameLevelInput() const {
    // A missing manager, level input or listener counts as the board not holding input, so OnTap
    // activates and holds, drags and pinches are ignored.
    return InputManager && levelInput && levelInput->Listener &&
           InputManager->IsListenerActive(*levelInput->Listener);
}

bool MainTouchController::IsQuickUse() const {
    const MobileStatisticsController* mode = MobileStatisticsController::Instance;
    // If the mode, the player or the items controller is absent, the answer is false and OnTap
    // keeps to selecting first and using second.
    if (!mode || !mode->IsSingleTapMode() || !Player::instance || !Player::instance->itemsController)
        return false;
    const Item* item = Player::instance->itemsController->SelectedItem();
    return item && item->quickUseItem;
}

void MainTouchController::Activate() {
    if (InputManager && InputManager->InputReader) InputManager->InputReader->OnActivate_InputAction();
}

ENGINE_COMPONENT(MainTouchController);

}  // namespace game
