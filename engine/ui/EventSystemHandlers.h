// Finding pointer-event handlers on an object and its parents.
#pragma once

#include "engine/core/GameObject.h"

namespace engine {

template <class H>
H* FindHandler(GameObject* object, GameObject** owner) {
    for (GameObject* o = object; o; o = o->parent()) {
        for (auto& c : o->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<H*>(c.get())) {
                if (owner) *owner = o;
                return h;
            }
        }
    }
    if (owner) *owner = nullptr;
    return nullptr;
}

}  // namespace engine
