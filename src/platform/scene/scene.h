#pragma once

#include <map>

#include "platform/base/color.h"
#include "platform/scene/node.h"

namespace qh {

/// Owns every live node and component, and calls the components' hooks in the order they were added.
class Scene {
public:
    using Template = std::function<void(Node&)>;

    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Color background = kBlack;

    Node& root() { return root_; }
    Node& add(std::string name) { return root_.addChild(std::move(name)); }
    /// Moves the node to the top level and lets it outlive scene changes.
    void keep(Node& node);

    /// The first active node whose path ends in these names.
    Node* find(std::string_view path) const;
    Node* findWithTag(std::string_view tag) const;
    std::vector<Node*> findAllWithTag(std::string_view tag) const;

    /// The first of that type on an active node.
    template <class T>
    T* findComponent() const {
        for (const auto& component : components_) {
            auto* match = dynamic_cast<T*>(component.get());
            if (match && component->alive() && component->node().activeInScene()) return match;
        }
        return nullptr;
    }

    /// Gives a resource path to a way of filling a node, until the scene changes.
    void defineTemplate(std::string path, Template fill);
    /// A new child named after the template plus "(Clone)"; nothing, and a log line, for an unknown path.
    Node* instantiate(std::string_view path, Node& parent);

    /// Holds back the creation hooks of what `assemble` adds until all of it is in place and set up.
    void build(const std::function<void()>& assemble);
    bool building() const { return buildDepth_ > 0; }

    // The phases of a frame, for the engine.
    void startPending();
    void fixedUpdate();
    void update();
    void resumeTasks(TaskPhase phase) { tasks_.resume(phase); }
    void layout();
    /// For a layout hook whose result changes what an ancestor has already laid out.
    void layOutAgain() { layoutStale_ = true; }
    void collectDestroyed();
    void notifyPause(bool paused);
    void notifyQuit();
    void clear(bool includingKept);

private:
    friend class Component;
    friend class Node;

    template <class Hook>
    void forEachStarted(Hook hook);
    static void layout(const Node& node);

    Node root_{*this, ""};
    std::vector<std::unique_ptr<Node>> nodes_;
    std::vector<std::unique_ptr<Component>> components_;
    TaskScheduler tasks_;
    std::vector<Handle<Node>> doomedNodes_;
    std::vector<Handle<Component>> doomedComponents_;
    std::map<std::string, Template, std::less<>> templates_;
    int buildDepth_ = 0;
    bool layoutStale_ = false;
};

}  // namespace qh
