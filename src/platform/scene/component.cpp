/*
 * Works out each component's hooks by comparing flags of what has been announced with what holds
 * now; refresh() calls whatever makes up the difference. Nodes call it after a change of activity
 * or parent, and shutDown() drives it one last time.
 */
#include "platform/scene/component.h"

#include "platform/scene/scene.h"

namespace qh {
namespace {

Task delayed(float gameSeconds, std::function<void()> action) {
    co_await seconds(gameSeconds);
    action();
}

}  // namespace

Scene& Component::scene() const {
    return node_->scene();
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

TaskHandle Component::start(Task task) {
    if (ending_ || !node_->activeInScene()) return {};
    std::erase_if(tasks_, [](const TaskHandle& each) { return !each.running(); });
    const auto running = scene().tasks_.admit(std::move(task));
    tasks_.emplace_back(running);
    // The body first runs here, after admission, because its first wait writes into this
    // suspension.
    running->suspension.point.resume();
    return TaskHandle(running);
}

TaskHandle Component::after(float gameSeconds, std::function<void()> action) {
    return start(delayed(gameSeconds, std::move(action)));
}

void Component::stopTasks() {
    for (const TaskHandle& task : std::exchange(tasks_, {})) task.cancel();
}

void Component::destroy() {
    scene().doomedComponents_.emplace_back(this);
}

void Component::listen(std::string message, std::function<void(const std::any&)> handler) {
    listeners_.push_back({std::move(message), std::move(handler)});
}

void Component::refresh() {
    const auto awake = [this] { return !ending_ && node_->activeInScene(); };
    if (!awake()) stopTasks();
    if (!created_) {
        if (!awake() || scene().building()) return;
        created_ = true;
        onCreate();
    }
    if (running_ == (enabled_ && awake())) return;
    // Flipped before the hook runs, so a hook that leads back into refresh() sees the new state.
    running_ = !running_;
    running_ ? onEnable() : onDisable();
}

void Component::shutDown() {
    if (std::exchange(ending_, true)) return;
    // With `ending_` set this cancels the tasks and calls onDisable if the component was running.
    refresh();
    if (created_) onDestroy();
    endLife();
}

}  // namespace qh
