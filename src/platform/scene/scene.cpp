/*
 * Stores the nodes and components and runs the phases of a frame over them. A component gets its
 * frame hooks only once it is running and startPending() has called its onStart. Destruction takes
 * two steps: an object first ends, which empties its handles, and its memory goes only in
 * collectDestroyed(), so hooks can end the object they run in.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/base/log.h"

namespace qh {

void Scene::keep(Node& node) {
    // clear() looks for `kept_` only on the root's children, so a kept node has to be one of them.
    node.setParent(root_);
    node.kept_ = true;
}

Node* Scene::find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& node : nodes_) {
        if (node->name != path.substr(0, slash)) continue;
        Node* found = slash == std::string_view::npos ? node.get() : node->find(path.substr(slash + 1));
        // An inactive match is passed over, and the search goes on to later nodes.
        if (found && found->activeInScene()) return found;
    }
    return nullptr;
}

Node* Scene::findWithTag(std::string_view tag) const {
    const auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Node*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<Node*> found;
    for (const auto& node : nodes_) {
        if (node->tag == tag && node->activeInScene()) found.push_back(node.get());
    }
    return found;
}

void Scene::defineTemplate(std::string path, Template fill) {
    templates_.insert_or_assign(std::move(path), std::move(fill));
}

Node* Scene::instantiate(std::string_view path, Node& parent) {
    const auto found = templates_.find(path);
    if (found == templates_.end()) {
        log::error("There is no template \"{}\"", path);
        return nullptr;
    }
    // "UI/Popup" gives "Popup(Clone)". Without a slash, rfind() returns npos, which plus 1 wraps
    // to 0, so the whole path is used.
    Node& node = parent.addChild(std::string(path.substr(path.rfind('/') + 1)) + "(Clone)");
    build([&] { found->second(node); });
    return &node;
}

void Scene::build(const std::function<void()>& assemble) {
    const std::size_t first = components_.size();
    ++buildDepth_;
    assemble();
    // Only the outermost build goes on to the hooks, and its range covers what nested builds
    // added. The depth must be back at 0 by then, as refresh() creates nothing during a build.
    if (--buildDepth_ > 0) return;
    for (std::size_t i = first; i < components_.size(); ++i) components_[i]->refresh();
}

// Hooks add components, so these loops go by index.
template <class Hook>
void Scene::forEachStarted(Hook hook) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.running_ && component.started_) hook(component);
    }
}

void Scene::startPending() {
    // Passes repeat until one starts nothing, because an onStart may set running a component that
    // the loop has already gone by.
    for (bool again = true; std::exchange(again, false);) {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            // The reference outlasts growth of the vector, which moves the owning pointers but not
            // the components.
            Component& component = *components_[i];
            if (!component.running_ || std::exchange(component.started_, true)) continue;
            component.onStart();
            again = true;
        }
    }
}

void Scene::fixedUpdate() {
    forEachStarted([](Component& component) { component.onFixedUpdate(); });
}

void Scene::update() {
    forEachStarted([](Component& component) { component.onUpdate(); });
}

void Scene::notifyPause(bool paused) {
    forEachStarted([paused](Component& component) { component.onAppPause(paused); });
}

void Scene::notifyQuit() {
    forEachStarted([](Component& component) { component.onAppQuit(); });
}

void Scene::layout() {
    constexpr int kMostPasses = 3;
    layoutStale_ = true;
    // The flag is cleared before each pass, so a layOutAgain() during it brings on another, up to
    // three in all.
    for (int pass = 0; pass < kMostPasses && std::exchange(layoutStale_, false); ++pass) layout(root_);
}

void Scene::layout(const Node& node) {
    if (!node.active()) return;
    for (Component* component : node.components()) {
        if (component->running_) component->onLayout();
    }
    for (const Node* child : node.children()) layout(*child);
}

void Scene::collectDestroyed() {
    // Last hooks may doom more objects, so this repeats until both lists stay empty. Each list is
    // moved out before the walk, which keeps such additions from disturbing it.
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        for (const auto& node : std::exchange(doomedNodes_, {})) {
            // Empty if the node has already ended, as when it was doomed twice or went with its
            // parent.
            if (node) node->destroyNow();
        }
        for (const auto& handle : std::exchange(doomedComponents_, {})) {
            Component* component = handle.get();
            if (!component) continue;
            component->shutDown();
            std::erase(component->node().components_, component);
        }
    }
    // Tasks first: their locals may still point into the components.
    tasks_.sweep();
    std::erase_if(components_, [](const auto& component) { return !component->alive(); });
    std::erase_if(nodes_, [](const auto& node) { return !node->alive(); });
}

void Scene::clear(bool includingKept) {
    // Every component ends before any node does, so that its last hooks still find the nodes it refers to.
    std::vector<Node*> leaving;
    // Collected first, since destroyNow() takes nodes out of the list walked here.
    for (Node* node : root_.children()) {
        if (includingKept || !node->kept_) leaving.push_back(node);
    }
    const auto leaves = [&](const Node& node) {
        return std::ranges::any_of(leaving, [&](const Node* top) { return node.isWithin(*top); });
    };
    // Backwards, so that components added later, which may rely on earlier ones, end before them.
    for (std::size_t i = components_.size(); i-- > 0;) {
        if (leaves(components_[i]->node())) components_[i]->shutDown();
    }
    for (Node* node : leaving) node->destroyNow();
    collectDestroyed();
    templates_.clear();
    background = kBlack;
}

}  // namespace qh
