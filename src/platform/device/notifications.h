#pragma once

#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/date_time.h"

namespace qh {

class DataFolder;

/// The small icons that the notification service offers.
enum class NotificationIcon { Bell, Clock, Event, Heart, Message, Star };

struct Notification {
    int id = 0;
    std::string title;
    std::string message;
    /// From the moment that it is scheduled.
    double delaySeconds = 0;
    NotificationIcon smallIcon = NotificationIcon::Bell;
    Color smallIconColor = kWhite;
    /// Empty for none; "app_icon" is the app's own.
    std::string largeIcon;
    std::string ticker;
    bool sound = false;
    bool vibration = false;
    bool light = false;
};

struct PendingNotification {
    Notification notification;
    DateTime due;
};

/// Local notifications that outlast the app. This build keeps them in a file of the data folder, where
/// the device's notification service would hold them.
class Notifications {
public:
    explicit Notifications(const DataFolder& folder);

    void schedule(const Notification& notification, DateTime now);
    void cancelAll();
    /// In the order scheduled.
    const std::vector<PendingNotification>& pending() const { return pending_; }

private:
    void save() const;

    const DataFolder& folder_;
    std::vector<PendingNotification> pending_;
};

}  // namespace qh
