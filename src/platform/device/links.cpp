/*
 * Sorts addresses by their scheme and raises an event for those it accepts; subscribers do the
 * opening, so true means only that the event was raised.
 */
#include "platform/device/links.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace qh {
namespace {

bool hasScheme(std::string_view address, std::string_view scheme) {
    const auto isControl = [](unsigned char c) { return c < ' '; };
    return equalsIgnoringCase(address.substr(0, scheme.size()), scheme) &&
           std::ranges::none_of(address, isControl);
}

}  // namespace

bool Links::isWebAddress(std::string_view address) {
    return hasScheme(address, "http://") || hasScheme(address, "https://");
}

bool Links::open(const std::string& address) {
    if (!isWebAddress(address) && !hasScheme(address, "mailto:")) {
        log::warning("A link that is neither a web nor a mail address was not opened");
        return false;
    }
    openedOutside.raise(address);
    return true;
}

bool Links::openInApp(const std::string& address) {
    if (!isWebAddress(address)) return open(address);
    openedInApp.raise(address);
    return true;
}

}  // namespace qh
