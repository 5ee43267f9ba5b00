// The sprite cycler, the flip switch and the world canvas.
#include "game/presentation/ui/SceneUiHelpers.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace game {

void SwapImageSprite::Read(engine::FieldReader& r) {
    r.Field("image", image);
    r.Field("sprites", sprites);
    r.Field("swapDelay", swapDelay);
}

void SwapImageSprite::Start() {
    StartCoroutine(MainCo());
}

engine::Routine SwapImageSprite::MainCo() {
    for (;;) {
        co_await engine::WaitForSecondsRealtime{swapDelay};
        if (sprites.empty()) continue;
        index = index + 1 >= static_cast<int>(sprites.size()) ? 0 : index + 1;
        if (image) image->sprite.Set(sprites[static_cast<size_t>(index)].Get());
    }
}

void FlipTargetActive::Read(engine::FieldReader& r) {
    r.Field("target", target);
}

void FlipTargetActive::Flip() {
    if (target) target->SetActive(!target->activeSelf());
}

void WorldCanvasController::Awake() {
    if (Instance && Instance != this) {
        world().Destroy(this);
        return;
    }
    Instance = this;
    canvas = GetComponent<engine::Canvas>();
}

void WorldCanvasController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

ENGINE_COMPONENT(SwapImageSprite);
ENGINE_COMPONENT(FlipTargetActive);
ENGINE_COMPONENT(WorldCanvasController);

}  // namespace game
