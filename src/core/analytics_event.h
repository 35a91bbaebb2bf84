#pragma once

#include <string>

namespace qh {

/// A named event for the analytics service.
void logEvent(const std::string& name);

}  // namespace qh
