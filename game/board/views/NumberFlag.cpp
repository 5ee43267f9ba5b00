// The tips' number markers.
#include "game/board/views/NumberFlag.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void NumberFlag::Read(engine::FieldReader& r) {
    r.Field("sprites", sprites);
    r.Field("SpriteRenderer", SpriteRenderer);
    r.Field("RedColor", RedColor);
    r.Field("OrangeColor", OrangeColor);
    r.Field("YellowColor", YellowColor);
    r.Field("GreenColor", GreenColor);
}

void NumberFlag::Awake() {
    if (!SpriteRenderer) SpriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void NumberFlag::SetNumber(int num, bool useColors, int maxNumber, bool useReverseValues) {
    // A number below 1 leaves both sprite and colour untouched, and the index num - 1 below
    // depends on this test.
    if (num < 1 || !SpriteRenderer) return;
    // Every digit sprite can be shown, the last one included.
    if (num <= static_cast<int>(sprites.size())) SpriteRenderer->sprite = sprites[num - 1];
    if (!useColors) return;
    // For num 4 and maxNumber 5, k is 1 (yellow), or 3 (red) with reversed values. A number above
    // maxNumber makes k negative, which also ends in red.
    const int k = useReverseValues ? num - 1 : maxNumber - num;
    SpriteRenderer->color = k == 0 ? GreenColor : k == 1 ? YellowColor : k == 2 ? OrangeColor : RedColor;
}

ENGINE_COMPONENT(NumberFlag);

}  // namespace game
