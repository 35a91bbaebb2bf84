/*
 * Keeps the node tree, passes changes of activity down it and works out where nodes lie. The lists
 * here are plain pointers: the scene owns nodes and components, so taking one out of the tree
 * frees nothing until the scene collects it. Rectangles and transforms are not stored but derived
 * from the parents at each call.
 */
#include "platform/scene/node.h"

#include <algorithm>

#include "platform/scene/scene.h"

namespace qh {
namespace {

/// Hooks may change the very list that is being walked.
template <class T>
std::vector<T> snapshot(const std::vector<T>& items) {
    return items;
}

}  // namespace

Node& Node::addChild(std::string childName, Anchors childAnchors) {
    Node& child = *scene_->nodes_.emplace_back(std::make_unique<Node>(*scene_, std::move(childName)));
    child.anchors = childAnchors;
    child.parent_ = this;
    children_.push_back(&child);
    // A hook may add a child while this node is ending. The child ends at once too, but the
    // returned reference stays usable until the scene collects it.
    if (ending_) child.destroyNow();
    return child;
}

void Node::setParent(Node& newParent, bool keepPlace) {
    // isWithin() counts the node itself, so neither it nor a descendant can become its parent,
    // which would close a loop.
    if (ending_ || newParent.ending_ || newParent.isWithin(*this)) return;
    // Read before detach(), while the old parents still determine it.
    const Vec2 place = scenePosition();
    detach();
    parent_ = &newParent;
    newParent.children_.push_back(this);
    if (keepPlace) setScenePosition(place);
    refreshComponents();
}

int Node::siblingIndex() const {
    if (!parent_) return 0;
    return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Node::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The size is taken after the erase: of three siblings two remain, so index 9 becomes 2, the
    // last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Node* Node::find(std::string_view path) const {
    const auto slash = path.find('/');
    for (Node* child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // A dead end below one child does not end the search, since a later sibling may bear the
        // same name.
        if (Node* found = child->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string Node::path() const {
    // Stops below the root, whose name is left out: B under the top-level node A gives "A/B".
    return parent_ && parent_->parent_ ? parent_->path() + "/" + name : name;
}

bool Node::activeInScene() const {
    return active_ && !ending_ && (!parent_ || parent_->activeInScene());
}

void Node::setActive(bool active) {
    if (std::exchange(active_, active) != active) refreshComponents();
}

void Node::destroy() {
    scene_->doomedNodes_.emplace_back(this);
}

void Node::destroyNow() {
    if (std::exchange(ending_, true)) return;
    // Components go first, while parent and children are still linked for their last hooks.
    // Handles to this node stay filled until endLife() at the end.
    for (Component* component : snapshot(components_)) component->shutDown();
    destroyChildrenNow();
    detach();
    components_.clear();
    endLife();
}

void Node::destroyChildrenNow() {
    for (Node* child : snapshot(children_)) child->destroyNow();
}

bool Node::sendMessage(std::string_view message, const std::any& argument) {
    bool received = false;
    for (Component* component : snapshot(components_)) {
        for (const auto& listener : snapshot(component->listeners_)) {
            // Checked for each listener, because an earlier handler may have ended the component.
            if (listener.message != message || !component->alive()) continue;
            received = true;
            listener.handler(argument);
        }
    }
    return received;
}

Node::Placement Node::placeIn(const Rect& parentRect) const {
    const Rect resting = anchors.resolve(parentRect);
    const Vec2 origin = resting.at(pivot);
    // If the pivot falls at (50, 20) in a resting rectangle from (0, 0) to (100, 40), the node's
    // own rectangle runs from (-50, -20) to (50, 20).
    return {{resting.min - origin, resting.max - origin}, Affine::from(origin + position, rotation, scale)};
}

Rect Node::rect() const {
    return placeIn(parentRect()).rect;
}

Affine Node::toScene() const {
    const Affine toParent = placeIn(parentRect()).toParent;
    return parent_ ? parent_->toScene() * toParent : toParent;
}

void Node::setScenePosition(Vec2 point) {
    const Vec2 inParent = parent_ ? parent_->toScene().inverse() * point : point;
    // Reverses placeIn(), where the origin is the resting pivot plus `position`.
    position = inParent - anchors.resolve(parentRect()).at(pivot);
}

Component& Node::adopt(std::unique_ptr<Component> component) {
    Component& added = *scene_->components_.emplace_back(std::move(component));
    added.node_ = this;
    if (ending_) {
        added.shutDown();
    } else {
        components_.push_back(&added);
        added.refresh();
    }
    return added;
}

void Node::refreshComponents() {
    for (Component* component : snapshot(components_)) component->refresh();
    for (Node* child : snapshot(children_)) child->refreshComponents();
}

void Node::detach() {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = nullptr;
}

}  // namespace qh
