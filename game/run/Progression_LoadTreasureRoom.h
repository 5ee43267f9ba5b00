// The treasure step: the treasure room opens when the transition screen is opaque, and once the player has
// taken an item (or the gold), the room closes and the run moves on. The transition shows
// "Transition_Treasure".
#pragma once

#include "engine/core/Ref.h"
#include "game/foundation/ILocalizationCollectable.h"
#include "game/run/ProgressionAction.h"

namespace game {

class Progression_LoadTreasureRoom : public ProgressionAction, public ILocalizationCollectable {
public:
    static constexpr const char* kTextKey = "Transition_Treasure";
    engine::Ref<GameProgressionController> controller;  // the progression, while the step lasts

    void DoAction(GameProgressionController& progression, MainGameLevelMapController* main) override;
    std::string GetTransitionName(GameProgressionController& progression) override;

    std::vector<LocalizedString> OnLocalizationCollection() const override { return {{kTextKey, "loot!"}}; }
    std::vector<std::string> GetLocalizationIDs() const override { return {kTextKey}; }
    bool SkipLocalization() const override { return false; }
};

}  // namespace game
