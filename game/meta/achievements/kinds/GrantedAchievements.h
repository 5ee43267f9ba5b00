// Achievements with no rule of their own, unlocked by other parts of the game through UnlockAchivement:
// - Achievement_ItemUnlock: the tutorial's end, a dialog read, an item box, the menus' GiveAchievement;
// - Achievement_BeatWeeklyScore: the timed-run end window, when the score reaches the run's good score.
#pragma once

#include "game/meta/achievements/Achievment.h"

namespace game {

class Achievement_ItemUnlock : public Achievment {};

class Achievement_BeatWeeklyScore : public Achievment {};

}  // namespace game
