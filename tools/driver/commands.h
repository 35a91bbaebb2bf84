#pragma once

#include "driver/driver.h"

namespace qh {

/// Carries out one line of the driver's protocol, and returns its one line of JSON.
std::string runCommand(Driver& driver, std::string_view line);

}  // namespace qh
