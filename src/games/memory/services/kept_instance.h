#pragma once

#include "platform/scene/scene.h"

namespace qh::game_services {

/// The one instance of a service that, once made, lasts until the app ends. A later copy removes itself.
template <class T>
class KeptInstance {
public:
    static T* Instance() { return held_.get(); }

protected:
    /// Returns false, after removing the copy's node, when another instance is already held.
    static bool claim(T& self) {
        if (held_ && held_.get() != &self) {
            self.node().setActive(false);
            self.node().destroy();
            return false;
        }
        held_ = &self;
        self.scene().keep(self.node());
        return true;
    }

private:
    static inline Handle<T> held_;
};

}  // namespace qh::game_services
