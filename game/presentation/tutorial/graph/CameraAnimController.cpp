// The tutorial's camera glide.
#include "game/presentation/tutorial/graph/CameraAnimController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// Moves the camera a step per frame toward a focus point and size. AddFocusAnimation stores the
// target and arms a countdown, and Update spends it while SmoothDamp carries the speeds from one
// frame to the next. Both ways of ending zero the smooth time, which turns the following smoothing
// calls into a jump to the target.
void CameraAnimController::Read(engine::FieldReader& r) {
    r.Field("cam", cam);
    r.Field("startPosition", startPosition);
    r.Field("delta", delta);
}

void CameraAnimController::Awake() {
    if (!cam) cam = engine::Camera::Main(world());
}

void CameraAnimController::AddFocusAnimation(engine::Vec3 target, float size, float time) {
    targetPosition = target;
    targetSize = size;
    smoothTime = time;
    velocity = {};
    isActive = true;
    // A smooth time of 0.5 gives a countdown of 1.5 seconds.
    curentTime = time * 3;
}

float CameraAnimController::SmoothDamp(float current, float target, float& speed, float time, float deltaTime) {
    // A zero smooth time wins over a zero frame time: it returns the target and clears the speed,
    // while a zero frame time alone leaves both value and speed as they were.
    if (time <= 0 || deltaTime <= 0) {
        if (time <= 0) speed = 0;
        return time <= 0 ? target : current;
    }
    const float omega = 2 / time;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * deltaTime;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Going from 0 to 10, an output of 10.2 is past the target and becomes 10 with the speed
    // cleared; going down, the comparison works in mirror image.
    if ((target - current > 0) == (output > target)) {  // no overshoot
        output = target;
        speed = 0;
    }
    return output;
}

void CameraAnimController::Update() {
    engine::Camera* camera = cam.Get();
    if (!isActive || !camera) return;
    const float dt = time().deltaTime;
    engine::Vec3& position = camera->gameObject().transform().localPosition;
    auto end = [this] {
        isActive = false;
        smoothTime = 0;
    };
    if (curentTime <= 0)
        end();
    else
        curentTime -= dt;
    // Must stay ahead of the smoothing calls: end() zeroes smoothTime, so this same frame still
    // lands on the target before isActive stops further updates.
    if ((position - startPosition).Length() < delta) end();
    position.x = SmoothDamp(position.x, targetPosition.x, velocity.x, smoothTime, dt);
    position.y = SmoothDamp(position.y, targetPosition.y, velocity.y, smoothTime, dt);
    camera->orthographicSize = SmoothDamp(camera->orthographicSize, targetSize, startSize, smoothTime, dt);
}

ENGINE_COMPONENT(CameraAnimController);

}  // namespace game
