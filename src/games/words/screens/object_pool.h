#pragma once

#include <functional>
#include <vector>

#include "platform/scene/node.h"

namespace qh::wordgame {

class ObjectPool;

/// Marks an object of a pool.
class PooledObject : public Component {
public:
    ObjectPool* Pool = nullptr;
};

/// Objects made once and used again. In the crossword's way an object is idle while it is a child of the
/// pool's container; in the word scramble's way, while it is inactive.
class ObjectPool {
public:
    enum class Idle { InContainer, Inactive };
    using Template = std::function<Node&(Node& parent)>;

    ObjectPool(Template objectPrefab, int initialSize, Node& parent, Idle idle = Idle::InContainer);

    Template objectPrefab;
    std::vector<Handle<Node>> pooledObjects;
    Handle<Node> poolContainer;

    /// Into `parent`, keeping its layout values. An object of the scramble's way is not activated.
    Node& GetObject(Node& parent);
    Node& GetObject();
    template <class T>
    T& GetObject(Node& parent) {
        return *GetObject(parent).template getInChildren<T>();
    }

    void ReturnAllObjectsToPool();
    void ReturnObjectToPool(Node& object);

private:
    Node& CreateObject();

    Idle idle_;
};

}  // namespace qh::wordgame
