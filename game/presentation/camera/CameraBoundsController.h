// Keeps the camera inside the scene's CameraBounds2D: clamps a wanted position into the limits.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class CameraBounds2D;

class CameraBoundsController : public engine::Component {
public:
    engine::Ref<game::CameraBounds2D> CameraBounds2D;  // the first in the scene when it starts

    void Read(engine::FieldReader& r) override;

    // x and y clamped into the limits, z unchanged (no bounds: unchanged).
    engine::Vec3 GetCamPosition(engine::Vec3 position) const;
    // Both within their limits, bounds included (no bounds: always).
    bool IsInBounds(engine::Vec3 position) const;

protected:
    void Start() override;
};

}  // namespace game
