// The revive window's static events, which outlive any one window: the run save deletes the saved run when a
// revive window opens. ReviveWindowController raises them (and may expose them under its own name).
#pragma once

#include "engine/core/Event.h"

namespace game {

struct ReviveWindowEvents {
    static inline engine::Event<> OnReviveStart;
};

}  // namespace game
