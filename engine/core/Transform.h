// Position, scale and rotation of a game object relative to its parent.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;  // degrees about the z axis

    Vec3 position() const;            // world position
    void SetPosition(Vec3 world);     // keeps the parent
    Vec3 lossyScale() const;          // world scale
    float rotation() const;           // world rotation, degrees
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

private:
    GameObject& owner_;
};

}  // namespace engine
