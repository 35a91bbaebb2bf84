#pragma once

#include <memory>

#include "app/options.h"
#include "platform/engine.h"
#include "platform/net/network.h"

namespace qh::server {
class Server;
}

namespace qh {

/// Quillharbor, put together and ready for its first frame. The window and the driver both run this.
class App : public Tracked {
public:
    /// Throws, with one clear line, if it cannot start.
    App(const AppOptions& options, Engine::Backends backends);
    ~App();

    Engine& engine() { return engine_; }
    Network& net() { return *network_; }
    /// Points the engine's services and `network()` at this app.
    void makeCurrent();

private:
    Engine engine_;
    /// Serves this app alone when no server was named; it goes after the network that talks to it.
    std::unique_ptr<server::Server> embedded_;
    std::unique_ptr<Network> network_;
};

}  // namespace qh
