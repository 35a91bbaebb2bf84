/*
 * Shows notifications by starting notify-send, and hands later ones to systemd-run, which runs the
 * same command from a transient timer of the user. Each unit's name starts with one prefix, by
 * which cancelTimers finds them again.
 */
#include "platform/device/desktop_notifications.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/device/system_opener.h"

namespace qh {
namespace {

constexpr const char* kUnitPrefix = "quillharbor-reminder-";

bool haveUserTimers() {
    // A systemd folder in the user's runtime directory is taken as the sign that user timers are
    // available.
    return std::getenv("XDG_RUNTIME_DIR") != nullptr &&
           std::filesystem::exists(std::filesystem::path(std::getenv("XDG_RUNTIME_DIR")) / "systemd");
}

}  // namespace

std::vector<std::string> DesktopNotifications::showCommand(const Notification& notification) const {
    std::vector<std::string> command{"notify-send", "--app-name=Quillharbor"};
    if (!icon_.empty()) command.push_back("--icon=" + icon_.string());
    command.push_back(notification.title);
    command.push_back(notification.message);
    return command;
}

void DesktopNotifications::show(const Notification& notification) {
    startProgram(showCommand(notification));
}

bool DesktopNotifications::setTimer(const PendingNotification& pending, DateTime now) {
    if (!haveUserTimers()) return false;
    // Rounded up so as not to fire early, and at least 1: 90.4 becomes 91, and a time already past
    // becomes one second.
    const auto seconds = static_cast<long>(std::ceil(std::max(1.0, pending.due.secondsSince(now))));
    std::vector<std::string> command{"systemd-run",
                                     "--user",
                                     "--quiet",
                                     "--collect",
                                     fmt::format("--unit={}{}", kUnitPrefix, pending.notification.id),
                                     fmt::format("--on-active={}s", seconds),
                                     "--timer-property=AccuracySec=1min"};
    // Must come after the options, since systemd-run takes the rest as the command to run.
    for (auto& part : showCommand(pending.notification)) command.push_back(std::move(part));
    return startProgram(command);
}

void DesktopNotifications::cancelTimers() {
    if (!haveUserTimers()) return;
    startProgram({"systemctl", "--user", "stop", std::string(kUnitPrefix) + "*.timer"});
}

}  // namespace qh
