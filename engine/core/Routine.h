// Timed routines: C++20 coroutines owned by a component and resumed by the world's scheduler.
//
//   engine::Routine Blink() {
//       co_await engine::WaitForSeconds{0.5f};   // game seconds: scaled, frozen while paused
//       co_await engine::NextFrame{};
//       co_await OtherRoutine();                  // runs the child and waits for it to end
//   }
//   StartCoroutine(Blink());
//
// A routine runs at once up to its first wait. It is stopped when its owner is disabled, deactivated or
// destroyed, or by StopCoroutine/StopAllCoroutines; stopping destroys its frame (locals are destroyed).
#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class Component;
class RoutineScheduler;
struct RoutineTask;

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct EndOfFrame {};
struct NextFixedStep {};
struct WaitUntil {
    std::function<bool()> condition;
};

enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, FixedStep, Until, Child };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Awaiter {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(EndOfFrame);
        Awaiter await_transform(NextFixedStep);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(Routine child);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool Valid() const { return static_cast<bool>(handle_); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// What StartCoroutine returns: tells whether the routine still runs, and stops it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Stop();
    void Reset() { task_.reset(); }

private:
    std::weak_ptr<RoutineTask> task_;
};

}  // namespace engine
