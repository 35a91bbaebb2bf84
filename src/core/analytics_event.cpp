/*
 * Passes each event name on to the network's analytics unchanged.
 */
#include "core/analytics_event.h"

#include "platform/net/network.h"

namespace qh {

void logEvent(const std::string& name) {
    network().analytics().log(name);
}

}  // namespace qh
