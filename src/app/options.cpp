/*
 * Turns the command line into AppOptions, and finds the default data folder. Options that need
 * checking go through addChecked, whose callbacks write straight into the AppOptions while the
 * parser runs. The driver program gets extra options for seed, scene and time, while the app draws
 * its seed by chance. Help, version and bad usage end in an exit code in place of options.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <pwd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <random>

#include "platform/base/numbers.h"
#include "platform/base/start_error.h"
#include "platform/base/strings.h"
#include "platform/device/links.h"
#include "platform/scene/clock.h"

namespace qh {
namespace {

// Both limits are allowed: 100x8192 passes, 99x500 does not.
constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;
constexpr int kBadUsage = 2;

/// An option whose text `take` stores, or refuses by returning false.
void addChecked(CLI::App& parser, const std::string& name, const std::string& form, const std::string& help,
                const std::function<bool(const std::string&)>& take) {
    // Copies everything it captures, because the parser calls it after addChecked has returned.
    // What `take` itself refers to, the caller's AppOptions, must live until the parse is done.
    const auto check = [=](const std::string& text) {
        if (!take(text)) throw CLI::ValidationError(fmt::format("{} takes {}, not \"{}\"", name, form, text));
    };
    parser.add_option_function<std::string>(name, check, help)->type_name(form);
}

void addAppOptions(CLI::App& parser, AppOptions& options) {
    addChecked(parser, "--data", "DIR", "Where progress is kept", [&](const std::string& text) {
        options.dataFolder = text;
        return !text.empty();
    });
    addChecked(parser, "--server", "URL", "A shared server, in place of the built-in one",
               [&](const std::string& text) {
                   // Cuts all trailing slashes, so that paths such as "/XML/" can be appended:
                   // "x/y//" has its last other character at 2 and keeps 3, "x/y". Text of slashes
                   // alone gives npos + 1, which is 0, and so an empty string.
                   options.serverUrl = text.substr(0, text.find_last_not_of('/') + 1);
                   return Links::isWebAddress(options.serverUrl);
               });
    addChecked(parser, "--size", "WxH", "The window's size (default 540x960)", [&](const std::string& text) {
        const auto sides = split(text, 'x');
        // Exactly two parts are needed: "540x960" gives two, "540x960x2" three and is refused.
        const auto size = sides.size() == 2 ? parseWindowSize(sides[0], sides[1]) : std::nullopt;
        // A refused size leaves the earlier one standing.
        options.windowSize = size.value_or(options.windowSize);
        return size.has_value();
    });
    addChecked(parser, "--device", "desktop|phone|tablet", "What the app presents itself as",
               [&](const std::string& text) {
                   if (text == "phone") options.device = DeviceKind::Phone;
                   if (text == "tablet") options.device = DeviceKind::Tablet;
                   return text == "desktop" || text == "phone" || text == "tablet";
               });
}

void addDriverOptions(CLI::App& parser, AppOptions& options) {
    parser.add_option("--seed", options.seed, "The seed of all chance");
    parser.add_option("--scene", options.firstScene, "The first scene (default Launch)");
    addChecked(
        parser, "--now", "YYYY-MM-DDTHH:MM:SS", "The local time to start at", [&](const std::string& text) {
            options.now = DateTime::parse(text, kMomentFormat);
            // A well-formed time outside the clock's years gets its own message, since the general
            // one would only repeat the form.
            if (options.now && !Clock::holds(*options.now))
                throw CLI::ValidationError(fmt::format("--now: the clock holds the years {} to {}, not {}",
                                                       Clock::kFirstYear, Clock::kLastYear, text));
            return options.now.has_value();
        });
}

}  // namespace

std::variant<AppOptions, int> parseOptions(Program program, int argc, const char* const* argv,
                                           const std::string& footer) {
    const bool driver = program == Program::Driver;
    CLI::App parser(driver ? "Plays Quillharbor with no window, by commands on standard input."
                           : "Quillharbor: a daily news quiz, with puzzles and games.",
                    driver ? "quillharbor-drive" : "quillharbor");
    parser.set_version_flag("--version", "Quillharbor " QH_VERSION);
    if (!footer.empty()) parser.footer(footer);

    AppOptions options;
    addAppOptions(parser, options);
    if (driver) {
        addDriverOptions(parser, options);
    } else {
        // The driver skips this and keeps the default seed of 1 unless --seed is given, so its
        // chance does not vary from run to run by itself.
        options.seed = std::random_device()();
    }

    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Help and version arrive as CLI::Success, which derives from ParseError, so this handler
        // must stay ahead of the next one. The parser prints the text and gives the exit code.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
        return kBadUsage;
    }
    return options;
}

std::filesystem::path defaultDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        // An unset variable becomes an empty path, which is not absolute and so falls through to
        // the next choice below.
        return std::filesystem::path(value ? value : "");
    };
    const auto dataHome = variable("XDG_DATA_HOME");
    if (dataHome.is_absolute()) return dataHome / "quillharbor";
    auto home = variable("HOME");
    // With no usable HOME, the home folder is the one the user database gives.
    if (!home.is_absolute()) {
        const passwd* user = ::getpwuid(::getuid());
        // The user database may have no entry or no folder for this user; both end as an empty
        // path and reach the error below.
        home = user && user->pw_dir ? user->pw_dir : "";
    }
    if (!home.is_absolute()) {
        throw StartError(
            "there is no home folder to keep progress in: HOME is not set to a full path, and "
            "the user database gives none",
            "Set HOME to your home folder, or start Quillharbor with --data and the full path of "
            "a folder to keep your progress in.");
    }
    return home / ".local/share/quillharbor";
}

std::optional<Vec2> parseWindowSize(std::string_view width, std::string_view height) {
    // A side that is no number counts as 0, which is under the smallest side and so refuses the
    // whole size.
    const Vec2 size{parseInt(width).value_or(0), parseInt(height).value_or(0)};
    const bool sensible =
        std::min(size.x, size.y) >= kSmallestSide && std::max(size.x, size.y) <= kLargestSide;
    return sensible ? std::optional(size) : std::nullopt;
}

}  // namespace qh
