// The rectangle of the world that the map camera's centre stays in. It is designer data (a size and an
// offset around the object's position) or, with `followBoardSize`, the board (BoardWorldRect), recalculated
// at every level set-up so that enlarged boards can be panned over entirely.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

class CameraBounds2D : public engine::Component {
public:
    engine::Vec2 scaleBound{1, 1};  // width and height (with `followBoardSize`: added to the board's)
    engine::Vec2 offset;            // the centre relative to the object's position (or the board's centre)
    engine::Vec2 maxXlimit;         // lowest and highest allowed x
    engine::Vec2 maxYlimit;         // lowest and highest allowed y
    engine::Ref<engine::Camera> _camera;
    bool followBoardSize = false;

    void Read(engine::FieldReader& r) override;

    void CalculateBounds();
    void Initialize(engine::Camera* camera);

protected:
    void Start() override;
};

}  // namespace game
