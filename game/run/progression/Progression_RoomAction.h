// The base of the steps that open a room between levels (the shop, the treasure room): the room opens when
// the transition screen is opaque, and the transition shows the step's text.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/localization/ILocalizationCollectable.h"
#include "game/run/campaign/ProgressionAction.h"

namespace game {

class Progression_RoomAction : public ProgressionAction, public ILocalizationCollectable {
public:
    engine::Ref<GameProgressionController> controller;  // the progression, while the step lasts

    // Keeps the progression and opens the room at the end of the fade-in.
    void DoAction(GameProgressionController& progression, MainGameLevelMapController* main) override;
    std::string GetTransitionName(GameProgressionController& progression) override;
    bool WaitsForFadeIn() const override { return true; }

    std::vector<LocalizedString> OnLocalizationCollection() const override {
        return {{TextKey(), DefaultText()}};
    }
    std::vector<std::string> GetLocalizationIDs() const override { return {TextKey()}; }
    bool SkipLocalization() const override { return false; }

protected:
    virtual std::string TextKey() const = 0;
    virtual std::string DefaultText() const = 0;
    // Opens the room; the step moves the run on when the room is done.
    virtual void OpenRoom(GameProgressionController& progression) = 0;
};

}  // namespace game
