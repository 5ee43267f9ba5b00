// A handler that removes itself from its event when it runs: the way a step acts once, later (at the end of a
// fade-in, when a window closes, ...). Owned like any listener: never called once `owner` is destroyed.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/Event.h"

namespace game {

template <class... Args, class Fn>
engine::ListenerId AddOneTimeListener(engine::Event<Args...>& event, const engine::Object& owner, Fn fn) {
    auto id = std::make_shared<engine::ListenerId>(0);
    *id = event.Add(owner, [&event, id, fn = std::move(fn)](Args... args) mutable {
        event.Remove(*id);
        fn(args...);
    });
    return *id;
}

}  // namespace game
