// The two real bombs: a blast whose visual and drawing follow from the explosion queue.
//   SmallBomb_Behaviour: the nine cells around the target (range 1).
//   BigBomb_Behaviour: the 7 x 7 cells around the target (range 3); the bomb is used up, and its cursor does
//   not look at charges.
#pragma once

#include "game/run/items/behaviours/BlastBehaviour.h"

namespace game {

class SmallBomb_Behaviour : public BlastBehaviour {
public:
    void OnUse(Args& args) override;
};

class BigBomb_Behaviour : public BlastBehaviour {
public:
    void OnUse(Args& args) override;

protected:
    bool CursorNeedsCharge() const override { return false; }
};

}  // namespace game
