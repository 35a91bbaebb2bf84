#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/task_scheduler.h"
#include "platform/services.h"

namespace qh {

class Node;
class Painter;
class Scene;

/// One behaviour or look of a node. `node()` is there from onCreate on, not yet in the constructor.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Node& node() const { return *node_; }
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    /// A disabled component gets no frame hooks, but its tasks go on.
    void setEnabled(bool enabled);
    /// Enabled, and on a node that is active with all its ancestors.
    bool running() const { return running_; }

    /// Runs the task up to its first wait. It is cancelled when the node is deactivated or destroyed.
    TaskHandle start(Task task);
    TaskHandle after(float gameSeconds, std::function<void()> action);
    void stopTasks();

    /// Removes this component from its node at the end of the frame.
    void destroy();

    virtual void paint(Painter& /*painter*/) {}

protected:
    /// Runs once, when the node is first active. In a scene being built, all of these precede any onStart.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onFixedUpdate() {}
    virtual void onUpdate() {}
    /// After updates and tasks, parents before children. It must not add or remove nodes.
    virtual void onLayout() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    /// The app went to the background (true) or came back (false).
    virtual void onAppPause(bool /*paused*/) {}
    virtual void onAppQuit() {}

    /// Makes this component a receiver of Node::sendMessage for that name.
    void listen(std::string message, std::function<void(const std::any&)> handler);

private:
    friend class Node;
    friend class Scene;

    struct Listener {
        std::string message;
        std::function<void(const std::any&)> handler;
    };

    /// Calls the hooks that a change of activity has made due.
    void refresh();
    void shutDown();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool ending_ = false;
    std::vector<TaskHandle> tasks_;
    std::vector<Listener> listeners_;
};

}  // namespace qh
