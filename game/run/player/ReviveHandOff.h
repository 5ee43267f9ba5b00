// The revive hand-off: when the player's last heart is gone, a revive is offered before death.
//
// The revive window (a later part of the game) implements IReviveWindow and answers, when the player has
// chosen, with OnReviveActivated or OnReviveDeclined (its ReviveWindowController can expose these under its
// own name). Until a scene holds one, the offer is declined at once, so death follows.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "game/foundation/runsave/ReviveWindowEvents.h"

namespace game {

class IReviveWindow {
public:
    virtual ~IReviveWindow() = default;
    // Opens the window for a player out of hearts (raising OnReviveStart as it opens).
    virtual void OpenReviveWindow() = 0;
};

struct ReviveHandOff {
    static inline engine::Event<>& OnReviveStart = ReviveWindowEvents::OnReviveStart;
    static inline engine::Event<> OnReviveActivated;  // the revive was paid for: a heart comes back
    static inline engine::Event<> OnReviveDeclined;   // no revive: the player dies

    // Offers a revive through the scene's revive window, or declines at once when there is none.
    static void Offer(engine::World& world) {
        if (IReviveWindow* window = world.FindObjectOfType<IReviveWindow>(true))
            window->OpenReviveWindow();
        else
            OnReviveDeclined.Invoke();
    }
};

}  // namespace game
