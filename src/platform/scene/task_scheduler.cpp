/*
 * Keeps started tasks in one list and lends out weak references, so a handle never keeps a task
 * alive. Resuming steps the tasks waiting on a phase, and sweeping drops the ended ones.
 */
#include "platform/scene/task_scheduler.h"

namespace qh {

bool TaskHandle::running() const {
    const auto task = task_.lock();
    return task && !task->ended();
}

void TaskHandle::cancel() const {
    if (const auto task = task_.lock()) task->cancelled = true;
}

std::shared_ptr<RunningTask> TaskScheduler::admit(Task task) {
    auto running = std::make_shared<RunningTask>(RunningTask{std::move(task)});
    running->task.attach(running->suspension);
    return tasks_.emplace_back(std::move(running));
}

void TaskScheduler::resume(TaskPhase phase) {
    // With the count fixed beforehand, a task admitted during this loop waits for the next call.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        const RunningTask& each = *tasks_[i];
        if (!each.ended() && each.suspension.phase == phase && each.suspension.ready())
            each.suspension.point.resume();
    }
}

void TaskScheduler::sweep() {
    std::erase_if(tasks_, [](const auto& each) { return each->ended(); });
}

}  // namespace qh
