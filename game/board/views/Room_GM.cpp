// The room view's sprites, colour and highlight.
#include "game/board/views/Room_GM.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/options/GamePlayOptions.h"

namespace game {

void Room_GM::RoomBaseHolder::Read(engine::FieldReader& r) {
    r.Required("sprite", sprite);
    r.Field("weight", weight);
}

void Room_GM::Read(engine::FieldReader& r) {
    r.Field("baseRenderer", baseRenderer);
    r.Field("iconRenderer", iconRenderer);
    r.Field("bases", bases);
    r.Field("default_base", default_base);
    r.Field("sumOfWeights", sumOfWeights);
}

// Kept apart from Awake so that Room_GM_TypeHolder can take the same parts without drawing a
// random base.
void Room_GM::TakeParts() {
    if (!baseRenderer) baseRenderer = GetComponent<engine::SpriteRenderer>();
    if (iconRenderer) defaultIconPos = iconRenderer->transform().localPosition;
    animator = GetComponent<engine::Animator>();
}

void Room_GM::Awake() {
    TakeParts();
    // With no bases listed nothing is drawn from the generator, and the template's own sprite
    // stays.
    if (!GamePlayOptions::data.useOldRoomSprites && !bases.empty()) SetBase_Random();
}

void Room_GM::SetColor_Base(engine::Color color) {
    if (baseRenderer) baseRenderer->color = color;
}

void Room_GM::SetIcon(engine::Sprite* icon) {
    if (iconRenderer) iconRenderer->sprite = icon;
    // This replaces a random base chosen in Awake, so a caller that wants one together with an
    // icon must call SetBase_Random after SetIcon.
    SetBase(default_base.Get());
}

void Room_GM::SetBase(engine::Sprite* sprite) {
    if (sprite && baseRenderer) baseRenderer->sprite = sprite;
}

void Room_GM::SetBase_Random() {
    if (sumOfWeights >= 1) {
        // Each base takes its weight off the draw, and the one that brings it to 0 or less is
        // used. With weights 2, 1, 3 and sum 6, a draw of 3 goes to 1, then 0: the second base.
        // The sum is read from content, not computed: if it is too large, some draws fall through
        // to the default base; if too small, the last bases become rarer or unreachable.
        int r = engine::Random::Global().Range(1, sumOfWeights + 1);
        for (const RoomBaseHolder& base : bases) {
            r -= base.weight;
            if (r <= 0) return SetBase(base.sprite.Get());
        }
    }
    SetBase(default_base.Get());
}

void Room_GM::OnSelect(float) {
    if (animator) animator->SetBool("IsSelected", true);
}

void Room_GM::OnDeselect(float) {
    if (animator) animator->SetBool("IsSelected", false);
}

engine::Color Room_GM::GetColor_Base() const {
    return baseRenderer ? baseRenderer->color : engine::Color::White();
}

ENGINE_COMPONENT(Room_GM);

}  // namespace game
