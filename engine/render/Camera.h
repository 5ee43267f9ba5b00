// Camera: an orthographic view of the world centred on its object's position. Screen points are in pixels
// from the bottom-left of the output, y up; viewport points go from (0, 0) to (1, 1) across the camera's
// viewport; a screen or viewport point's z is its distance in front of the camera.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5;  // half the view's height, in world units
    Color backgroundColor{0.08f, 0.08f, 0.11f, 1};
    Rect viewport{0, 0, 1, 1};  // normalised part of the screen the camera draws into
    int depth = 0;              // cameras draw in ascending depth
    bool isMain = true;         // a candidate for Main()

    void Read(FieldReader& r) override;

    // The first active, enabled camera marked main (else the first active camera), or null.
    static Camera* Main(const World& world);

    Rect pixelRect() const;       // the viewport in screen pixels
    float pixelsPerUnit() const;  // screen pixels per world unit
    float aspect() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    // The world rectangle the camera sees.
    Rect WorldBounds() const;
};

}  // namespace engine
