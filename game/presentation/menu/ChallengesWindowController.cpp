// The challenge screen before the preparation screen.
#include "game/presentation/menu/ChallengesWindowController.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/menu/ChallengesWindowElement.h"

namespace game {

// Collects the challenge tiles below this object at the start and writes how many are completed.
// The tiles look up their completion in Awake, so the count waits for Start; it is taken once and
// does not follow later changes.
void ChallengesWindowController::Read(engine::FieldReader& r) {
    r.Field("completedCount", completedCount);
}

void ChallengesWindowController::Start() {
    // The list holds plain pointers that own nothing, so they are valid only as long as the tiles
    // exist. With no tiles the text is "0/0".
    elements.clear();
    gameObject().GetComponentsInChildren(elements);
    const auto completed = std::count_if(elements.begin(), elements.end(),
                                         [](const ChallengesWindowElement* e) { return e->IsCompleted(); });
    if (completedCount) completedCount->SetText(std::to_string(completed) + "/" + std::to_string(elements.size()));
}

ENGINE_COMPONENT(ChallengesWindowController);

}  // namespace game
