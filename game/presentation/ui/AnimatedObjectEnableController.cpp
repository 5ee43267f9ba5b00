// The staged appearance.
#include "game/presentation/ui/AnimatedObjectEnableController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/input/InputListener.h"
#include "game/presentation/sound/PlaySound.h"

namespace game {

// Reveals a list of objects one at a time from a coroutine and raises OnEnd when the list is
// finished or skipped. Enabling the component starts a run through the virtual StartAnimation, so
// the subclass can first collect children and hide them; both versions end in RunAnimation, which
// replaces a run still in progress. The coroutine and Skip share isSkiped, which keeps OnEnd to
// one call per run.
void AnimatedObjectEnableController::Read(engine::FieldReader& r) {
    ReadController(r);
}

void AnimatedObjectEnableController::ReadController(engine::FieldReader& r) {
    r.Field("objectsToEnable", objectsToEnable);
    r.Field("initialDelay", initialDelay);
    r.Field("delayBetween", delayBetween);
    r.Field("animOnStart", animOnStart);
    r.Field("hideOnAwake", hideOnAwake);
    r.Field("InputListener", InputListener);
    r.Field("playSound", playSound);
}

// The objects hide before the first run begins, so that a run started as the object is first enabled shows
// them one by one.
void AnimatedObjectEnableController::Awake() {
    DiactivateAllObjs();
}

void AnimatedObjectEnableController::OnEnable() {
    if (animOnStart) StartAnimation();
}

void AnimatedObjectEnableController::Start() {
    if (InputListener) InputListener->OnActivate.Add(*this, [this] { Skip(); });
    if (hideOnAwake) gameObject().SetActive(false);
}

void AnimatedObjectEnableController::StartAnimation() {
    RunAnimation();
}

void AnimatedObjectEnableController::RunAnimation() {
    // The old routine stops first; otherwise two coroutines would walk the list together and each
    // raise OnEnd.
    routine_.Stop();
    isSkiped = false;
    routine_ = StartCoroutine(MainAnim());
}

engine::Routine AnimatedObjectEnableController::MainAnim() {
    co_await engine::WaitForSecondsRealtime{initialDelay};
    // With initialDelay 0.5, delayBetween 0.2 and three objects, they appear at about 0.5, 0.7 and
    // 0.9 seconds and OnEnd follows at 1.1, because the wait comes after the last object too. An
    // empty reference still takes its sound and its delay.
    for (size_t i = 0; i < objectsToEnable.size(); ++i) {
        if (engine::GameObject* o = objectsToEnable[i].Get()) o->SetActive(true);
        if (playSound) playSound->Play();
        co_await engine::WaitForSecondsRealtime{delayBetween};
    }
    // Set before OnEnd, so that a listener calling Skip returns at once and does not raise the
    // event again.
    isSkiped = true;
    OnEnd.Invoke();
}

void AnimatedObjectEnableController::Skip() {
    if (isSkiped) return;
    routine_.Stop();
    isSkiped = true;
    for (auto& o : objectsToEnable)
        if (o) o->SetActive(true);
    OnEnd.Invoke();
}

void AnimatedObjectEnableController::DiactivateAllObjs() {
    for (auto& o : objectsToEnable)
        if (o) o->SetActive(false);
}

void AnimateObjectsEnableAllChildren::Read(engine::FieldReader& r) {
    ReadController(r);
    r.Field("parentObject", parentObject);
}

void AnimateObjectsEnableAllChildren::StartAnimation() {
    if (parentObject) {
        for (auto& child : parentObject->children()) {
            // Compared by object, so a restart adds nothing twice and a child listed by hand keeps
            // its place in the order.
            const bool listed = std::any_of(objectsToEnable.begin(), objectsToEnable.end(),
                                            [&](const auto& o) { return o.Get() == child.get(); });
            if (!listed) objectsToEnable.emplace_back(child.get());
        }
    }
    // Hiding has to follow the collecting: Awake hid only the objects listed by then, and children
    // added above may still be visible.
    DiactivateAllObjs();
    RunAnimation();
}

ENGINE_COMPONENT(AnimatedObjectEnableController);
ENGINE_COMPONENT(AnimateObjectsEnableAllChildren);

}  // namespace game
