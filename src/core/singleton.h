/*
 * Keeps one static handle per component type, so that other code can reach the component without
 * being passed it. A component registers itself in onCreate, and an Instance() call that finds the
 * handle empty may search the active scene and remember what it finds. Instance() can still return
 * null after its warning, while IsInstance() and Exists() test the handle without searching or
 * logging.
 */
#pragma once

#include <typeinfo>

#include "platform/base/log.h"
#include "platform/scene/scene_manager.h"

namespace qh {

/// With its namespaces.
std::string fullTypeName(const std::type_info& type);

/// One well-known component of type T, looked up in the scene on demand. A second destroys its own node.
template <class T>
class Singleton : public Component {
public:
    static T* Instance() {
        if (!instance) instance = scenes().active().findComponent<T>();
        if (!instance)
            log::warning("An instance of {} is needed in the scene, but there is none.",
                         fullTypeName(typeid(T)));
        return instance.get();
    }

    static bool IsInstance() { return static_cast<bool>(instance); }

protected:
    void onCreate() override {
        // The handle can already point here if Instance() found this component by search before
        // its onCreate ran; it must not destroy itself then.
        if (!instance || instance.get() == this) {
            instance = static_cast<T*>(this);
            return;
        }
        node().setActive(false);
        node().destroy();
    }

private:
    static inline Handle<T> instance;
};

enum class SingletonLookup { SearchesScene, RegisteredOnly };

/// One well-known component of type T, which registers itself. A second is warned about, and stays.
template <class T, SingletonLookup Lookup = SingletonLookup::SearchesScene>
class SingletonComponent : public Component {
public:
    static T* Instance() {
        if (!instance && Lookup == SingletonLookup::SearchesScene)
            instance = scenes().active().findComponent<T>();
        if (!instance) {
            log::warning("[SingletonComponent] Returning null instance for component of type {0}.",
                         fullTypeName(typeid(T)));
        }
        return instance.get();
    }

    static bool Exists() { return static_cast<bool>(instance); }

    // False means that another component holds the place and keeps it; registering the same one
    // again succeeds.
    bool SetInstance() {
        T* candidate = node().template get<T>();
        if (instance && instance.get() != candidate) {
            log::warning("[SingletonComponent] Instance already set for type {}", fullTypeName(typeid(T)));
            return false;
        }
        instance = candidate;
        return true;
    }

protected:
    void onCreate() override { SetInstance(); }

private:
    static inline Handle<T> instance;
};

namespace Larkspurworks::WordGame {
// Never searches: Instance() stays null until onCreate or SetInstance has registered the
// component.
template <class T>
using SingletonComponent = qh::SingletonComponent<T, SingletonLookup::RegisteredOnly>;
}

}  // namespace qh
