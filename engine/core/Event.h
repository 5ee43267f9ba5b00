// Event<Args...>: a list of listeners called in the order they were added.
// - Arguments are passed as declared: Event<Foo&> lets listeners change what the caller and later listeners see.
// - A listener may add or remove listeners (itself included) while the event runs: removed ones are not called
//   again, added ones wait for the next invocation.
// - A listener added with an owner is never called once that owner has been destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // A listener without an owner lives until it is removed.
    ListenerId Add(Fn fn) { return Insert(std::move(fn), {}, nullptr, false); }
    // A listener owned by an engine object: skipped and dropped once the owner is destroyed.
    ListenerId Add(const Object& owner, Fn fn) { return Insert(std::move(fn), owner.LifeToken(), &owner, true); }

    bool Remove(ListenerId id) {
        for (auto& e : entries_) {
            if (e->id == id && !e->removed) {
                e->removed = true;
                Compact();
                return true;
            }
        }
        return false;
    }

    // Removes every listener of an owner.
    void RemoveAll(const Object& owner) {
        for (auto& e : entries_)
            if (e->owner == &owner) e->removed = true;
        Compact();
    }

    void Clear() {
        for (auto& e : entries_) e->removed = true;
        Compact();
    }

    void Invoke(Args... args) {
        ++depth_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            std::shared_ptr<Entry> e = entries_[i];  // keeps the entry alive if a listener clears the list
            if (e->removed) continue;
            if (e->owned && e->ownerToken.expired()) {
                e->removed = true;
                continue;
            }
            e->fn(args...);
        }
        --depth_;
        Compact();
    }

    // Live listeners (owners still alive, not removed).
    size_t Count() const {
        size_t n = 0;
        for (auto& e : entries_)
            if (!e->removed && !(e->owned && e->ownerToken.expired())) ++n;
        return n;
    }

private:
    struct Entry {
        ListenerId id;
        Fn fn;
        std::weak_ptr<const void> ownerToken;
        const Object* owner;
        bool owned;
        bool removed = false;
    };

    ListenerId Insert(Fn fn, std::weak_ptr<const void> token, const Object* owner, bool owned) {
        const ListenerId id = ++nextId_;
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(fn), std::move(token), owner, owned}));
        return id;
    }

    void Compact() {
        if (depth_ > 0) return;
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) {
            return e->removed || (e->owned && e->ownerToken.expired());
        });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId nextId_ = 0;
    int depth_ = 0;
};

}  // namespace engine
