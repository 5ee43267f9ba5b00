// The sprite cycler, the flip switch and the world canvas.
#include "game/presentation/ui/SceneUiHelpers.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/input/InputListener.h"

namespace game {

// Runs small scene helpers that act through optional references and do nothing when these are
// unset. The sprite cycler lives in a coroutine begun in Start, the close button binds its events
// in Awake, and the canvas controller keeps one shared static instance.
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
        // The wait comes before the empty test, so an empty list still pauses on each pass and
        // cannot spin the loop.
        co_await engine::WaitForSecondsRealtime{swapDelay};
        if (sprites.empty()) continue;
        // The index moves on before the sprite is shown: from 0, three sprites appear in the order
        // 1, 2, 0.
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

void CloseWindowButton::Read(engine::FieldReader& r) {
    r.Field("window", window);
    r.Field("destroy", destroy);
}

void CloseWindowButton::Awake() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Add(*this, [this] { Close(); });
    // The listener is looked up once, here; one added to the window later is not bound.
    if (game::InputListener* input = window ? window->GetComponent<game::InputListener>() : nullptr) {
        input->OnEscape.Add(*this, [this] { Close(); });
        input->OnCancel.Add(*this, [this] { Close(); });
    }
}

void CloseWindowButton::Close() {
    if (!window) return;
    if (destroy)
        world().Destroy(window.Get());
    else
        window->SetActive(false);
}

void WorldCanvasController::Awake() {
    if (Instance && Instance != this) {
        // Removes the extra component, not its object.
        world().Destroy(this);
        return;
    }
    Instance = this;
    canvas = GetComponent<engine::Canvas>();
}

void WorldCanvasController::OnDestroy() {
    // An extra controller being destroyed must not clear the pointer to the first.
    if (Instance == this) Instance = nullptr;
}

ENGINE_COMPONENT(SwapImageSprite);
ENGINE_COMPONENT(FlipTargetActive);
ENGINE_COMPONENT(CloseWindowButton);
ENGINE_COMPONENT(WorldCanvasController);

}  // namespace game
