// Brings the magic wand's agent back on a continued run: when the run starts and its save holds the agent's
// part with remembered kinds, the agent is created from its template (it then loads its kinds and uncovers
// them on the next board drawn). A run saved before any magic-wand hit creates no agent.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game {

class IChallengeRegistry;
class SaveLoadController;

class MagicWand_SaveLoadController : public engine::Component {
public:
    engine::AssetRef<IChallengeRegistry> ChallengeRunController;  // the challenge registry
    game::SaveLoadController* SaveLoadController = nullptr;  // the profile store, taken when it starts
    engine::TemplateRef prefab;                              // the wand agent

    void Read(engine::FieldReader& r) override;

    // At a run's start: the agent, when the run save remembers kinds and no agent exists yet.
    void OnRunStarted();

protected:
    void Start() override;
};

}  // namespace game
