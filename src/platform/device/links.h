#pragma once

#include <string>

#include "platform/scene/event.h"

namespace qh {

/// Opens addresses. Anything but http, https and mailto is refused with a log line.
class Links {
public:
    /// For the system's browser or mail program.
    Event<const std::string&> openedOutside;
    /// For the in-app browser.
    Event<const std::string&> openedInApp;
    Event<> cacheCleared;

    bool open(const std::string& address);
    bool openInApp(const std::string& address);
    void clearBrowserCache() { cacheCleared.raise(); }

    static bool isWebAddress(std::string_view address);
};

}  // namespace qh
