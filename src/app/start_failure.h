#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string>

namespace qh {

/// What the player is shown when the app cannot start: what happened, and what to do.
struct StartFailure {
    /// The line for standard error.
    std::string line;
    std::string title;
    std::string message;
};

/// Explains an error that stopped the app starting on that data folder. An error that gives no advice of its
/// own is looked at against the folder's disk.
StartFailure explainStartFailure(const std::exception& error, const std::filesystem::path& dataFolder);

/// Runs `start`; if it throws, prints the error on standard error as `program: what`, shows it in `window`
/// as well, and gives exit code 1.
int runOrExplain(const std::string& program, const std::function<std::filesystem::path()>& dataFolder,
                 const std::function<void()>& start, const std::function<void(const StartFailure&)>& window);

}  // namespace qh
