// An explosion: the only way covered cells of the board get dug. A digging tool builds one (a centre, a
// range and a shape) on the board's ExplosionController and sets it off:
//   - Explode(): a real explosion: it uncovers at once, then shows its visual and draws the uncovered rooms
//     later, one queued explosion a frame at most; the controller's before-event may enlarge it;
//   - Explode_Fake(): uncovers and draws at once, with no visual, no delay and no before-event.
// Each covered cell of the area either uncovers the room over it or, with no room there, is marked as dug.
// Explosions are shared (make_shared), since the queue keeps them until their visual is shown.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class ExplosionController;

// What an explosion hit.
class ExplosionResult {
public:
    int secretRoomsUnlocked = 0;                   // rooms it uncovered, each counted once
    std::vector<engine::Vec2Int> areaHit;          // every cell of its shape, in shape order
    std::vector<engine::Vec2Int> unlockPositions;  // the cells of the area on the map still covered before it
    engine::Ref<engine::GameObject> explosionObject;  // the visual of a real explosion, once shown
};

class Explosion : public std::enable_shared_from_this<Explosion> {
public:
    enum class RangeType : std::int32_t {
        square = 0,
        circle = 1,
        cross = 2,
        circle_filled = 3,
        line_h = 4,
        line_v = 5
    };

    game::ExplosionController* ExplosionController = nullptr;
    engine::Vec2Int position;
    int range = 0;
    engine::Vec3 size{1, 1, 1};  // the visual's scale
    bool ignoreCombo = false;    // uncovering nothing does not break the room-reward combo
    engine::Event<Explosion&> onBeforeExplosion;
    engine::Event<Explosion&, ExplosionResult&> onAfterExplosion;
    RangeType type = RangeType::square;

    void Explode();
    void Explode_Fake();
    // The cells of the shape of size `range` around `position`.
    std::vector<engine::Vec2Int> GetCircleGlobal() const;
};

}  // namespace game

template <>
struct engine::EnumNames<game::Explosion::RangeType> {
    using T = game::Explosion::RangeType;
    static constexpr std::pair<std::string_view, T> values[] = {
        {"square", T::square}, {"circle", T::circle},
        {"cross", T::cross},   {"circle_filled", T::circle_filled},
        {"line_h", T::line_h}, {"line_v", T::line_v}};
};
