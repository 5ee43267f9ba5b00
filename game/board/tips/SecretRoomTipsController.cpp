// The level's secret-room tips.
#include "game/board/tips/SecretRoomTipsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/IBoardProgression.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/board/tips/LevelTipsHolder.h"
#include "game/board/tips/SceretRoomTipBase.h"

namespace game {

void SecretRoomTipsController::Start() {
    instantiated.clear();
    for (SceretRoomTipBase* tip : gameObject().GetComponentsInChildren<SceretRoomTipBase>(true))
        instantiated.push_back(tip);
    // Without a hub the tips are still collected and can be looked up, but none is set up, so they
    // do not recompute after a drawing.
    if (MainGameLevelMapController* main = MainGameLevelMapController::Instance)
        for (const auto& tip : instantiated) tip->SetUp(*main);
}

// Looked up again on every call, so the answers follow the progression's current step. Null makes
// both IsAllowed and IsSpecial answer false.
const LevelTipsHolder* SecretRoomTipsController::TipsHolder() const {
    const IBoardProgression* progression = IBoardProgression::Find(world());
    return progression ? progression->GetCurentTipsHolder() : nullptr;
}

bool SecretRoomTipsController::IsAllowed(const RoomType* kind) const {
    const LevelTipsHolder* tips = TipsHolder();
    return tips && tips->IsAvailable(kind);
}

bool SecretRoomTipsController::IsSpecial(const RoomType* kind) const {
    const LevelTipsHolder* tips = TipsHolder();
    return tips && tips->IsSpecial(kind);
}

// Testing permission first keeps a forbidden kind silent; only an allowed kind without a tip is
// logged. The list is filled in Start, so an earlier call finds nothing. If two tips serve one
// kind, the first collected wins.
SceretRoomTipBase* SecretRoomTipsController::GetTipForRoomType(const RoomType* kind) const {
    if (!IsAllowed(kind)) return nullptr;
    for (const auto& tip : instantiated)
        if (tip && tip->roomType.Get() == kind) return tip.Get();
    engine::Log::Error("Could not find a tip for an allowed roomType");
    return nullptr;
}

ENGINE_COMPONENT(SecretRoomTipsController);

}  // namespace game
