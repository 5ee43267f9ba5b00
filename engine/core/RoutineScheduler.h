// The world's scheduler of timed routines: keeps every running routine with what it waits for and
// resumes it in the frame phase that its wait belongs to.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class World;

struct RoutineTask : std::enable_shared_from_this<RoutineTask> {
    Routine::Handle handle;
    RoutineScheduler* scheduler = nullptr;
    const Component* owner = nullptr;
    WaitKind wait = WaitKind::None;
    double wakeTime = 0;
    long frameStamp = 0;
    std::function<bool()> until;
    std::shared_ptr<RoutineTask> child;
    std::weak_ptr<RoutineTask> parent;
    long resumes = 0;  // how often it was resumed; tells a stale entry of a resume list
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : world_(world) {}
    ~RoutineScheduler();

    std::shared_ptr<RoutineTask> Start(const Component* owner, Routine routine, RoutineTask* parent = nullptr);
    void Stop(RoutineTask& task);
    void StopAllOf(const Component* owner);

    void ResumeFixedStep();
    void ResumeFrame();
    void ResumeEndOfFrame();

    size_t RunningCount() const;
    // Real seconds until a routine is due: 0 for one that waits for a frame or a fixed step or polls a
    // condition, infinity when none waits (game seconds do not pass while the time scale is 0).
    double SecondsUntilDue() const;
    World& world() const { return world_; }

private:
    void Resume(RoutineTask& task);
    void Finish(RoutineTask& task);
    void ResumeWhere(bool (*due)(const RoutineTask&, const RoutineScheduler&));
    void Purge();

    friend bool IsFrameDue(const RoutineTask&, const RoutineScheduler&);
    World& world_;
    std::vector<std::shared_ptr<RoutineTask>> tasks_;
    int depth_ = 0;
};

}  // namespace engine
