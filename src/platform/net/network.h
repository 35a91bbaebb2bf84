#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/analytics.h"
#include "platform/net/auth.h"
#include "platform/net/database.h"
#include "platform/net/http.h"
#include "platform/net/http_request.h"

namespace qh {

/// The app's way to the hosted services. It is used from one thread, on which every continuation runs
/// during `deliver`; the requests themselves are made on a worker.
class Network {
public:
    struct Options {
        std::string serverUrl;
        std::filesystem::path dataFolder;
        /// What the account is kept under, if not `serverUrl`. A server whose port changes from run to run
        /// needs one, or the player's id would stay with an account that the device can no longer find.
        std::string serverId;
        /// A secret header line that every request to the server carries, and no other request.
        std::string serverKeyHeader;
        NetworkLimits limits;
        /// The server runs inside the app, for this device alone.
        bool embedded = false;
        /// The player has opted out of posting: the writes kept from before stay on the device, unsent.
        bool holdKeptWrites = false;
        /// Where a kept write that the server refused as another account's goes under the id of this one
        /// (`accountId`); nothing where it has no place there.
        std::function<std::optional<std::string>(const std::string& path, const std::string& accountId)>
            pathForAccount;
    };

    explicit Network(const Options& options);
    /// Gives unfinished writes a short grace. Continuations not yet delivered are dropped.
    ~Network();

    /// Points `network()` at this one, as making it did.
    void makeCurrent();

    /// With no final slash.
    const std::string& serverUrl() const { return serverUrl_; }
    /// Whether the server runs inside the app; its address then means nothing off this machine.
    bool embedded() const { return embedded_; }

    Http& http() { return http_; }
    Auth& auth() { return auth_; }
    Database& database() { return database_; }
    Analytics& analytics() { return analytics_; }

    /// While held, the writes kept from before are neither sent nor dropped; freed, they are sent.
    void holdKeptWrites(bool hold);

    /// Runs the continuations of the requests that have finished, in the order in which they did.
    void deliver();
    /// Blocks until every request made so far has finished, with any sign-in or retry it needs.
    /// Delivers nothing.
    void waitUntilIdle();
    /// Whether a request is outstanding or a continuation awaits delivery.
    bool busy() const;

private:
    std::string serverUrl_;
    bool embedded_ = false;
    std::unique_ptr<Transport> transport_;
    std::unique_ptr<AccountChannel> channel_;
    Http http_;
    Auth auth_;
    Database database_;
    Analytics analytics_;
};

/// The network of the running app, for use on its thread.
Network& network();

}  // namespace qh
