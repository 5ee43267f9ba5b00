// Stops and restarts the game clock (the in-game book pauses while it is open). Pausing twice pauses once:
// one Resume restores the clock speed from before the first pause. The first controller is the instance; a
// controller destroyed while paused resumes, so a scene never starts frozen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class GamePauseController : public engine::Component {
public:
    static inline GamePauseController* Instance = nullptr;
    static inline engine::Event<bool> onPauseToggle;  // true when paused
    static inline bool isPaused = false;
    static inline float timescale = 1;  // the clock speed before the pause

    static void Pause();
    static void Resume();

protected:
    void Awake() override;
    void OnDestroy() override;
};

// A marker that designers place on objects; it has no behaviour.
class PauseObject : public engine::Component {};

}  // namespace game
