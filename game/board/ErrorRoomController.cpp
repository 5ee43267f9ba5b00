// Registration of the error rooms and their cycles.
#include "game/board/ErrorRoomController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/GameRandom.h"

namespace game {

// Registers the level's error rooms, each with a shuffled cycle of cells, and steps or peeks along
// a cycle. Awake makes the first controller the shared Instance, and OnDestroy clears it so that
// another can register.
ErrorRoomController* ErrorRoomController::Instance = nullptr;

ErrorRoomController::ErrorRoomCycle::ErrorRoomCycle(const std::vector<engine::Vec2Int>& positions,
                                                    std::shared_ptr<Room> errorRoom_)
    : cycle(positions), errorRoom(std::move(errorRoom_)) {
    // The pass at n = 0 cannot change the order, but its draw counts: leaving it out would shift
    // the later draws of the level-generation stream.
    for (int n = static_cast<int>(cycle.size()) - 1; n >= 0; --n) {
        const int j = GameRandom::Range(GameRandom::RandomType::levelGen, 0, n);
        std::swap(cycle[n], cycle[j]);
    }
}

engine::Vec2Int ErrorRoomController::ErrorRoomCycle::GetNextPos() {
    if (cycle.empty()) return engine::Vec2Int::None();
    // The index moves before the read, so with two or more cells the first call returns cycle[1],
    // not cycle[0].
    curentIndex = (curentIndex + 1) % Length();
    return cycle[curentIndex];
}

engine::Vec2Int ErrorRoomController::ErrorRoomCycle::PeekPosition(int offset) const {
    if (cycle.empty()) return engine::Vec2Int::None();
    // The remainder of a negative number is not positive in C++, hence the added length: with 5
    // cells, index 0 and offset -1, -1 + 5 gives 4, the last cell.
    const int index = ((curentIndex + offset) % Length() + Length()) % Length();
    return cycle[index];
}

void ErrorRoomController::AddErrorRoom(std::shared_ptr<Room> errorRoom,
                                       const std::vector<engine::Vec2Int>& roomPositions) {
    engine::Log::Info("Add Error Room");
    roomType = errorRoom ? errorRoom->type : nullptr;
    ErrorRoomCycle cycle(roomPositions, errorRoom);
    errorRoomDatas.emplace_back(std::move(cycle), std::move(errorRoom));
}

void ErrorRoomController::Awake() {
    if (Instance && Instance != this) {
        world().Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void ErrorRoomController::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the registration of the controller that won.
    if (Instance == this) Instance = nullptr;
}

ENGINE_COMPONENT(ErrorRoomController);

}  // namespace game
