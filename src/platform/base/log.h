#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace qh::log {

enum class Level { Info, Warning, Error };
std::string_view name(Level level);

/// Writes a line to standard error and to the listener. Safe on any thread.
void write(Level level, const std::string& text);

/// Sets the one listener that sees every line; an empty function removes it.
void listen(std::function<void(Level, const std::string&)> listener);

/// Lines below this level still reach the listener but stay off standard error.
void printFrom(Level level);

/// The most characters of outside text that a line quotes.
inline constexpr std::size_t kMostQuoted = 200;
/// Outside text (a download, a stored value, a name from a server) as a line quotes it: cut short.
std::string quoted(std::string_view text);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace qh::log
