/*
 * Builds the transport, the account channel and the services on top of them, and keeps one
 * `Network` as the current one for `network()`. The services hold references to the channel or the
 * transport, so those two are declared, and therefore built, first.
 */
#include "platform/net/network.h"

#include "platform/net/account_channel.h"

namespace qh {
namespace {

Network* currentNetwork = nullptr;

}  // namespace

Network& network() {
    if (!currentNetwork) throw std::logic_error("no network is running");
    return *currentNetwork;
}

Network::Network(const Options& options)
    : serverUrl_(options.serverUrl.substr(0, options.serverUrl.find_last_not_of('/') + 1)),
      transport_(std::make_unique<Transport>(options.limits, serverUrl_, options.serverKeyHeader)),
      channel_(std::make_unique<AccountChannel>(
          *transport_, serverUrl_,
          AccountFile(options.dataFolder, options.serverId.empty() ? serverUrl_ : options.serverId),
          std::make_unique<WriteQueue>(options.dataFolder,
                                       options.serverId.empty() ? serverUrl_ : options.serverId),
          AccountChannel::KeptWrites{.held = options.holdKeptWrites,
                                     .pathForAccount = options.pathForAccount})),
      http_(*transport_),
      auth_(*channel_),
      database_(*channel_),
      analytics_(*transport_, serverUrl_ + "/events") {
    embedded_ = options.embedded;
    makeCurrent();
}

Network::~Network() {
    // The worker calls into the channel, so it ends first.
    transport_->stop();
    channel_->keepUnanswered();
    // Another network may have been made current since, and must stay so.
    if (currentNetwork == this) currentNetwork = nullptr;
}

void Network::makeCurrent() {
    currentNetwork = this;
}

void Network::holdKeptWrites(bool hold) {
    channel_->holdKeptWrites(hold);
}

void Network::deliver() {
    channel_->saveKeptWrites();
    transport_->deliver();
}

void Network::waitUntilIdle() {
    transport_->waitUntilIdle();
}

bool Network::busy() const {
    return transport_->busy();
}

}  // namespace qh
