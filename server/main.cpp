#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "server/server.h"
#include "server/text.h"

namespace {

using qh::server::Options;

std::filesystem::path bundledBank() {
    std::error_code ignored;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return program.parent_path().parent_path() / "share/quillharbor/assets/bank";
}

void setAddress(Options& options, const std::string& address) {
    constexpr unsigned kLastPort = 65535;
    const auto colon = address.rfind(':');
    const bool hasHost = colon != std::string::npos && colon > 0;
    const auto port = hasHost ? qh::server::parseDigits(address.substr(colon + 1)) : std::nullopt;
    if (!port || *port > kLastPort) throw std::runtime_error("--listen takes HOST:PORT, not " + address);
    options.port = static_cast<int>(*port);
    options.host = address.substr(0, colon);
    std::erase_if(options.host, [](char c) { return c == '[' || c == ']'; });
}

void serveUntilStopped(const Options& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const qh::server::Server server(options);
    fmt::print("Listening on {}\n", server.url());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

// What cannot start ends with its message.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    Options options{.bankFolder = bundledBank()};
    std::string address = fmt::format("{}:{}", options.host, options.port);

    CLI::App app("Serves Quillharbor's quizzes, leaderboards and pages.", "quillharbor-server");
    app.set_version_flag("--version", "quillharbor-server " QH_VERSION);
    app.add_option("--data", options.dataFolder, "Folder of the database; publish question sets in DIR/sets")
        ->type_name("DIR")
        ->required();
    app.add_option("--listen", address, "Address to serve on; port 0 takes any free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try {
        setAddress(options, address);
        serveUntilStopped(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillharbor-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
