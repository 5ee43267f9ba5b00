// The routine scheduler: starting, waiting, resuming and stopping coroutines.
#include <algorithm>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

// ---------- promise ----------

void Routine::promise_type::unhandled_exception() {
    // The coroutine calls this inside its own handler, so the bare throw rethrows the active
    // exception to reach its message. The exception ends here: the coroutine goes on to its final
    // suspension, Resume sees it as done, and a waiting parent continues.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown exception");
    }
}

namespace {
// Records in the task what it waits for; the scheduler's resume passes read it later. Without a
// task nothing could resume the coroutine, so the await is reported as ready and goes straight on.
Routine::Awaiter Suspend(RoutineTask* task, WaitKind kind, double wake = 0) {
    if (!task) return {true};
    const Time& t = task->scheduler->world().time();
    task->wait = kind;
    task->wakeTime = wake;
    task->frameStamp = t.frameCount;
    return {false};
}
}  // namespace

Routine::Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    // The wait is kept as an absolute time on the scaled clock: 0.5 seconds asked for at time 3
    // gives a wake time of 3.5.
    return Suspend(task, WaitKind::Seconds, task ? task->scheduler->world().time().time + w.seconds : 0);
}
Routine::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    return Suspend(task, WaitKind::RealSeconds, task ? task->scheduler->world().time().unscaledTime + w.seconds : 0);
}
Routine::Awaiter Routine::promise_type::await_transform(NextFrame) { return Suspend(task, WaitKind::NextFrame); }
Routine::Awaiter Routine::promise_type::await_transform(EndOfFrame) { return Suspend(task, WaitKind::EndOfFrame); }
Routine::Awaiter Routine::promise_type::await_transform(NextFixedStep) { return Suspend(task, WaitKind::FixedStep); }
Routine::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    // A condition that already holds does not suspend at all; otherwise it is polled once a frame,
    // from the next frame on.
    if (!task || !w.condition || w.condition()) return {true};
    task->until = std::move(w.condition);
    return Suspend(task, WaitKind::Until);
}
Routine::Awaiter Routine::promise_type::await_transform(Routine child) {
    if (!task || !child.Valid()) return {true};
    // Start runs the child up to its first wait, so it may have ended by the next line; the parent
    // then carries on without suspending.
    auto childTask = task->scheduler->Start(task->owner, std::move(child), task);
    if (!childTask || childTask->finished) return {true};
    task->child = childTask;
    return Suspend(task, WaitKind::Child);
}

// ---------- handle ----------

bool RoutineHandle::IsRunning() const {
    auto t = task_.lock();
    return t && !t->finished;
}

void RoutineHandle::Stop() {
    if (auto t = task_.lock()) t->scheduler->Stop(*t);
    task_.reset();
}

// ---------- scheduler ----------

RoutineScheduler::~RoutineScheduler() {
    // A coroutine handle does not free its frame when it goes, so frames still suspended are
    // destroyed by hand.
    for (auto& t : tasks_)
        if (t->handle) {
            t->handle.destroy();
            t->handle = {};
            t->finished = true;
        }
}

std::shared_ptr<RoutineTask> RoutineScheduler::Start(const Component* owner, Routine routine, RoutineTask* parent) {
    // Takes the frame over from the Routine, whose destructor would otherwise destroy it.
    Routine::Handle h = routine.Release();
    if (!h) return nullptr;
    auto task = std::make_shared<RoutineTask>();
    task->handle = h;
    task->scheduler = this;
    task->owner = owner;
    if (parent) task->parent = parent->weak_from_this();
    // Must be set before Resume, as the await_transform overloads find the scheduler through it.
    h.promise().task = task.get();
    tasks_.push_back(task);
    Resume(*task);  // runs at once up to its first wait
    return task;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    if (task.finished || !task.handle) return;
    task.wait = WaitKind::None;
    task.child.reset();
    task.until = nullptr;
    task.running = true;
    ++task.resumes;
    // While depth_ is above zero Purge does nothing, so code in the coroutine can start or stop
    // routines without tasks_ losing entries.
    ++depth_;
    task.handle.resume();
    --depth_;
    task.running = false;
    // A stop asked for while the coroutine ran takes effect here, once it is suspended and can be
    // destroyed.
    if (task.stopRequested || task.handle.done()) Finish(task);
    Purge();
}

void RoutineScheduler::Finish(RoutineTask& task) {
    if (task.finished) return;
    // Set before the frame goes, so that a local's destructor stopping this same task returns
    // early.
    task.finished = true;
    if (task.handle) {
        task.handle.destroy();
        task.handle = {};
    }
    // Still set when the task was told to stop while running and then suspended on a child.
    if (task.child) {
        auto child = std::move(task.child);
        Stop(*child);
    }
    // A parent waiting for this routine goes on at once.
    if (auto parent = task.parent.lock(); parent && !task.stopRequested) {
        if (!parent->finished && parent->wait == WaitKind::Child && parent->child.get() == &task) Resume(*parent);
    }
}

void RoutineScheduler::Stop(RoutineTask& task) {
    if (task.finished) return;
    task.stopRequested = true;
    if (task.running) return;  // finished when it next suspends
    if (task.child) {
        auto child = std::move(task.child);
        Stop(*child);
    }
    Finish(task);
    Purge();
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    // Stopping purges finished tasks from tasks_; the purge waits until the walk is over so that no
    // task slides into a visited index and is skipped.
    ++depth_;
    for (size_t i = 0; i < tasks_.size(); ++i) {
        // The copy keeps the task alive through Stop, even if tasks_ reallocates meanwhile.
        auto t = tasks_[i];
        if (t->owner == owner && !t->finished) Stop(*t);
    }
    --depth_;
    Purge();
}

void RoutineScheduler::Purge() {
    if (depth_ > 0) return;
    std::erase_if(tasks_, [](const std::shared_ptr<RoutineTask>& t) { return t->finished; });
}

bool IsFrameDue(const RoutineTask& t, const RoutineScheduler& s) {
    const Time& time = s.world().time();
    if (t.frameStamp >= time.frameCount) return false;  // waits began this frame: next frame at the earliest
    switch (t.wait) {
        case WaitKind::NextFrame: return true;
        // The tolerance absorbs rounding in the summed clock: at 1.9999999995 a wake time of 2
        // already counts as due.
        case WaitKind::Seconds: return time.time + 1e-9 >= t.wakeTime;
        case WaitKind::RealSeconds: return time.unscaledTime + 1e-9 >= t.wakeTime;
        case WaitKind::Until: return t.until && t.until();
        default: return false;
    }
}

void RoutineScheduler::ResumeWhere(bool (*due)(const RoutineTask&, const RoutineScheduler&)) {
    // Due tasks are gathered first, so a routine that waits for the same phase again is not
    // resumed twice in one pass.
    std::vector<std::pair<std::shared_ptr<RoutineTask>, long>> ready;
    for (size_t i = 0; i < tasks_.size(); ++i)
        if (!tasks_[i]->finished && due(*tasks_[i], *this)) ready.emplace_back(tasks_[i], tasks_[i]->resumes);
    for (auto& [t, resumes] : ready) {
        if (t->finished || t->resumes != resumes) continue;  // stopped, or already resumed another way
        Resume(*t);
    }
    Purge();
}

void RoutineScheduler::ResumeFixedStep() {
    ResumeWhere([](const RoutineTask& t, const RoutineScheduler&) { return t.wait == WaitKind::FixedStep; });
}

void RoutineScheduler::ResumeFrame() { ResumeWhere(IsFrameDue); }

void RoutineScheduler::ResumeEndOfFrame() {
    // The frame stamp is not checked, so a wait begun earlier in the frame ends in that same
    // frame.
    ResumeWhere([](const RoutineTask& t, const RoutineScheduler&) { return t.wait == WaitKind::EndOfFrame; });
}

double RoutineScheduler::SecondsUntilDue() const {
    const Time& time = world_.time();
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& t : tasks_) {
        if (t->finished) continue;
        switch (t->wait) {
            case WaitKind::NextFrame:
            case WaitKind::EndOfFrame:
            case WaitKind::FixedStep:
            case WaitKind::Until:
                return 0;
            case WaitKind::Seconds:
                // Remaining game seconds become real ones: 1 second left at a time scale of 0.5
                // takes 2.
                if (time.timeScale > 0) soonest = std::min(soonest, (t->wakeTime - time.time) / time.timeScale);
                break;
            case WaitKind::RealSeconds:
                soonest = std::min(soonest, t->wakeTime - time.unscaledTime);
                break;
            default:
                break;  // a parent waits for its child, which is a task of its own
        }
    }
    return std::max(0.0, soonest);
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->finished; }));
}

}  // namespace engine
