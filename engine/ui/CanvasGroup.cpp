// Canvas groups and their combined state.
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void CanvasGroup::Read(FieldReader& r) {
    r.Field("alpha", alpha);
    r.Field("interactable", interactable);
    r.Field("blocksRaycasts", blocksRaycasts);
}

// Walks from the object itself up to the root. Alphas of 0.5 on the object and 0.5 on its parent
// give 0.25, while a single false flag anywhere on the way decides for the whole subtree. Without
// enabled groups the defaults stand.
GroupState GroupStateOf(const GameObject& object) {
    GroupState s;
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            s.alpha *= g->alpha;
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
        }
    }
    return s;
}

ENGINE_COMPONENT(CanvasGroup);

}  // namespace engine
