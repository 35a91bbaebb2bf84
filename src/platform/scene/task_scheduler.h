#pragma once

#include <memory>
#include <vector>

#include "platform/scene/task.h"

namespace qh {

struct RunningTask {
    Task task;
    Suspension suspension;
    bool cancelled = false;

    bool ended() const { return cancelled || task.done(); }
};

/// A way to stop one started task. Letting go of it leaves the task running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<RunningTask> task) : task_(std::move(task)) {}

    bool running() const;
    void cancel() const;

private:
    std::weak_ptr<RunningTask> task_;
};

/// Resumes tasks in the order in which they were started.
class TaskScheduler {
public:
    /// Takes the task in without running it, so that its owner can note the handle first.
    std::shared_ptr<RunningTask> admit(Task task);
    void resume(TaskPhase phase);
    /// Frees ended tasks. Kept apart from cancelling, because a task may cancel itself while it runs.
    void sweep();

private:
    std::vector<std::shared_ptr<RunningTask>> tasks_;
};

}  // namespace qh
