// The achievements' bus to the screen: the registry raises ShowPopup for a new unlock that asks for a popup;
// the scene's window manager shows it (presentation builds on the achievements, so the registry never
// includes it). Static, so it outlives every scene; listeners are added with an owner and skipped once it
// is destroyed.
#pragma once

#include "engine/core/Event.h"

namespace game {

class Achievment;

struct AchievementBuses {
    static inline engine::Event<Achievment&> ShowPopup;
};

}  // namespace game
