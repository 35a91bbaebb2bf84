/*
 * Hands out nodes built by a template and takes them back, so that a later request can reuse one
 * instead of building another. CreateObject marks a node with its pool and lists it, and GetObject
 * looks for an idle node before it creates one. ReturnObjectToPool follows the mark, so it works
 * on the object's own pool, whichever pool it is called on.
 */
#include "games/words/screens/object_pool.h"

#include <algorithm>

#include "platform/base/log.h"

namespace qh::wordgame {

ObjectPool::ObjectPool(Template prefab, int initialSize, Node& parent, Idle idle)
    : objectPrefab(std::move(prefab)), idle_(idle) {
    // In the Inactive way the parent itself is the container, so only an added container may be
    // switched off.
    poolContainer = idle_ == Idle::InContainer ? parent.addChild("object_pool") : parent;
    if (idle_ == Idle::InContainer) poolContainer->setActive(false);
    for (int i = 0; i < initialSize; ++i) CreateObject();
}

Node& ObjectPool::CreateObject() {
    Node& made = objectPrefab(*poolContainer);
    // The mark is a plain pointer, so the pool must stay at this address while its objects may
    // still be returned.
    made.add<PooledObject>().Pool = this;
    if (idle_ == Idle::Inactive) made.setActive(false);
    pooledObjects.emplace_back(made);
    return made;
}

Node& ObjectPool::GetObject(Node& parent) {
    if (idle_ == Idle::Inactive) {
        Node& object = GetObject();
        object.setParent(parent);
        return object;
    }
    Node* idle = nullptr;
    for (Node* child : poolContainer->children()) {
        if (child->alive()) {
            idle = child;
            break;
        }
    }
    Node& object = idle ? *idle : CreateObject();
    object.setParent(parent);
    return object;
}

Node& ObjectPool::GetObject() {
    // A destroyed node leaves an empty handle, which the loop below could not dereference.
    std::erase_if(pooledObjects, [](const Handle<Node>& each) { return !each; });
    // The match is handed out still inactive: until the caller activates it, the next request gets
    // the same node.
    for (const Handle<Node>& object : pooledObjects)
        if (!object->active()) return *object;
    return CreateObject();
}

void ObjectPool::ReturnAllObjectsToPool() {
    std::erase_if(pooledObjects, [](const Handle<Node>& each) { return !each; });
    for (const Handle<Node>& object : pooledObjects) {
        if (idle_ == Idle::Inactive) {
            object->setActive(false);
        } else {
            object->setParent(*poolContainer);
        }
    }
}

void ObjectPool::ReturnObjectToPool(Node& object) {
    const auto* marker = object.get<PooledObject>();
    if (!marker || !marker->Pool) {
        log::error("[ObjectPool] This object is not part of any pool");
        return;
    }
    ObjectPool& pool = *marker->Pool;
    const bool held = std::ranges::any_of(pool.pooledObjects,
                                          [&](const Handle<Node>& each) { return each.get() == &object; });
    if (!held) {
        log::error("[ObjectPool] This object is not part of this object pool");
        return;
    }
    if (pool.idle_ == Idle::Inactive) {
        object.setActive(false);
    } else {
        object.setParent(*pool.poolContainer);
    }
}

}  // namespace qh::wordgame
