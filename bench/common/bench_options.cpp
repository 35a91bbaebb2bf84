#include "common/bench_options.h"

#include <fmt/core.h>

#include "platform/base/log.h"

namespace qh::bench {

std::optional<int> parse(CLI::App& options, int argc, char** argv) {
    options.set_version_flag("--version", options.get_name() + " " QH_VERSION);
    options.footer("It exits 0 when every figure meets its target, and 1 when one misses.");
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return options.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", options.get_name(), error.what());
        return 2;
    }
    // The figures are what a bench prints: the app's own information lines stay off the terminal.
    log::printFrom(log::Level::Warning);
    return std::nullopt;
}

}  // namespace qh::bench
