// The tips a level allows.
#include "game/board/tips/LevelTipsHolder.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "game/map/RoomType.h"

namespace game {

// Answers whether a kind is listed by comparing asset pointers, so a null kind matches nothing,
// not even an empty entry in a list.
void LevelTipsHolder::Read(engine::FieldReader& r) {
    r.Field("available", available);
    r.Field("special", special);
}

bool LevelTipsHolder::Contains(const std::vector<engine::AssetRef<RoomType>>& kinds, const RoomType* kind) {
    return kind && std::any_of(kinds.begin(), kinds.end(), [&](const auto& k) { return k.Get() == kind; });
}

ENGINE_ASSET(LevelTipsHolder);

}  // namespace game
