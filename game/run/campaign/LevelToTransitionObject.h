// Which room of the transition screen's strip stands for a campaign step: a strip-room template per step
// action, and the boss room that ends every strip.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Template.h"

namespace game {

class ProgressionAction;

class LevelToTransitionObject : public engine::DataAsset {
public:
    struct InterpreterData {
        engine::AssetRef<ProgressionAction> action;
        engine::TemplateRef TransitionRoom;  // a TransitionRoom template

        void Read(engine::FieldReader& r);
    };

    std::vector<InterpreterData> interpreterDatas;
    engine::TemplateRef bossRoom;
    engine::TemplateRef defaultRoom;  // a step behind a transition that no entry names (a rewritten step)

    void Read(engine::FieldReader& r) override;

    // The room of the first entry for that action; else, for an action behind a transition, defaultRoom;
    // else null.
    const engine::Template* GetTransitionRoom(const ProgressionAction* action) const;
};

}  // namespace game
