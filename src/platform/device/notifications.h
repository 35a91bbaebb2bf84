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

/// What shows a notification on the machine: the desktop's notification service, and a timer of the
/// system that shows it when it falls due after the app has closed.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void show(const Notification& notification) = 0;
    /// Returns false where the system keeps no timers for the app.
    virtual bool setTimer(const PendingNotification& pending, DateTime now) = 0;
    virtual void cancelTimers() = 0;
};

/// Local notifications that outlast the app. They are kept in a file of the data folder; the service, if
/// there is one, shows each when it falls due, while the app runs or after it has closed.
class Notifications {
public:
    explicit Notifications(const DataFolder& folder);

    void setService(NotificationService* service) { service_ = service; }

    void schedule(const Notification& notification, DateTime now);
    void cancelAll();
    /// Shows those that have fallen due, once each, and forgets them.
    void deliverDue(DateTime now);
    /// In the order scheduled.
    const std::vector<PendingNotification>& pending() const { return pending_; }

private:
    void save() const;

    NotificationService* service_ = nullptr;

    const DataFolder& folder_;
    std::vector<PendingNotification> pending_;
};

}  // namespace qh
