#include "core/analytics_event.h"

#include "platform/base/log.h"

namespace qh {

void logEvent(const std::string& name) {
    log::info("Event: {}", name);
}

}  // namespace qh
