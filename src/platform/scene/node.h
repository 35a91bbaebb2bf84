#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/anchors.h"
#include "platform/scene/component.h"

namespace qh {

/// A place in the scene that holds components and children.
///
/// `anchors` give the resting rectangle and belong to layouts; `position` moves the node away from it and
/// belongs to animations, so the two never fight. In the world, where parents have no size, `position` is
/// simply the place. A node's own space has its origin at the pivot, with y up.
class Node final : public Tracked {
public:
    Node(Scene& scene, std::string nodeName) : name(std::move(nodeName)), scene_(&scene) {}

    std::string name;
    std::string tag;
    Anchors anchors;
    Vec2 pivot{0.5f};
    Vec2 position{0};
    Vec2 scale{1};
    /// Degrees, counter-clockwise.
    float rotation = 0;
    /// Fades this node and all below it.
    float opacity = 1;
    /// Nothing below is drawn or pressed outside this node's rectangle.
    bool clipsChildren = false;
    /// Draws this node and all below it into a picture of its own, kept while what is in it stays the same:
    /// for a group that turns or fades as a whole. Nothing below it is clipped but by this node's rectangle.
    bool paintedAsOne = false;
    /// In the world, higher orders draw later, and children add theirs to it. Canvases draw in this order
    /// too: those below 0 behind the world, the others in front.
    int sortingOrder = 0;
    /// In the world, it outranks the order. Children add theirs to it.
    int sortingLayer = 0;
    /// A top-level node of the world that draws in front of every canvas, still seen through the camera:
    /// for what is announced over the interface.
    bool overInterface = false;

    Scene& scene() const { return *scene_; }
    Node* parent() const { return parent_; }
    std::span<Node* const> children() const { return children_; }
    Node& addChild(std::string childName, Anchors childAnchors = {});
    /// Becomes the last child of `newParent`, with its local values or in the same place on screen.
    void setParent(Node& newParent, bool keepPlace = false);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    bool isWithin(const Node& ancestor) const;

    /// The descendant at a path of names, such as "TimerIcon/Bar", active or not.
    Node* find(std::string_view path) const;
    std::string path() const;

    bool active() const { return active_; }
    bool activeInScene() const;
    void setActive(bool active);

    /// Takes effect at the end of the frame.
    void destroy();
    /// Handles read as empty at once; the memory stays until the frame ends, so the caller may be inside it.
    void destroyNow();
    void destroyChildrenNow();

    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    T* get() const {
        for (Component* component : components_) {
            if (auto* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }

    template <class T>
    T& getOrAdd() {
        T* existing = get<T>();
        return existing ? *existing : add<T>();
    }

    /// The first on this node or below it, depth first.
    template <class T>
    T* getInChildren() const {
        T* match = get<T>();
        for (auto child = children_.begin(); !match && child != children_.end(); ++child) {
            match = (*child)->template getInChildren<T>();
        }
        return match;
    }

    template <class T>
    T* getInParents() const {
        T* match = get<T>();
        return match || !parent_ ? match : parent_->getInParents<T>();
    }

    std::span<Component* const> components() const { return components_; }

    /// Calls this node's listeners of that name, and tells whether there was one.
    bool sendMessage(std::string_view message, const std::any& argument = {});

    /// The node's rectangle in its own space.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }

    struct Placement {
        Rect rect;
        Affine toParent;
    };
    Placement placeIn(const Rect& parentRect) const;

    /// From this node's space to the scene's: world units, or canvas units from the canvas's centre.
    Affine toScene() const;
    Vec2 scenePosition() const { return toScene().origin; }
    void setScenePosition(Vec2 point);

private:
    friend class Scene;

    Component& adopt(std::unique_ptr<Component> component);
    Rect parentRect() const { return parent_ ? parent_->rect() : Rect{}; }
    void refreshComponents();
    void detach();

    Scene* scene_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<Component*> components_;
    bool active_ = true;
    bool ending_ = false;
    bool kept_ = false;
};

}  // namespace qh
