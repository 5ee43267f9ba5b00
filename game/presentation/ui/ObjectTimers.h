// Timers that change objects on physics steps: one that sets an object active or inactive after a delay (and
// hides its own object), one that destroys an object after a delay or when it is disabled, and an empty
// marker kept for the designers' templates.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class DelaySetActive : public engine::Component {
public:
    engine::Ref<engine::GameObject> ObjToActivate;
    float timer = 0;  // seconds
    bool setActive = true;

    void Read(engine::FieldReader& r) override;

protected:
    void FixedUpdate() override;
};

class DestroyGameobject : public engine::Component {
public:
    engine::Ref<engine::GameObject> objToDestroy;
    bool destroyOnDisable = false;
    bool destroyOnTimer = false;
    float destroyTime = 4;  // seconds

    void Read(engine::FieldReader& r) override;
    void DestroyObj();

protected:
    void FixedUpdate() override;
    void OnDisable() override;
};

class EnableOnTimer : public engine::Component {};

}  // namespace game
