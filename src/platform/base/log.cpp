/*
 * Sends each line to a console logger on standard error and then to the listener, if there is one.
 * Both live in one object, made on first use, whose mutex makes writers take turns.
 */
#include "platform/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

#include "platform/base/strings.h"

namespace qh::log {
namespace {

struct Outlets {
    Outlets() { console.set_pattern("%H:%M:%S.%e %l: %v"); }

    std::mutex mutex;
    // This sink does no locking of its own, so write holds the mutex while it logs.
    spdlog::logger console{"quillharbor", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::function<void(Level, const std::string&)> listener;
};

Outlets& outlets() {
    static Outlets instance;
    return instance;
}

spdlog::level::level_enum consoleLevel(Level level) {
    // In the order of Level, whose value is the index.
    constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels.at(static_cast<std::size_t>(level));
}

}  // namespace

std::string_view name(Level level) {
    constexpr std::array kNames{"info", "warning", "error"};
    return kNames.at(static_cast<std::size_t>(level));
}

void write(Level level, const std::string& text) {
    const std::scoped_lock lock(outlets().mutex);
    outlets().console.log(consoleLevel(level), spdlog::string_view_t(text));
    // Runs with the mutex held, and that mutex is not recursive, so a listener must not call write
    // or listen.
    if (outlets().listener) outlets().listener(level, text);
}

void listen(std::function<void(Level, const std::string&)> listener) {
    const std::scoped_lock lock(outlets().mutex);
    outlets().listener = std::move(listener);
}

std::string quoted(std::string_view text) {
    return shortened(text, kMostQuoted);
}

void printFrom(Level level) {
    outlets().console.set_level(consoleLevel(level));
}

}  // namespace qh::log
