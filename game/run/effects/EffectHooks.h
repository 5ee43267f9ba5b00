// The listeners an item effect adds each time it is switched on, so that switching it off takes off exactly
// the listeners of one switch-on, from the same events. An effect may be on more than once at a time (the car
// battery switches the effects of other items on a second time); each switch-off undoes the latest switch-on.
//
//   void OnEffectAdd(Args& args) override {
//       hooks.Begin();
//       hooks.On(hearts, hearts->beforeTakeDamage, [this](HpEventArgs& a) { OnBeforeDamage(a); });
//   }
//   void OnEffectRemove(Args&) override { hooks.EndLast(); }
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace game {

class EffectHooks {
public:
    // `owner` owns the listeners: they are never called once it is destroyed.
    explicit EffectHooks(const engine::Object& owner) : owner_(owner) {}
    EffectHooks(const EffectHooks&) = delete;
    EffectHooks& operator=(const EffectHooks&) = delete;

    // Starts the listeners of a new switch-on.
    void Begin() { batches_.emplace_back(); }
    // A listener on an event of `source` (the object that holds the event; null for a static event), kept with
    // the current switch-on.
    template <class... A, class Fn>
    void On(const engine::Object* source, engine::Event<A...>& event, Fn&& fn) {
        if (batches_.empty()) Begin();
        const engine::ListenerId id = event.Add(owner_, std::forward<Fn>(fn));
        batches_.back().push_back(
            {source ? source->LifeToken() : std::weak_ptr<const void>{}, source != nullptr,
             [&event, id] { event.Remove(id); }});
    }
    // Takes off the listeners of the latest switch-on, leaving alone those whose event's holder is gone.
    void EndLast() {
        if (batches_.empty()) return;
        for (Hook& hook : batches_.back())
            if (!hook.hasSource || !hook.source.expired()) hook.remove();
        batches_.pop_back();
    }
    // Switch-ons whose listeners are still on.
    int Count() const { return static_cast<int>(batches_.size()); }

private:
    struct Hook {
        std::weak_ptr<const void> source;
        bool hasSource = false;
        std::function<void()> remove;
    };
    const engine::Object& owner_;
    std::vector<std::vector<Hook>> batches_;
};

}  // namespace game
