/*
 * Schedules local notifications, and clears the in-app browser's cache through a separate
 * component. At scene start the pending notifications are cancelled and one reminder is scheduled
 * afresh, so its delay restarts with each start. The two sample notifications are not part of that
 * cycle, but the cancelling covers them too.
 */
#include "core/local_notification.h"

#include <limits>

#include "platform/base/random.h"
#include "platform/device/links.h"
#include "platform/device/notifications.h"
#include "platform/scene/clock.h"

namespace qh {

void LocalNotifcation::onStart() {
    // Must come before the scheduling: after it, the new reminder would be cancelled as well, and
    // without it reminders would pile up from one start to the next.
    CancelAll();
    ScheduleNormal();
}

void LocalNotifcation::ScheduleNormal() {
    notifications().schedule({.title = "Quillharbor",
                              .message = "Psst.  There are new quizzes available to play.",
                              .delaySeconds = kReminderDelaySeconds,
                              .smallIcon = NotificationIcon::Message,
                              .smallIconColor = {0, 0.6f, 1, 1},
                              .largeIcon = "app_icon"},
                             appClock().now());
}

void LocalNotifcation::CancelAll() {
    notifications().cancelAll();
}

void LocalNotifcation::ScheduleSimple() {
    notifications().schedule({.title = "Simple notification",
                              .message = "Customize icon and color",
                              .delaySeconds = 5,
                              .smallIcon = NotificationIcon::Bell,
                              .smallIconColor = {1, 0.3f, 0.15f, 1}},
                             appClock().now());
}

void LocalNotifcation::ScheduleCustom() {
    // The random id, from 0 to one below the largest int, makes a clash with another
    // notification's id unlikely.
    notifications().schedule({.id = chance().below(std::numeric_limits<int>::max()),
                              .title = "Custom notification",
                              .message = "Message",
                              .delaySeconds = kReminderDelaySeconds,
                              .smallIcon = NotificationIcon::Heart,
                              .smallIconColor = {0, 0.5f, 0, 1},
                              .largeIcon = "app_icon",
                              .ticker = "Ticker",
                              .sound = true,
                              .vibration = true,
                              .light = true},
                             appClock().now());
}

void InAppBrowserClearCache::DumpCache() {
    links().clearBrowserCache();
}

}  // namespace qh
