#pragma once

#include "app/options.h"
#include "platform/engine.h"

namespace qh {

/// Quillharbor, put together and ready for its first frame. The window and the driver both run this.
class App : public Tracked {
public:
    /// Throws, with one clear line, if it cannot start.
    App(const AppOptions& options, Engine::Backends backends);

    Engine& engine() { return engine_; }

private:
    Engine engine_;
};

}  // namespace qh
