// Base of everything with an engine lifetime (game objects, components, data assets).
// Each object owns a life token; weak handles and event listeners watch it to know when the object is gone.
#pragma once

#include <memory>

namespace engine {

class Object {
public:
    Object() : token_(std::make_shared<char>(0)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // A weak view of this object's life; it expires when the object is destroyed.
    std::weak_ptr<const void> LifeToken() const { return token_; }
    bool IsDestroyed() const { return token_ == nullptr; }

protected:
    // Called by the owner when the object ends its life, before the memory goes.
    void EndLife() { token_.reset(); }

private:
    std::shared_ptr<char> token_;
};

}  // namespace engine
