// World: the running engine. It owns the scenes and their objects, the frame loop's phases, time, the
// routine scheduler, the services that backends plug in (rendering, input, audio, ...), and the
// application notifications. A driver (the SDL window or the headless test driver) calls Step().
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class Content;
class Template;

// A backend piece that takes part in the frame: input polling, rendering, audio.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame(World&) {}  // before any game code of the frame (input)
    virtual void Render(World&) {}      // after LateUpdate
    virtual void EndFrame(World&) {}    // after the end-of-frame routines
};

// What LoadSceneAsync returns; the load takes effect at the start of the next frame.
struct SceneLoadOperation {
    std::string sceneName;
    bool isDone = false;
    float progress = 0;
};

class World {
public:
    explicit World(Content& content);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Content& content() const { return content_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    RoutineScheduler& routines() { return routines_; }

    // One frame of realDelta seconds: scene loads, input, fixed steps, Update, routines, LateUpdate,
    // rendering, end-of-frame routines, then pending destruction.
    void Step(float realDelta);

    // --- frames on demand ---
    // A frame is drawn only when what it shows has changed (the render system compares it with the last one
    // shown), and between frames a driver may wait for input. These tell the world what it cannot see for
    // itself; a request made during a frame holds for the next one.
    // Draws the next frame even if it shows nothing new (a window event, a screenshot).
    void RequestRedraw() { redrawRequested_ = true; }
    // Whether a redraw was asked for, clearing the request (the render system calls it once a frame).
    bool TakeRedrawRequest() { return std::exchange(redrawRequested_, false); }
    // Something moves or counts down: the next frame is wanted at the normal rate.
    void RequestFrame() { RequestFrameIn(0); }
    // A frame is wanted within that many seconds of real time (a timer that runs out then).
    void RequestFrameIn(double seconds);
    // How long a driver may wait for input before the next frame, in real seconds: 0 while something moves
    // or is pending, else until the earliest request or timed routine; infinity when nothing waits.
    double SecondsUntilNextFrame() const;

    // --- objects ---
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // A deep copy of a content template under a parent (null: a root of the loaded scene).
    GameObject* Instantiate(const Template& tmpl, GameObject* parent = nullptr);
    template <class T>
    T* Instantiate(const Template& tmpl, GameObject* parent = nullptr) {
        GameObject* o = Instantiate(tmpl, parent);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Destruction takes effect at the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Keeps a root object (or the root above it) across scene loads.
    void DontDestroyOnLoad(GameObject* object);

    // --- finding ---
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObject(includeInactive, [&](GameObject& o) {
            if (!found) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject(includeInactive, [&](GameObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // "Root/Child/..." in the loaded scene, then in the persistent scene.
    GameObject* Find(std::string_view path) const;
    // Visits objects depth-first, loaded scene first, then the persistent scene; stop by returning false.
    void ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;

    // --- scenes ---
    // Loads a scene of content by name at the start of the next frame; an unknown name logs an error.
    void LoadScene(const std::string& name);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    // Loads a scene at once (start-up and tests).
    bool LoadSceneNow(const std::string& name);
    Scene* activeScene() const { return active_.get(); }
    Scene& persistentScene() const { return *persistent_; }
    Event<const std::string&> sceneLoaded;

    // --- services: backends chosen at start-up (real or headless), looked up by interface type ---
    template <class T>
    void SetService(std::shared_ptr<T> service) {
        services_[std::type_index(typeid(T))] = std::static_pointer_cast<void>(service);
    }
    template <class T>
    T* Service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    void AddSystem(EngineSystem* system) { systems_.push_back(system); }
    void RemoveSystem(EngineSystem* system) { std::erase(systems_, system); }
    // A service that is also a system, under its interface T, replacing an earlier one (whose system leaves
    // the frame); a null service leaves none. The world must not outlive it.
    template <class T>
    T* SetSystemService(std::shared_ptr<T> service) {
        T* raw = service.get();
        if (T* previous = Service<T>()) RemoveSystem(previous);
        SetService<T>(std::move(service));
        if (raw) AddSystem(raw);
        return raw;
    }

    // --- application ---
    Event<bool> applicationPause;  // true when the app goes to the background
    Event<bool> applicationFocus;  // false when the app loses focus
    Event<> applicationQuit;       // before the world shuts down
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Raises applicationQuit and destroys every object (persistent ones included), with their callbacks.
    void Shutdown();

    // Engine-internal: lifecycle bookkeeping used by GameObject, Component and the content builder.
    void OnComponentAttached(Component& c);
    void ActivateTree(GameObject& root);
    void DeactivateComponent(Component& c);
    void ActivateComponent(Component& c);
    bool buildingContent() const { return buildDepth_ > 0; }
    void BeginContentBuild() { ++buildDepth_; }
    void EndContentBuild() { --buildDepth_; }
    Scene& TargetScene();

private:
    void StartPending();
    void RunFixedSteps();
    void ProcessDestroyQueue();
    void ApplyPendingLoad();
    void EndComponents(const std::vector<Component*>& all);
    void DestroyImmediateRoots(std::vector<std::unique_ptr<GameObject>>& roots);

    Content& content_;
    Time time_;
    RoutineScheduler routines_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Component*> components_;  // every live component, in creation order
    std::vector<Component*> pendingStart_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::shared_ptr<SceneLoadOperation> pendingLoad_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<EngineSystem*> systems_;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    bool redrawRequested_ = true;  // the first frame is always drawn
    double frameWantedAt_ = 0;     // unscaled time of the earliest frame asked for during this frame
    int buildDepth_ = 0;
};

}  // namespace engine
