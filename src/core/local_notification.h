#pragma once

#include "platform/scene/component.h"

namespace qh {

/// Keeps one reminder pending, three days after the last start of its scene.
class LocalNotifcation : public Component {
public:
    static constexpr double kReminderDelaySeconds = 72 * 3600;

    static void ScheduleNormal();
    static void CancelAll();
    /// Two more, to try out the styles of notification.
    static void ScheduleSimple();
    static void ScheduleCustom();

protected:
    void onStart() override;
};

/// Empties the in-app browser's cache.
class InAppBrowserClearCache : public Component {
public:
    void DumpCache();
};

}  // namespace qh
