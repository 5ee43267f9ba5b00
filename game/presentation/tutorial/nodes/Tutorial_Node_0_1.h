// The tutorial's first node: the intro dialog, with the items off; it completes when that dialog has been
// read (other dialogs do not count), leaving its help text in the popup.
#pragma once

#include "engine/core/Assets.h"
#include "game/presentation/tutorial/nodes/TutorialHelpNode.h"

namespace game {

class Tutorial_Node_0_1 : public TutorialHelpNode {
public:
    engine::AssetRef<DialogData> introDialog;

    void Read(engine::FieldReader& r) override;
    const char* HelpId() const override { return "Tutorial_0_1_HelpMessage"; }
    void OnSetUp(Remake_TutorialController& controller) override;
};

}  // namespace game
