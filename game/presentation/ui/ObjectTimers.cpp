// The object timers.
#include "game/presentation/ui/ObjectTimers.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace game {

// Counts timers down by the fixed step in FixedUpdate and acts on a referenced object once they
// run out. Each countdown is kept in the same field that Read fills, so the setting is used up as
// it runs. While counting, both timers ask the world for another frame on every step.
void DelaySetActive::Read(engine::FieldReader& r) {
    r.Field("ObjToActivate", ObjToActivate);
    r.Field("timer", timer);
    r.Field("setActive", setActive);
}

void DelaySetActive::FixedUpdate() {
    world().RequestFrame();  // the timer runs in fixed steps, which come with frames
    timer -= time().fixedDeltaTime;
    if (timer > 0) return;
    if (ObjToActivate) ObjToActivate->SetActive(setActive);
    // The target is changed first, then this object goes inactive. The timer is not refilled, so a
    // later step would act at once.
    gameObject().SetActive(false);
}

void DestroyGameobject::Read(engine::FieldReader& r) {
    r.Field("objToDestroy", objToDestroy);
    r.Field("destroyOnDisable", destroyOnDisable);
    r.Field("destroyOnTimer", destroyOnTimer);
    r.Field("destroyTime", destroyTime);
}

void DestroyGameobject::DestroyObj() {
    if (objToDestroy) world().Destroy(objToDestroy.Get());
}

void DestroyGameobject::FixedUpdate() {
    if (!destroyOnTimer) return;
    world().RequestFrame();
    destroyTime -= time().fixedDeltaTime;
    if (destroyTime <= 0) DestroyObj();
}

void DestroyGameobject::OnDisable() {
    if (destroyOnDisable) DestroyObj();
}

ENGINE_COMPONENT(DelaySetActive);
ENGINE_COMPONENT(DestroyGameobject);
ENGINE_COMPONENT(EnableOnTimer);

}  // namespace game
