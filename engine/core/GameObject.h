// GameObject: a node of the scene tree with a transform, an active flag, components and children.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class DataAsset;
class Scene;
class World;

class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    std::string name;

    World& world() const { return world_; }
    Scene* scene() const;
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    // Moves this object under a new parent (null: a root of its scene). Keeps the world position when asked.
    void SetParent(GameObject* newParent, bool worldPositionStays = false);
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // The object's place among its parent's children (or its scene's roots); later siblings draw on top.
    int GetSiblingIndex() const;
    // Moves the object to a place among its siblings (clamped to the list).
    void SetSiblingIndex(int index);
    GameObject* FindChild(std::string_view childName) const;
    // A descendant by a path of names separated by '/'.
    GameObject* FindByPath(std::string_view path);
    std::string Path() const;

    // Adds a component; it wakes at once when the object is active (outside a content build).
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* Attach(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    bool destroyQueued() const { return destroyQueued_; }
    // Inline data assets read from this object's components live as long as the object.
    std::vector<std::unique_ptr<DataAsset>>& ownedAssets() { return ownedAssets_; }

private:
    friend class World;
    friend class Scene;
    friend class ObjectBuilder;
    void RefreshActive(bool parentActive);
    std::vector<std::unique_ptr<GameObject>>* Siblings() const;
    void EndLifeTree();

    World& world_;
    Transform transform_;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    std::vector<std::unique_ptr<DataAsset>> ownedAssets_;  // inline assets read from its components
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

}  // namespace engine
