#pragma once

#include <filesystem>

#include "platform/device/notifications.h"

namespace qh {

/// Shows notifications through the desktop's notification service, and leaves those still to come with
/// the user's timers of the system, where there are such timers, so that they show after the app has
/// closed too.
class DesktopNotifications final : public NotificationService {
public:
    explicit DesktopNotifications(std::filesystem::path icon) : icon_(std::move(icon)) {}

    void show(const Notification& notification) override;
    bool setTimer(const PendingNotification& pending, DateTime now) override;
    void cancelTimers() override;

private:
    std::vector<std::string> showCommand(const Notification& notification) const;

    std::filesystem::path icon_;
};

}  // namespace qh
