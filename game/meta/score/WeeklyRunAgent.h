// WeeklyRunAgent: the timed run's agent in the level scene, on the object of the run's score lines. In a
// normal run it destroys its own object (and the lines with it). In a weekly or daily run it switches the
// run's autosave off (a timed run cannot be continued) and, when the run is won or lost, opens the end window
// on the HUD's top layer, told whether the run was won. The timed run ends when the agent goes with its scene:
// the modes' flags and the held easy mode are cleared then, so the end screens still see the run's mode.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game {

class AutoSaveController;
class ScoreCollectionController;
class WeeklyRunController;

class WeeklyRunAgent : public engine::Component {
public:
    ScoreCollectionController* collector = nullptr;  // on the same object, taken when it starts
    game::WeeklyRunController* WeeklyRunController = nullptr;
    engine::TemplateRef prefab;  // the end window (WeeklyRunEndWindow)
    engine::Ref<game::AutoSaveController> AutoSaveController;  // found in the scene when not set
    bool isWeekly = false, isDaily = false;

    void Read(engine::FieldReader& r) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnRunOver(bool won);

    bool over_ = false;
};

}  // namespace game
