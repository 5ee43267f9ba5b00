// Game objects, components and transforms: the tree and the lifecycle calls that follow activation.
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

// ---------- Transform ----------

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

namespace {
// Turns the point about the z axis and leaves z alone: (1, 0, 5) by 90 degrees becomes (0, 1, 5).
Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    const double r = degrees * 3.14159265358979323846 / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    return {static_cast<float>(v.x * c - v.y * s), static_cast<float>(v.x * s + v.y * c), v.z};
}
}  // namespace

// Scales, rotates, then moves, and hands the result to the parent, which does the same. With scale
// 2, rotation 90 and position (5, 0, 0), local (1, 0, 0) becomes (2, 0, 0), (0, 2, 0), then (5, 2,
// 0) in the parent's space.
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    Vec3 p = Rotate(scaled, localRotation) + localPosition;
    if (Transform* t = parent()) return t->TransformPoint(p);
    return p;
}

// Undoes TransformPoint in the opposite order: ancestors from the root down, then this position,
// rotation and scale.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent() ? parent()->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition, -localRotation);
    // An axis scaled to zero has lost its coordinate, so it yields 0 instead of infinity or NaN.
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(p.x, localScale.x), div(p.y, localScale.y), div(p.z, localScale.z)};
}

Vec3 Transform::position() const {
    // localPosition is already in the parent's space; passing it through this object's own
    // TransformPoint would add its offset twice.
    if (Transform* t = parent()) return t->TransformPoint(localPosition);
    return localPosition;
}

void Transform::SetPosition(Vec3 world) {
    localPosition = parent() ? parent()->InverseTransformPoint(world) : world;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    if (Transform* t = parent()) {
        Vec3 ps = t->lossyScale();
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

// Angles are summed without wrapping: 270 under a parent at 180 gives 450.
float Transform::rotation() const { return localRotation + (parent() ? parent()->rotation() : 0.0f); }

// ---------- Component ----------

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const Time& Component::time() const { return owner_->world().time(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyQueued_ && !IsDestroyed();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored, so a change made while inactive or during a content build is
    // kept although no lifecycle call follows here.
    if (!owner_ || !owner_->activeInHierarchy() || world().buildingContent()) return;
    if (enabled) world().ActivateComponent(*this);
    else world().DeactivateComponent(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        Log::Error("Coroutine couldn't be started because '" + owner_->name + "' is not active");
        return {};
    }
    // The component is passed as the routine's owner, the same key StopAllCoroutines uses to find
    // it.
    return RoutineHandle(world().routines().Start(this, std::move(routine)));
}

void Component::StopAllCoroutines() { world().routines().StopAllOf(this); }

std::string_view Component::TypeName() const { return TypeRegistry<Component>::Instance().NameOf(*this); }

// ---------- GameObject ----------

GameObject::GameObject(World& world, std::string name_) : name(std::move(name_)), world_(world), transform_(*this) {}

GameObject::~GameObject() = default;

Scene* GameObject::scene() const {
    // scene_ is kept on roots only, SetParent clears it on children, so the answer comes from the
    // topmost ancestor and is null if that one has no scene.
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner must be set before the world is told, because the component reaches its transform
    // and world through it.
    raw->owner_ = this;
    components_.push_back(std::move(component));
    world_.OnComponentAttached(*raw);
    return raw;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Descendants depend on this object only through its effective state, so an unchanged one ends
    // the walk. Activating a child of an inactive parent changes activeSelf_ and stops here.
    if (now == activeInHierarchy_) {
        return;
    }
    // Stored before the calls below, so isActiveAndEnabled already answers with the new state
    // inside them.
    activeInHierarchy_ = now;
    if (!world_.buildingContent()) {
        // Indexed, with the size read again each turn, because a component attached during these
        // calls can reallocate the vector and would invalidate iterators.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (now) world_.ActivateComponent(c);
            else world_.DeactivateComponent(c);
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(now);
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (auto& c : children_)
        if (c->name == childName) return c.get();
    return nullptr;
}

GameObject* GameObject::FindByPath(std::string_view path) {
    GameObject* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Empty parts and "." stay on the current object, so "a//./b" equals "a/b" and an empty
        // path returns this object.
        if (!part.empty() && part != ".") current = current->FindChild(part);
        // Needed to end the loop: npos + 1 wraps to 0, so the last part would never be removed.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return current;
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // The walk starts at newParent itself, so parenting an object to itself is refused too. A
    // cycle would leave the objects owning each other.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            Log::Error("Cannot parent '" + name + "' under its own descendant");
            return;
        }
    // Must be read before parent_ changes, while the old ancestors still define it.
    const Vec3 worldPos = transform_.position();
    std::unique_ptr<GameObject> self;
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == this) {
                // Ownership moves out before the erase, which would otherwise destroy this object
                // in the middle of its own method.
                self = std::move(*it);
                list.erase(it);
                return;
            }
    };
    Scene* ownScene = scene();
    if (parent_) take(parent_->children_);
    else if (ownScene) take(ownScene->roots_);
    if (!self) return;
    parent_ = newParent;
    if (newParent) {
        scene_ = nullptr;
        newParent->children_.push_back(std::move(self));
    } else {
        Scene& target = ownScene ? *ownScene : world_.TargetScene();
        scene_ = &target;
        target.roots_.push_back(std::move(self));
    }
    // Converts through the new parent, so it has to follow the relinking. Only the position is
    // kept; local rotation and scale now apply under the new parent.
    if (worldPositionStays) transform_.SetPosition(worldPos);
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

std::vector<std::unique_ptr<GameObject>>* GameObject::Siblings() const {
    if (parent_) return &parent_->children_;
    Scene* own = scene();
    return own ? &own->roots_ : nullptr;
}

int GameObject::GetSiblingIndex() const {
    if (auto* list = Siblings())
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto* list = Siblings();
    const int from = GetSiblingIndex();
    if (!list || from < 0) return;
    // A found index means the list is not empty, so the upper bound is at least 0, as clamp
    // requires.
    const int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    auto begin = list->begin();
    // Rotating shifts the objects in between by one and keeps their order: in [a, b, c, d], moving
    // 3 to 1 gives [a, d, b, c], and moving 0 to 2 gives [b, c, a, d].
    if (to < from) std::rotate(begin + to, begin + from, begin + from + 1);
    else if (to > from) std::rotate(begin + from, begin + from + 1, begin + to + 1);
}

// Works from the components through the children to the object itself, so its own EndLife runs
// after everything below it.
void GameObject::EndLifeTree() {
    for (auto& c : components_) c->EndLife();
    for (auto& ch : children_) ch->EndLifeTree();
    EndLife();
}

// ---------- Scene ----------

GameObject* Scene::FindRoot(std::string_view rootName) const {
    for (auto& r : roots_)
        if (r->name == rootName) return r.get();
    return nullptr;
}

GameObject* Scene::FindByPath(std::string_view path) const {
    const size_t slash = path.find('/');
    // The first part must name a root exactly; "." and empty parts are skipped only in the
    // remainder.
    GameObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->FindByPath(path.substr(slash + 1));
}

}  // namespace engine
