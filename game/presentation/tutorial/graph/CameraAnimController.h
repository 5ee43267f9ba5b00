// The board camera's glide during the tutorial's dialogs: a focus moves the camera to a point (its height
// above the board kept) and an orthographic size with critically damped smoothing, lasts three smooth
// times, and ends exactly on its target; ending it early snaps the camera there on the next frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

class CameraAnimController : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;  // the main camera when not set
    engine::Vec3 targetPosition;
    float targetSize = 5;
    float startSize = 0;          // the size's smoothing velocity
    engine::Vec3 startPosition;   // designer data: the glide ends once the camera is within `delta` of it
    float smoothTime = 0;
    engine::Vec3 velocity;        // the position's smoothing velocity
    float curentTime = 0;
    bool isActive = false;
    float delta = 0.1f;

    void Read(engine::FieldReader& r) override;

    void AddFocusAnimation(engine::Vec3 target, float size, float smoothTime);
    void EndAnimations() { curentTime = 0; }
    // The critically damped step toward a target (smooth time 0: the target at once).
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game
