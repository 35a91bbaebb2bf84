#include "server/server.h"

#include <fmt/core.h>

#include "server/http_listener.h"
#include "server/service.h"

namespace qh::server {

Server::Server(const Options& options) {
    // The port comes first, so that a second server started by mistake never opens the first one's data.
    listener_ = std::make_unique<HttpListener>(options.host, options.port);
    service_ = std::make_unique<Service>(options);
    if (options.ownerOnly) keyHeader_ = fmt::format("{}: {}", kKeyHeaderName, service_->key());

    const bool isIpv6 = options.host.find(':') != std::string::npos;
    url_ = fmt::format("http://{}:{}", isIpv6 ? "[" + options.host + "]" : options.host, port());
    listener_->start([service = service_.get()](const Request& request) { return service->answer(request); });
}

Server::~Server() = default;

int Server::port() const {
    return listener_->port();
}

}  // namespace qh::server
