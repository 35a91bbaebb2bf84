#include "app/app.h"

#include "account/rules/board_tree.h"
#include "app/scene_list.h"
#include "core/stored_keys.h"
#include "kit/alert_view.h"
#include "kit/back_key.h"
#include "kit/browser_view.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "server/server.h"
#include "server/store.h"

namespace qh {
namespace {

/// The embedded server lives on the app's calendar, so a stepped clock moves the days for both. Its boards
/// are the player's alone, so a damaged store of them is set aside, as every other store is, and started
/// afresh rather than keep the app from starting.
std::unique_ptr<server::Server> embeddedServer(const AppOptions& options, const Clock& clock) {
    if (!options.serverUrl.empty()) return nullptr;
    const server::Options settings{
        .dataFolder = options.dataFolder / "server",
        .bankFolder = sharedFolder() / "assets" / "bank",
        .port = 0,
        .now = [&clock] { return clock.instant(); },
        .ownerOnly = true,
    };
    const auto file = settings.dataFolder / server::Store::kFileName;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (const auto aside = setAsideUnlessUsable(file.string() + suffix, *suffix == 0))
            log::warning("{}{} could not be used; it has been set aside as {}", file.string(), suffix,
                         aside->string());
    }
    try {
        return std::make_unique<server::Server>(settings);
    } catch (const server::Store::Damaged& damaged) {
        // Its log would otherwise be read into the fresh file.
        setFileAside(file.string() + "-wal");
        const auto aside = setFileAside(file);
        if (!aside) throw;
        log::warning("{}; it has been set aside as {}", damaged.what(), aside->string());
    }
    return std::make_unique<server::Server>(settings);
}

}  // namespace

App::App(const AppOptions& options, Engine::Backends backends)
    : engine_({options.dataFolder, options.windowSize, options.device, options.seed, options.now}, backends),
      embedded_(embeddedServer(options, engine_.clock)) {
    network_ = std::make_unique<Network>(Network::Options{
        .serverUrl = embedded_ ? embedded_->url() : options.serverUrl,
        .dataFolder = options.dataFolder,
        // The embedded server's port changes from run to run; its accounts do not.
        .serverId = embedded_ ? "embedded" : "",
        .serverKeyHeader = embedded_ ? embedded_->keyHeader() : "",
        .embedded = embedded_ != nullptr,
        .holdKeptWrites = engine_.prefs.getInt(key::kOptedOut) != 0,
        .pathForAccount = [](const std::string& path,
                             const std::string& accountId) { return account::recordPathOf(path, accountId); },
    });
    // A player id stays with the account that first posted under it, so a new account posts under its own,
    // with the same nickname and groups, from the next quiz on.
    network_->auth().whenReplaced([this](const User& user) {
        log::warning("The account was lost and a new one was made; scores are now posted under its id");
        engine_.prefs.setString(key::kPlayerId, user.id);
    });
    engine_.frameBegan.subscribe(*this, [this] {
        // Scores kept from before an opt-out are posted only if the player takes part again.
        network_->holdKeptWrites(engine_.prefs.getInt(key::kOptedOut) != 0);
        network_->deliver();
    });
    kit::installBrowserView(engine_.scenes.active());
    kit::installAlertView(engine_.scenes.active());
    kit::installBackKeyPanels(engine_.scenes.active());
    defineScenes(engine_.scenes);
    if (!engine_.scenes.load(options.firstScene)) engine_.scenes.load(scene_name::kLaunch);
}

App::~App() {
    // Scenes may still write as they end, and the writes want the network.
    makeCurrent();
    engine_.shutDown();
    network_.reset();
    embedded_.reset();
}

void App::makeCurrent() {
    engine_.makeCurrent();
    network_->makeCurrent();
}

}  // namespace qh
