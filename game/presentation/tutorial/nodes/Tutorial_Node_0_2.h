// Zooming out: once the camera has zoomed out to `cameraSizeNeeded`, its dialog starts, the items come on
// and every secret room not yet found is drawn; each dialog end shows its help; it completes when the level
// is over.
#pragma once

#include "engine/core/Assets.h"
#include "game/presentation/tutorial/nodes/TutorialHelpNode.h"

namespace game {

class Tutorial_Node_0_2 : public TutorialHelpNode {
public:
    float cameraSizeNeeded = 8;
    bool isChecking = false;
    engine::AssetRef<DialogData> dialogToStart;
    TutorialInputHint hint;

    void Read(engine::FieldReader& r) override;
    const char* HelpId() const override { return "Tutorial_0_2_HelpMessage"; }
    void OnSetUp(Remake_TutorialController& controller) override;
    void OnComplete() override { hint.Hide(); }

protected:
    void Update() override;
};

}  // namespace game
