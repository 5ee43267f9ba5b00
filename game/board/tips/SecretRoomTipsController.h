// The secret-room tips of the level scene (its children, one per kind) and which of them the current level
// allows: the campaign's help data for the step names the allowed and the special kinds.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class LevelTipsHolder;
class RoomType;
class SceretRoomTipBase;

class SecretRoomTipsController : public engine::Component {
public:
    std::vector<engine::Ref<SceretRoomTipBase>> instantiated;  // the tips among the children

    // Whether the current level allows the kind's tip (no progression, help data or tips: none).
    bool IsAllowed(const RoomType* kind) const;
    // Whether the current level marks the kind special.
    bool IsSpecial(const RoomType* kind) const;
    // The tip of an allowed kind; null (logged when it has none) otherwise.
    SceretRoomTipBase* GetTipForRoomType(const RoomType* kind) const;

protected:
    // Collects the tips and sets each up on the board hub.
    void Start() override;

private:
    const LevelTipsHolder* TipsHolder() const;
};

}  // namespace game
