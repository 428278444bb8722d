#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace engine {

/// Waits for scaled game time, and at least until the next frame.
struct Seconds {
    float value;
};

struct NextFrame {};

/// A timed routine: a coroutine that may `co_await Seconds{...}` and `co_await NextFrame{}`, run by
/// `Component::StartRoutine`. Its parameters must be values, since it outlives the call.
///
/// Write nothing but those two inside a `co_await`: g++ 12 frees other temporaries there twice.
class Routine {
public:
    struct promise_type {
        float secondsToWait = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(Seconds seconds) {
            secondsToWait = seconds.value;
            return {};
        }
        std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{0}); }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_handle) {
            _handle.destroy();
        }
    }

private:
    friend class RoutineRunner;

    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

struct RunningRoutine;

/// Names a started routine. An empty or stale handle is safe to use.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RunningRoutine> _routine;
};

} // namespace engine
