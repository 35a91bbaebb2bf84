/*
 * Turns the command line into the server's options, runs one server and waits for SIGTERM or
 * SIGINT to end it. The defaults come first and parsing replaces them; the address and the date
 * are checked afterwards, before the server is built from the options. What fails on the way is
 * thrown, and main turns it into one line on stderr and a failing exit status.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>

#include "server/server.h"
#include "server/text.h"

namespace {

using qh::server::Options;

// Two steps up from the program's own file lead out of its folder: /opt/app/bin/server gives
// /opt/app/share/quillharbor/assets/bank.
std::filesystem::path bundledBank() {
    std::error_code ignored;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return program.parent_path().parent_path() / "share/quillharbor/assets/bank";
}

void setAddress(Options& options, const std::string& address) {
    constexpr unsigned kLastPort = 65535;
    // The last colon splits, as an IPv6 host has colons of its own: "[::1]:8080" gives "[::1]" and
    // 8080. ":8080" names no host and is refused.
    const auto colon = address.rfind(':');
    const bool hasHost = colon != std::string::npos && colon > 0;
    const auto port = hasHost ? qh::server::parseDigits(address.substr(colon + 1)) : std::nullopt;
    if (!port || *port > kLastPort) throw std::runtime_error("--listen takes HOST:PORT, not " + address);
    options.port = static_cast<int>(*port);
    options.host = address.substr(0, colon);
    // The host is kept bare, as "::1"; Server puts the brackets back when it writes its URL.
    std::erase_if(options.host, [](char c) { return c == '[' || c == ']'; });
}

/// Today becomes `date`, from which the clock runs on; for tests of what depends on the server's date.
void setToday(Options& options, const std::string& date) {
    namespace chrono = std::chrono;
    unsigned year = 0;
    unsigned month = 0;
    unsigned day = 0;
    char end = 0;
    // The last conversion matches only if text follows the day: "2026-03-04" gives 3, but
    // "2026-03-04x" gives 4 and is refused.
    const bool isDate = std::sscanf(date.c_str(), "%4u-%2u-%2u%c", &year, &month, &day, &end) == 3;
    const chrono::year_month_day today{chrono::year(static_cast<int>(year)), chrono::month(month),
                                       chrono::day(day)};
    if (!isDate || !today.ok()) throw std::runtime_error("--today takes yyyy-MM-dd, not " + date);
    // The shift is in whole UTC days, so the time of day stays the real one.
    const auto shift = chrono::sys_days(today) - chrono::floor<chrono::days>(chrono::system_clock::now());
    options.now = [shift] { return chrono::system_clock::now() + shift; };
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
    // Output to a pipe is buffered, and the wait below would hold the line back until the server
    // stops.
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
    std::string today;
    app.add_option("--today", today, "Take this date as today, for tests")->type_name("yyyy-MM-dd");
    CLI11_PARSE(app, argc, argv);

    // A file past the size that the system allows is then a write refused, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        setAddress(options, address);
        if (!today.empty()) setToday(options, today);
        serveUntilStopped(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillharbor-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
