// Panning: once the camera has travelled `cameraDistnceNeeded` world units (in any directions), its dialog
// starts; it completes at the next dialog end, leaving its help text in the popup.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "game/presentation/tutorial/nodes/TutorialHelpNode.h"

namespace game {

class Tutorial_Node_0_3 : public TutorialHelpNode {
public:
    float cameraDistnceNeeded = 10;
    bool isChecking = false;
    engine::AssetRef<DialogData> dialogToStart;
    engine::Vec3 camPos;
    TutorialInputHint hint;

    void Read(engine::FieldReader& r) override;
    const char* HelpId() const override { return "Tutorial_0_3_HelpMessage"; }
    void OnSetUp(Remake_TutorialController& controller) override;
    void OnComplete() override { hint.Hide(); }

protected:
    void Update() override;
};

}  // namespace game
