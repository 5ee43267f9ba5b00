// Ref<T>: a weak handle to an engine object that reads as null once its target is destroyed.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Stores a raw pointer beside a weak_ptr to the target's life token, so holding it does not keep
// the target alive. Set fills both together, and Get, which the operators go through, yields null
// once the token has expired.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Set(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Set(other.Get());
    }

    T* Get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

    void Set(T* target) {
        ptr_ = target;
        // A null target gets an empty token, which counts as expired, so Get returns null.
        token_ = target ? static_cast<const Object*>(target)->LifeToken() : std::weak_ptr<const void>();
    }
    void Reset() { Set(nullptr); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace engine
