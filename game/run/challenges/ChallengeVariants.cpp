// The challenges' own set-ups.
#include "game/run/challenges/ChallengeVariants.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/run/challenges/Challenge_Agent.h"
#include "game/run/challenges/IHiddenCounts.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

// Gives three kinds of challenge an extra step at run start, carried out in the world of the
// progression passed in: one hides counts on the objects it finds, the others create an object
// from a template. The overrides of Read and Validate call the base version first, so the common
// rules still load and are checked.
void BlindChallenge::OnSetUp(GameProgressionController& progression, MainGameLevelMapController*) {
    for (IHiddenCounts* counts : progression.world().FindObjectsOfType<IHiddenCounts>(true)) counts->HideCounts();
}

void Darkness_Challenge::Read(engine::FieldReader& r) {
    ChallengeRunData::Read(r);
    r.Required("DarknessController", DarknessController);
}

void Darkness_Challenge::OnSetUp(GameProgressionController& progression, MainGameLevelMapController*) {
    if (DarknessController) progression.world().Instantiate(*DarknessController);
}

void CustomAgentChallenge::Read(engine::FieldReader& r) {
    ChallengeRunData::Read(r);
    r.Required("prefab", prefab);
}

void CustomAgentChallenge::Validate(engine::ContentProblems& problems) const {
    ChallengeRunData::Validate(problems);
    // A null prefab or prototype raises no problem here; only an existing prototype is asked for
    // the component that OnSetUp needs.
    engine::GameObject* prototype = prefab ? prefab->Prototype() : nullptr;
    if (prototype && !prototype->GetComponent<Challenge_Agent>())
        Problem(problems, "prefab", "the template has no Challenge_Agent");
}

void CustomAgentChallenge::OnSetUp(GameProgressionController& progression, MainGameLevelMapController* main) {
    if (!prefab) return;
    // The agent does the real set-up and gets both arguments unchanged.
    if (auto* agent = progression.world().Instantiate<Challenge_Agent>(*prefab)) agent->OnSetUp(progression, main);
}

ENGINE_ASSET(BlindChallenge);
ENGINE_ASSET(Darkness_Challenge);
ENGINE_ASSET(CustomAgentChallenge);

}  // namespace game
