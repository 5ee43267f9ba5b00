// The room counters: with the items off, each transition end starts its dialog, each dialog end shows its
// help and the input hint; it completes when a room counter is hovered or tapped, and the items come on.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "game/presentation/tutorial/nodes/TutorialHelpNode.h"

namespace game {

class UnlockedRoomsCounterUIController;

class Tutorial_Node_1_1 : public TutorialHelpNode {
public:
    engine::AssetRef<DialogData> dialogToStart;
    engine::Ref<UnlockedRoomsCounterUIController> counterUI;  // the scene's when not set
    TutorialInputHint hint;

    void Read(engine::FieldReader& r) override;
    const char* HelpId() const override { return "Tutorial_1_1_HelpMessage"; }
    void OnSetUp(Remake_TutorialController& controller) override;
    void OnComplete() override;
};

}  // namespace game
