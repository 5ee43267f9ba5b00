// The item boxes' bus: the item box window raises OnNewBoxOpened after a box has been opened; the mobile
// statistics count it. Declared here so that the statistics hear the window without including it.
// Static, so it outlives every scene; listeners are added with an owner and skipped once it is destroyed.
#pragma once

#include "engine/core/Event.h"

namespace game {

struct ItemBoxBuses {
    static inline engine::Event<> OnNewBoxOpened;
};

}  // namespace game
