// The action relay: every successful item use raises the global ActionPerformed at once (the error room
// jumps, level timers count) and NextFreameArfterACtion on a later frame, never the same one (the boss rush
// switches boards). Two uses before one frame give one later event.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/board/hub/LevelBuses.h"

namespace game {

class PlayerActionController : public engine::Component {
public:
    static inline engine::Event<>& ActionPerformed = LevelBuses::ActionPerformed;
    static inline engine::Event<>& NextFreameArfterACtion = LevelBuses::NextFreameArfterACtion;

    bool justUsed = false;
    bool isNextFrame = false;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
