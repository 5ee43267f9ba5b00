// A secret room's tip: its dialog starts at once, and a moment later the first room counter's tip is shown
// on the board; each dialog end shows its help and hides the tip again; it completes when the level is over.
#pragma once

#include "engine/core/Assets.h"
#include "game/presentation/tutorial/nodes/TutorialHelpNode.h"

namespace game {

class Tutorial_Node_1_0 : public TutorialHelpNode {
public:
    engine::AssetRef<DialogData> data;

    void Read(engine::FieldReader& r) override;
    const char* HelpId() const override { return "Tutorial_1_0_HelpMessage"; }
    void OnSetUp(Remake_TutorialController& controller) override;

private:
    engine::Routine ShowTip();
};

}  // namespace game
