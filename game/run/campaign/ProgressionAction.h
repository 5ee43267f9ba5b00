// One campaign step's behaviour (load a level, open a shop, end the run, ...), a shared data asset. The
// progression asks for the step's transition name before it advances its step index and runs DoAction right
// after; a step that must act later hangs one-time handlers on the progression's events. A step that waits
// for the transition's fade-in to end must run behind a transition, or it would wait forever: the content
// check refuses it otherwise.
#pragma once

#include <string>

#include "engine/core/Assets.h"

namespace game {

class GameProgressionController;
class MainGameLevelMapController;

class ProgressionAction : public engine::DataAsset {
public:
    bool needTransition = false;  // the step runs behind the transition screen

    void Read(engine::FieldReader& r) override { r.Field("needTransition", needTransition); }
    void Validate(engine::ContentProblems& problems) const override {
        if (WaitsForFadeIn() && !needTransition)
            Problem(problems, "needTransition", "the step acts when the transition's fade-in ends");
    }

    virtual void DoAction(GameProgressionController& progression, MainGameLevelMapController* main) {
        (void)progression, (void)main;
    }
    // The text the transition screen shows for the step; empty by default.
    virtual std::string GetTransitionName(GameProgressionController& progression) {
        (void)progression;
        return {};
    }
    // Whether the step plays the level of its campaign entry (the campaign's content check).
    virtual bool UsesLevel() const { return false; }
    // Whether the step acts only when the transition's fade-in ends.
    virtual bool WaitsForFadeIn() const { return false; }
};

}  // namespace game
