#include "platform/net/network.h"

#include "platform/net/account_channel.h"

namespace qh {

Network::Network(const Options& options)
    : serverUrl_(options.serverUrl.substr(0, options.serverUrl.find_last_not_of('/') + 1)),
      transport_(std::make_unique<Transport>(options.limits)),
      channel_(std::make_unique<AccountChannel>(
          *transport_, serverUrl_,
          AccountFile(options.dataFolder, options.serverId.empty() ? serverUrl_ : options.serverId))),
      http_(*transport_),
      auth_(*channel_),
      database_(*channel_),
      analytics_(*transport_, serverUrl_ + "/events") {}

Network::~Network() {
    // The worker calls into the channel, so it ends first.
    transport_->stop();
}

void Network::deliver() {
    transport_->deliver();
}

void Network::waitUntilIdle() {
    transport_->waitUntilIdle();
}

bool Network::busy() const {
    return transport_->busy();
}

}  // namespace qh
