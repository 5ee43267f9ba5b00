// IGameProgressionController: the run's step machine as the run save sees it. GameProgressionController
// implements it; the autosave finds it in the scene and listens to its transition and run events.
#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace game {

class IGameProgressionController {
public:
    using Listener = std::function<void()>;
    virtual ~IGameProgressionController() = default;

    // Each listener is owned: it is never called once `owner` is destroyed.
    // A screen transition starts (before the progression advances its step): `transitionStarted`.
    virtual void AddTransitionStartedListener(const engine::Object& owner, Listener listener) = 0;
    // The campaign's victory step ran: `OnRunCompleted`.
    virtual void AddRunCompletedListener(const engine::Object& owner, Listener listener) = 0;
    // The run was lost: `OnRunFailed`.
    virtual void AddRunFailedListener(const engine::Object& owner, Listener listener) = 0;
};

}  // namespace game
