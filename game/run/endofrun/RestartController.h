// Abandons the run and plays the scene again: the run save is deleted, the win streak is broken when a run
// was still in progress (a run already won or lost has counted) and the active scene is loaded anew; a scene
// of an unsaved run (the tutorial, practice) only loads anew. Holding R for longer than `holdTimer` restarts;
// RestartAgent offers the restart and the quit to buttons.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class RestartController : public engine::Component {
public:
    float holdTimer = 2;   // seconds R must be held
    float curentHold = 0;  // seconds held so far

    void Read(engine::FieldReader& r) override;

    static void Restart(engine::World& world);
    void InvokeRestart() { Restart(world()); }

protected:
    void Update() override;
};

// The operations that buttons bind to: the restart and the quit, each bound to its button when one is set.
class RestartAgent : public engine::Component {
public:
    engine::Ref<engine::Button> restartButton, exitButton;

    void Read(engine::FieldReader& r) override;

    void Restart() { RestartController::Restart(world()); }
    void ExitToDescktop();

protected:
    void Awake() override;
};

}  // namespace game
