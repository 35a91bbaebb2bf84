#pragma once

#include <CLI/CLI.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace qh::bench {

/// Reads a bench's command line, which takes `--help` and `--version` besides the options given to it. The
/// exit code is there when the program ends at once: after `--help` or `--version` (0), or after a
/// complaint about an option. Once it goes on, only warnings and errors of the app reach the terminal.
std::optional<int> parse(CLI::App& options, int argc, char** argv);

/// The sample below which this share of all samples lie.
inline double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

}  // namespace qh::bench
