// The items' global buses that presentation listens to: a digging tool asks for the mine sound
// (MineSound: the pickaxe's miss, every dig of the magic fingers; the sound hub plays the sound table's
// entry), and an item effect for the sound it plays when it fires (EffectSound, with the effect's clip). They are declared here, in the run, so that the items never include presentation's headers
// (presentation builds on the run). Static, so they outlive every scene; listeners are added with an owner
// and are skipped once it is destroyed.
#pragma once

#include "engine/core/Event.h"

namespace engine {
class AudioClip;
}

namespace game {

struct ItemBuses {
    static inline engine::Event<> MineSound;
    static inline engine::Event<const engine::AudioClip&> EffectSound;
};

}  // namespace game
