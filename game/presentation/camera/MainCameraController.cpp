// Camera input: pans and zooms.
#include "game/presentation/camera/MainCameraController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/input/GameLevelInputManager.h"
#include "game/input/InputListener.h"
#include "game/input/InputManager_SO.h"
#include "game/input/InputReader.h"
#include "game/presentation/camera/BoardWorldRect.h"
#include "game/presentation/camera/CameraController.h"

namespace game {

void MainCameraController::Read(engine::FieldReader& r) {
    r.Field("Listener", Listener);
    r.Field("Reader", Reader);
    r.Field("maxDeltaIgnore", maxDeltaIgnore);
    r.Field("mouseDeltaMult", mouseDeltaMult);
    r.Field("maxCameraZoomValue", maxCameraZoomValue);
    r.Field("minCameraZoomValue", minCameraZoomValue);
    r.Field("cameraZoomSpeed", cameraZoomSpeed);
    r.Field("boardArea", boardArea);
    r.Field("boardMargin", boardMargin);
}

// Each reference is looked up in order of preference, and a Listener or Reader already read from
// the fields is kept. No fit is made here: the first one waits for SetUpComplete.
void MainCameraController::Start() {
    if (const MainGameLevelMapController* main = MainGameLevelMapController::Instance) cam = main->cam;
    // Without a hub, or with a hub that has no camera, the world's main camera is used.
    if (!cam) cam = engine::Camera::Main(world());
    if (cam) CameraController = cam->GetComponentInChildren<game::CameraController>(true);
    GameLevelInputManager = world().FindObjectOfType<game::GameLevelInputManager>(true);
    if (!Listener && GameLevelInputManager) Listener = GameLevelInputManager->Listener;
    if (!Reader) Reader = world().FindObjectOfType<InputReader>(true);
    // The fit runs at every completed set-up, because another board can have another size.
    if (MainGameLevelMapController* main = MainGameLevelMapController::Instance)
        main->SetUpComplete.Add(*this, [this] { FitBoard(); });
}

// Works in two steps: the viewport is shifted so that its centre falls on the free area's centre,
// then the zoom is chosen from the tighter of the two dimensions. Without a camera or a board, the
// view and the remembered screen size stay as they were.
void MainCameraController::FitBoard() {
    const std::optional<engine::Rect> board = BoardWorldRect();
    if (!cam || !board) return;
    const engine::Vec2Int size = engine::ScreenSize(world());
    const engine::Rect screen{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    const engine::Rect area = boardArea ? boardArea->ScreenRect() : screen;
    const float width = board->width + 2 * boardMargin, height = board->height + 2 * boardMargin;
    // Each of these sizes is a divisor below or leads to one, so an empty area or a window without
    // height ends the fit here. The remembered screen size isn't updated, so after an earlier fit
    // Update tries again while the size differs.
    if (width <= 0 || height <= 0 || area.width <= 0 || area.height <= 0 || size.x <= 0 || size.y <= 0)
        return;
    // The camera's view keeps the screen's size and moves its centre to the area's: the board, which the
    // camera looks at, is drawn in the middle of the space the HUD leaves it.
    cam->viewport = {(area.x + area.width / 2 - screen.width / 2) / screen.width,
                     (area.y + area.height / 2 - screen.height / 2) / screen.height, 1, 1};
    // The smaller ratio lets both dimensions fit: a 20 x 10 board, margin included, in an 800 x
    // 500 area gives min(40, 50) = 40 pixels per unit.
    const float pixelsPerUnit = std::min(area.width / width, area.height / height);
    // The orthographic size is half the view's height in world units, hence the 2: 500 / (2 x 40)
    // = 6.25. The whole screen's height is used, not the area's, because the viewport keeps the
    // full size. A board that needs more than maxCameraZoomValue is not shown whole.
    cam->orthographicSize =
        std::clamp(screen.height / (2 * pixelsPerUnit), minCameraZoomValue, maxCameraZoomValue);
    // Recorded only after a completed fit; Update compares against this size and does nothing
    // until fitted_ is set.
    fittedScreen_ = size;
    fitted_ = true;
}

void MainCameraController::Update() {
    // A window resized or a phone turned: the board fits the new free area. The HUD has been laid out for
    // the new size when the frame began.
    if (fitted_ && engine::ScreenSize(world()) != fittedScreen_) FitBoard();
}

void MainCameraController::SetListener(InputListener* listener) {
    Listener = listener;
}

// A true result also guarantees that Reader and Listener are set, which On_MouseScroll relies on
// when it dereferences Listener.
bool MainCameraController::ListenerHoldsInput() const {
    return Reader && Listener && Reader->IsListenerCurent(*Listener);
}

void MainCameraController::Touch_Move(engine::Vec2 value, float speed) {
    if (!ListenerHoldsInput() || !CameraController) return;
    // The camera moves against the drag, so the map appears to move with it. A value of (2, 0) at
    // speed 3 asks for (-6, 0, 0), which the mover then scales by its own speed and step and
    // clamps.
    CameraController->Move({-speed * value.x, -speed * value.y, 0});
}

void MainCameraController::Touch_Scroll(float scrollY, float zoomSpeed) {
    if (scrollY == 0 || !cam) return;
    // A smaller orthographic size shows less of the world, so a positive scroll is subtracted to
    // zoom in.
    float size = cam->orthographicSize - scrollY * zoomSpeed * time().fixedDeltaTime;
    // Only the limit in the direction of travel matters: zooming in stops at the minimum, zooming
    // out at the maximum. Zero was ruled out above, so the other branch is a negative scroll.
    if (scrollY > 0)
        size = std::max(size, minCameraZoomValue);
    else
        size = std::clamp(size, 0.0f, maxCameraZoomValue);
    cam->orthographicSize = size;
}

void MainCameraController::On_MouseScroll(float axis) {
    if (!ListenerHoldsInput() || axis == 0) return;
    const InputManager_SO* routing = Listener->InputManager_SO.Get();
    const bool gamepad = routing && routing->curentControlType == InputManager_SO::ControlType::gamepad;
    // A gamepad's axis is reduced first: 1 becomes 0.2. Without routing the axis is taken as it
    // is.
    Touch_Scroll(gamepad ? axis * controllerScrollMult : axis, cameraZoomSpeed);
}

ENGINE_COMPONENT(MainCameraController);

}  // namespace game
