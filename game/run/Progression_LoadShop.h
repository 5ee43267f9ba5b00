// The shop step: the shop opens when the transition screen is opaque, and the run moves on when the player
// leaves it. The transition shows "Transition_Shop".
#pragma once

#include "engine/core/Ref.h"
#include "game/foundation/ILocalizationCollectable.h"
#include "game/run/ProgressionAction.h"

namespace game {

class Progression_LoadShop : public ProgressionAction, public ILocalizationCollectable {
public:
    static constexpr const char* kTextKey = "Transition_Shop";
    engine::Ref<GameProgressionController> controller;  // the progression, while the step lasts

    void DoAction(GameProgressionController& progression, MainGameLevelMapController* main) override;
    std::string GetTransitionName(GameProgressionController& progression) override;

    std::vector<LocalizedString> OnLocalizationCollection() const override { return {{kTextKey, "Shop"}}; }
    std::vector<std::string> GetLocalizationIDs() const override { return {kTextKey}; }
    bool SkipLocalization() const override { return false; }
};

}  // namespace game
