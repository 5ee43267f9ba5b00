// A staged appearance: shows its objects one by one (after `initialDelay`, `delayBetween` apart, in real
// time, with a sound each), then raises OnEnd. The level input's activation skips to the end: every object
// shows at once and OnEnd is raised. Every run starts over and can be skipped.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class InputListener;
class PlaySound;

class AnimatedObjectEnableController : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> objectsToEnable;
    float initialDelay = 0;
    float delayBetween = 0.2f;
    bool animOnStart = true;  // every time it is enabled
    bool hideOnAwake = false;
    engine::Ref<game::InputListener> InputListener;
    engine::Ref<PlaySound> playSound;
    engine::Event<> OnEnd;
    bool isSkiped = false;  // the current run has ended or was skipped

    void Read(engine::FieldReader& r) override;

    virtual void StartAnimation();
    void Skip();
    void DiactivateAllObjs();

protected:
    void ReadController(engine::FieldReader& r);
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void RunAnimation();

private:
    engine::Routine MainAnim();
    engine::RoutineHandle routine_;
};

// The same over every child of `parentObject`, after the objects listed; each child is listed once however
// often the animation starts.
class AnimateObjectsEnableAllChildren : public AnimatedObjectEnableController {
public:
    engine::Ref<engine::GameObject> parentObject;

    void Read(engine::FieldReader& r) override;
    void StartAnimation() override;
};

}  // namespace game
