#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "core/scene_names.h"
#include "platform/base/date_time.h"
#include "platform/device/device.h"

namespace qh {

struct AppOptions {
    /// Empty for the program's own default.
    std::filesystem::path dataFolder;
    /// Empty for the embedded server.
    std::string serverUrl;
    Vec2 windowSize{540, 960};
    DeviceKind device = DeviceKind::Desktop;

    std::uint64_t seed = 1;
    std::optional<DateTime> now;
    std::string firstScene = scene_name::kLaunch;
};

enum class Program { App, Driver };

/// The options, or the exit code once help, the version or a one-line complaint has been printed.
/// `footer` follows the options in the help.
std::variant<AppOptions, int> parseOptions(Program program, int argc, const char* const* argv,
                                           const std::string& footer = {});

std::filesystem::path defaultDataFolder();

inline constexpr const char* kMomentFormat = "yyyy-MM-ddTHH:mm:ss";
/// Nothing unless both sides are sensible for a window.
std::optional<Vec2> parseWindowSize(std::string_view width, std::string_view height);

}  // namespace qh
