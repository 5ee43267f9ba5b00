// The next run's choice.
#include "game/meta/runstart/RunStartDataAgent.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/challenges/ChallengeRunData.h"

namespace game {

// Holds the choice of the next run in a single instance that survives scene loads; SetUp replaces
// the choice and tells the listeners.
void RunStartDataAgent::Read(engine::FieldReader& r) {
    r.Field("runType", runType);
    r.Field("campaign", campaign);
    r.Field("challenge", challenge);
}

void RunStartDataAgent::SetUp(RunType type, CompainLevelsData_SO* newCampaign, ChallengeRunData* newChallenge) {
    runType = type;
    campaign = newCampaign;
    challenge = newChallenge;
    // Raised after all three fields are written, so a listener sees the new choice whole. A null
    // challenge has by then replaced the earlier one.
    Changed.Invoke();
}

void RunStartDataAgent::Awake() {
    // The old copy's choice is not taken over; the new copy starts from its own fields.
    if (Instance && Instance != this) world().Destroy(&Instance->gameObject());
    Instance = this;
    world().DontDestroyOnLoad(&gameObject());
}

void RunStartDataAgent::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

ENGINE_COMPONENT(RunStartDataAgent);

}  // namespace game
