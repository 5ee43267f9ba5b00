// The camera's allowed rectangle, from designer data or from the board.
#include "game/presentation/camera/CameraBounds2D.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/presentation/camera/BoardWorldRect.h"

namespace game {

// Turns a centre and a size into lowest and highest camera coordinates. Initialize makes the first
// calculation, and with followBoardSize each SetUpComplete of the hub repeats it. The limits are
// stored values, so a later change to the size, offset or position counts only after another
// CalculateBounds.
void CameraBounds2D::Read(engine::FieldReader& r) {
    r.Field("scaleBound", scaleBound);
    r.Field("offset", offset);
    r.Field("followBoardSize", followBoardSize);
}

void CameraBounds2D::Start() {
    if (MainGameLevelMapController* main = MainGameLevelMapController::Instance)
        main->SetUpComplete.Add(*this, [this] {
            if (followBoardSize) CalculateBounds();
        });
}

void CameraBounds2D::Initialize(engine::Camera* camera) {
    _camera = camera;
    CalculateBounds();
}

void CameraBounds2D::CalculateBounds() {
    engine::Vec2 centre = transform().position().xy();
    engine::Vec2 size = scaleBound;
    // Without a board the object's position and scaleBound stand alone.
    if (const std::optional<engine::Rect> board = followBoardSize ? BoardWorldRect() : std::nullopt) {
        centre = {board->x + board->width / 2, board->y + board->height / 2};
        size += engine::Vec2{board->width, board->height};
    }
    centre += offset;
    // Example: a board from x 0 with width 20, scaleBound.x 2 and offset.x 1 gives centre 11 and
    // size 22, so x runs from 0 to 22.
    maxXlimit = {centre.x - size.x / 2, centre.x + size.x / 2};
    maxYlimit = {centre.y - size.y / 2, centre.y + size.y / 2};
}

ENGINE_COMPONENT(CameraBounds2D);

}  // namespace game
