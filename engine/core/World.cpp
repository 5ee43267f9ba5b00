// The world: object lifecycle, the frame loop's phases, scene loading and shutdown.
#include "engine/core/World.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"

namespace engine {

// Takes objects and components from creation to freeing and drives each frame through Step.
// Activation wakes and enables a component and queues it in pendingStart_, which StartPending
// drains before the update phases. Destroy only queues; ProcessDestroyQueue frees at the end of
// the frame, while scene loads and Shutdown take down whole root lists at once. Both ways pass
// through EndComponents, which drops the raw pointers in components_ and pendingStart_ before the
// owning pointers are freed.
World::World(Content& content)
    : content_(content), routines_(*this), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

World::~World() { Shutdown(); }

Scene& World::TargetScene() {
    // A nameless scene is made on demand, so objects can be created before any scene has been
    // loaded.
    if (!active_) active_ = std::make_unique<Scene>("");
    return *active_;
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(object));
    } else {
        Scene& scene = TargetScene();
        // ProcessDestroyQueue and DontDestroyOnLoad find the owning list of a root through this
        // pointer.
        raw->scene_ = &scene;
        scene.roots_.push_back(std::move(object));
    }
    return raw;
}

GameObject* World::Instantiate(const Template& tmpl, GameObject* parent) {
    ContentProblems problems;
    GameObject* object = ObjectBuilder::BuildTemplate(*this, tmpl, parent, problems, true);
    for (auto& p : problems.items()) Log::Error(p.ToString());
    return object;
}

// ---------- lifecycle ----------

void World::OnComponentAttached(Component& c) {
    components_.push_back(&c);
    // While content is being built the component is only listed, not activated from here.
    if (!buildingContent() && c.gameObject().activeInHierarchy()) ActivateComponent(c);
}

void World::ActivateComponent(Component& c) {
    if (c.IsDestroyed() || c.destroyQueued_) return;
    if (!c.awakened_) {
        // Set before the call, so an activation triggered from inside Awake does not wake it
        // twice.
        c.awakened_ = true;
        c.Awake();
    }
    // Tested after Awake, which may itself have disabled the component or its object. A disabled
    // component on an active object therefore wakes but gets no OnEnable.
    if (c.enabled_ && !c.enabledCalled_ && c.gameObject().activeInHierarchy()) {
        c.enabledCalled_ = true;
        c.OnEnable();
        // A component disabled before its Start keeps its place in the list, so enabling it again
        // must not add a second entry.
        if (!c.started_ && std::find(pendingStart_.begin(), pendingStart_.end(), &c) == pendingStart_.end())
            pendingStart_.push_back(&c);
    }
}

void World::DeactivateComponent(Component& c) {
    // OnDisable runs only as the counterpart of an earlier OnEnable, whereas the routines are
    // stopped in either case.
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
    routines_.StopAllOf(&c);
}

void World::ActivateTree(GameObject& root) {
    if (!root.activeInHierarchy()) return;
    // Indexed loops, because Awake and OnEnable may add components or children and so invalidate
    // iterators.
    for (size_t i = 0; i < root.components_.size(); ++i) ActivateComponent(*root.components_[i]);
    for (size_t i = 0; i < root.children_.size(); ++i) ActivateTree(*root.children_[i]);
}

void World::StartPending() {
    for (size_t i = 0; i < pendingStart_.size();) {
        Component* c = pendingStart_[i];
        if (c->started_) {
            pendingStart_.erase(pendingStart_.begin() + static_cast<long>(i));
        } else if (c->isActiveAndEnabled()) {
            c->started_ = true;
            // Removed before Start runs, since Start may append to the list; what it appends is
            // reached in this same pass.
            pendingStart_.erase(pendingStart_.begin() + static_cast<long>(i));
            c->Start();
        } else {
            ++i;  // waits until it is enabled
        }
    }
}

// ---------- the frame ----------

void World::Step(float realDelta) {
    if (shutDown_) return;
    if (realDelta < 0) realDelta = 0;
    time_.frameCount++;
    time_.unscaledDeltaTime = realDelta;
    time_.unscaledTime += realDelta;
    // Only the scaled clock is clamped: a real delta of 0.5 with a maximum of 1/3 and a scale of 1
    // gives a deltaTime of about 0.333, while unscaledTime gains the full 0.5.
    time_.deltaTime = std::min(realDelta, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
    // Requests last for one frame; whoever still wants a frame must call RequestFrameIn again.
    frameWantedAt_ = std::numeric_limits<double>::infinity();

    ApplyPendingLoad();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame(*this);
    StartPending();
    RunFixedSteps();
    // Starts what the fixed steps created, so it gets its Update in this frame. Components created
    // during Update have not started yet and wait for the next frame.
    StartPending();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
    }
    routines_.ResumeFrame();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
    }
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render(*this);
    routines_.ResumeEndOfFrame();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndFrame(*this);
    // Last, so that components destroyed during the phases above stay valid while the loops still
    // walk over them.
    ProcessDestroyQueue();
}

void World::RequestFrameIn(double seconds) {
    // The earliest request wins: at unscaled time 10, requests for 2 and 0.5 seconds leave 10.5.
    frameWantedAt_ = std::min(frameWantedAt_, time_.unscaledTime + std::max(seconds, 0.0));
}

double World::SecondsUntilNextFrame() const {
    // A component waiting to start starts in the next frame, unless it waits to be enabled first.
    const bool startDue = std::any_of(pendingStart_.begin(), pendingStart_.end(),
                                      [](const Component* c) { return !c->started_ && c->isActiveAndEnabled(); });
    if (redrawRequested_ || pendingLoad_ || startDue || !destroyObjects_.empty() || !destroyComponents_.empty())
        return 0;
    // Stays infinite when nobody asked for a frame, so the result is infinite if no routine is due
    // either.
    const double untilRequest = frameWantedAt_ - time_.unscaledTime;
    return std::max(0.0, std::min(untilRequest, routines_.SecondsUntilDue()));
}

void World::RunFixedSteps() {
    const double step = time_.fixedDeltaTime;
    // A step of zero or less would keep the loop below from ending.
    if (step <= 0) return;
    // During a step deltaTime holds the fixed step, and the frame's value is put back afterwards.
    // With a step of 0.02 and a clock 0.05 ahead, two steps run and the remaining 0.01 carries
    // over to the next frame.
    const float frameDelta = time_.deltaTime;
    // A small tolerance keeps accumulated float steps from skipping one that is due.
    while (time_.fixedTime + step <= time_.time + 1e-9) {
        time_.fixedTime += step;
        time_.inFixedStep = true;
        time_.deltaTime = time_.fixedDeltaTime;
        // Components created in an earlier step thus take part from the next step on.
        StartPending();
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i];
            if (c && c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
        }
        routines_.ResumeFixedStep();
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }
}

// ---------- destruction ----------

void World::Destroy(GameObject* object) {
    if (!object || object->IsDestroyed() || object->destroyQueued_) return;
    object->destroyQueued_ = true;
    // Queued as a Ref because the object may go earlier with its parent's tree; the entry then
    // reads null and is skipped.
    destroyObjects_.push_back(Ref<GameObject>(object));
}

void World::Destroy(Component* component) {
    if (!component || component->IsDestroyed() || component->destroyQueued_) return;
    component->destroyQueued_ = true;
    destroyComponents_.push_back(Ref<Component>(component));
}

namespace {
void CollectComponents(GameObject& o, std::vector<Component*>& out) {
    for (auto& c : o.components()) out.push_back(c.get());
    for (auto& ch : o.children()) CollectComponents(*ch, out);
}
}  // namespace

// Components that are going away: each is disabled (its routines stop, as on any disable), then those that
// woke hear OnDestroy (routines started there stop too), and no frame phase reaches them any more.
void World::EndComponents(const std::vector<Component*>& all) {
    // A separate pass, so that every component in the group has been disabled before the first
    // OnDestroy runs.
    for (Component* c : all) DeactivateComponent(*c);
    for (Component* c : all) {
        if (c->awakened_ && !c->IsDestroyed()) c->OnDestroy();
        routines_.StopAllOf(c);
    }
    std::unordered_set<const Component*> gone(all.begin(), all.end());
    // Erasing shifts the indexes, so this must not run inside a walk over components_.
    std::erase_if(components_, [&](Component* c) { return gone.count(c) > 0; });
    std::erase_if(pendingStart_, [&](Component* c) { return gone.count(c) > 0; });
}

namespace {
// Takes the owning pointer of `item` out of `list` (it is freed when the result goes).
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T* item) {
    std::unique_ptr<T> taken;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == item) {
            // Moved out before the erase, so the item's destructor runs only when the list is
            // whole again.
            taken = std::move(*it);
            list.erase(it);
            break;
        }
    return taken;
}
}  // namespace

void World::ProcessDestroyQueue() {
    // OnDisable and OnDestroy may queue more destruction, so rounds repeat until both queues are
    // empty.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Taking the queue away lets handlers push to a fresh one while this one is walked.
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects) {
            GameObject* o = ref.Get();
            if (!o) continue;
            std::vector<Component*> all;
            CollectComponents(*o, all);
            EndComponents(all);
            o->EndLifeTree();
            // The returned pointer is discarded, which frees the object and its children right
            // here.
            TakeOut(o->parent_ ? o->parent_->children_ : o->scene_->roots_, o);
        }
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : comps) {
            Component* c = ref.Get();
            if (!c) continue;
            EndComponents({c});
            c->EndLife();
            TakeOut(c->owner_->components_, c);
        }
    }
}

void World::DestroyImmediateRoots(std::vector<std::unique_ptr<GameObject>>& roots) {
    std::vector<Component*> all;
    for (auto& r : roots) CollectComponents(*r, all);
    // Ends the components of all roots before any object is freed, so handlers can still reach the
    // other objects of the group.
    EndComponents(all);
    for (auto& r : roots) r->EndLifeTree();
    // Empties the caller's list before the destructors run.
    auto doomed = std::move(roots);
    roots.clear();
    doomed.clear();
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Climbs to the topmost ancestor: keeping a child keeps its whole tree.
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    Scene* from = root->scene_;
    if (!from || from == persistent_.get()) return;
    for (auto it = from->roots_.begin(); it != from->roots_.end(); ++it)
        if (it->get() == root) {
            // Only ownership moves; the object's address stays the same, so existing pointers to
            // it hold.
            persistent_->roots_.push_back(std::move(*it));
            from->roots_.erase(it);
            root->scene_ = persistent_.get();
            return;
        }
}

void World::Shutdown() {
    if (shutDown_) return;
    // Listeners are told while the objects still exist. Once the flag below is set, Step does
    // nothing.
    applicationQuit.Invoke();
    shutDown_ = true;
    // Both scenes are joined into one list, so their components are ended as one group.
    std::vector<std::unique_ptr<GameObject>> all;
    if (active_) {
        for (auto& r : active_->roots_) all.push_back(std::move(r));
        active_->roots_.clear();
    }
    for (auto& r : persistent_->roots_) all.push_back(std::move(r));
    persistent_->roots_.clear();
    DestroyImmediateRoots(all);
}

// ---------- finding ----------

namespace {
// Returns false only when the visitor asked to end the whole walk. A destroyed or skipped inactive
// object returns true, which leaves out its subtree and goes on with its siblings.
bool Visit(GameObject& o, bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    if (o.IsDestroyed()) return true;
    if (!includeInactive && !o.activeInHierarchy()) return true;
    if (!visit(o)) return false;
    for (size_t i = 0; i < o.children().size(); ++i)
        if (!Visit(*o.children()[i], includeInactive, visit)) return false;
    return true;
}
}  // namespace

void World::ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
    for (Scene* s : {active_.get(), persistent_.get()}) {
        // There is no active scene until one is loaded or a root object is created.
        if (!s) continue;
        for (size_t i = 0; i < s->roots_.size(); ++i)
            if (!Visit(*s->roots_[i], includeInactive, visit)) return;
    }
}

GameObject* World::Find(std::string_view path) const {
    // The active scene wins when both scenes have an object at the path.
    if (active_)
        if (GameObject* o = active_->FindByPath(path)) return o;
    return persistent_->FindByPath(path);
}

// ---------- scenes ----------

void World::LoadScene(const std::string& name) { LoadSceneAsync(name); }

std::shared_ptr<SceneLoadOperation> World::LoadSceneAsync(const std::string& name) {
    if (!content_.FindScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: there is no such scene in the content");
        return nullptr;
    }
    // Replaces a request that has not been applied yet, so only the latest one is loaded at the
    // start of the next frame.
    pendingLoad_ = std::make_shared<SceneLoadOperation>();
    pendingLoad_->sceneName = name;
    return pendingLoad_;
}

void World::ApplyPendingLoad() {
    if (!pendingLoad_) return;
    // Taken out before loading, so a load requested while the new scene is being built is kept for
    // the next frame.
    auto op = std::move(pendingLoad_);
    pendingLoad_.reset();
    if (LoadSceneNow(op->sceneName)) {
        op->progress = 1;
        op->isDone = true;
    }
}

bool World::LoadSceneNow(const std::string& name) {
    const Json* desc = content_.FindScene(name);
    if (!desc) {
        Log::Error("Scene '" + name + "' couldn't be loaded: there is no such scene in the content");
        return false;
    }
    // Only the active scene is torn down; objects in the persistent scene live on.
    if (active_) DestroyImmediateRoots(active_->roots_);
    // Must precede the build, because TargetScene puts new root objects into active_.
    active_ = std::make_unique<Scene>(name);
    ContentProblems problems;
    ObjectBuilder::BuildScene(*this, *desc, "scenes/" + name + ".json", problems, true);
    // Content problems are logged but do not fail the load: listeners are still told and the
    // result is true.
    for (auto& p : problems.items()) Log::Error(p.ToString());
    sceneLoaded.Invoke(name);
    return true;
}

}  // namespace engine
