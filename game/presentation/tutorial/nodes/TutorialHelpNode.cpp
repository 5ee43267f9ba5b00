// The delayed input hint.
#include "game/presentation/tutorial/nodes/TutorialHelpNode.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace game {

namespace {

// Shows an input hint after a wait, in a coroutine run by the node that owns the hint. Show and
// Hide share one routine handle, so a hint has at most one wait pending. The coroutine takes its
// arguments by value, as it goes on after the call that started it has returned.
engine::Routine ShowAfter(engine::Ref<engine::GameObject> hint, float delay) {
    co_await engine::WaitForSeconds{delay};
    if (hint) hint->SetActive(true);
}

}  // namespace

void TutorialInputHint::Read(engine::FieldReader& r) {
    r.Field("InputHelp_GM", InputHelp_GM);
    r.Field("inputHelpDelay", inputHelpDelay);
}

void TutorialInputHint::Show(engine::Component& owner) {
    savedCo.Stop();
    savedCo = owner.StartCoroutine(ShowAfter(InputHelp_GM, inputHelpDelay));
}

void TutorialInputHint::Hide() {
    if (InputHelp_GM) InputHelp_GM->SetActive(false);
    // Hiding alone is not enough: with a delay of 5, a hint hidden after 2 seconds would still
    // appear 3 seconds later.
    savedCo.Stop();
}

}  // namespace game
