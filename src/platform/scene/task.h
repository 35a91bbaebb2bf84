#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace qh {

enum class TaskPhase { Frame, FixedStep };

/// Where a task stands still, and what it waits for.
struct Suspension {
    std::coroutine_handle<> point;
    TaskPhase phase = TaskPhase::Frame;
    std::function<bool()> ready;
};

/// A timed step, written as a coroutine. Hand it to Component::start, or co_await it from another task.
///
/// Take parameters by value, and never write a capturing lambda as a task: its captures die at the
/// first wait.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine ended) noexcept { return ended.promise().caller; }
    };

    struct promise_type {
        Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        [[noreturn]] void unhandled_exception() { throw; }

        Suspension* suspension = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (coroutine_) coroutine_.destroy();
    }

    bool done() const { return coroutine_.done(); }

    /// Makes this an outermost task, which `suspension.point` starts and later resumes.
    void attach(Suspension& suspension) {
        coroutine_.promise().suspension = &suspension;
        suspension.point = coroutine_;
    }

    bool await_ready() const { return false; }
    Coroutine await_suspend(Coroutine caller) {
        coroutine_.promise().suspension = caller.promise().suspension;
        coroutine_.promise().caller = caller;
        return coroutine_;
    }
    void await_resume() const {}

private:
    explicit Task(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

/// What a task can co_await. A wait for frames never ends in the frame in which it began.
class [[nodiscard]] Wait : public std::suspend_always {
public:
    Wait(TaskPhase phase, std::function<bool()> ready) : phase_(phase), ready_(std::move(ready)) {}

    void await_suspend(Task::Coroutine task) {
        *task.promise().suspension = {task, phase_, std::move(ready_)};
    }

private:
    TaskPhase phase_;
    std::function<bool()> ready_;
};

Wait nextFrame();
Wait nextFixedStep();
/// Game time, which stands still during a pause.
Wait seconds(float duration);
Wait realSeconds(float duration);
/// In a task, give the condition a name before awaiting it: GCC 12 destroys a lambda that is made within
/// the co_await expression twice, and so frees what it captured while the wait still holds it.
Wait until(std::function<bool()> condition);

}  // namespace qh
