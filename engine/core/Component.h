// Component: the base of everything attached to a game object.
// Lifecycle, called by the world: Awake (when the object is first active) -> OnEnable -> Start (before the
// first per-frame call) -> Update / FixedUpdate / LateUpdate -> OnDisable -> OnDestroy.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class FieldReader;
struct Time;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    const Time& time() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    bool awakened() const { return awakened_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // Fills an unset reference with the first T on this object or below it, inactive ones included
    // (references the designer may leave empty for the component to find).
    template <class T>
    void FillFromChildren(Ref<T>& ref) const {
        if (!ref) ref = GetComponentInChildren<T>(true);
    }

    // Starts a routine owned by this component; refused (with an error) when the component is not active.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle) { handle.Stop(); }
    void StopAllCoroutines();

    // Reads the component's designer fields from content; unknown keys are reported by the caller.
    virtual void Read(FieldReader&) {}
    // The registered type name (for messages and content).
    std::string_view TypeName() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyQueued_ = false;
};

}  // namespace engine
