// SceneListener: one listener that an achievement adds to an event of a scene object (the hearts, the gold,
// the board), remembered so that it can be taken off again: Listen replaces an earlier one, Stop removes
// it, and both do nothing to an object that is gone with its scene.
//
//   damage.Listen(*hearts, hearts->afterTakeDamage, *this, [this](auto& args) { ... });
//   damage.Stop();
#pragma once

#include <memory>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace game {

template <class... Args>
class SceneListener {
public:
    template <class Fn>
    void Listen(const engine::Object& target, engine::Event<Args...>& event, const engine::Object& owner,
                Fn fn) {
        Stop();
        life_ = target.LifeToken();
        event_ = &event;
        id_ = event.Add(owner, std::move(fn));
    }
    void Stop() {
        if (event_ && !life_.expired()) event_->Remove(id_);
        event_ = nullptr;
    }
    bool IsListening() const { return event_ && !life_.expired(); }

private:
    std::weak_ptr<const void> life_;
    engine::Event<Args...>* event_ = nullptr;
    engine::ListenerId id_ = 0;
};

}  // namespace game
