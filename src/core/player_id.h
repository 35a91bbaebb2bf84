#pragma once

#include <string>

#include "platform/base/date_time.h"

namespace qh {

class Random;

/// A player id made on the device: fourteen digits of the UTC time, "-", and a number from 0 to 9998.
/// The digits are year, minute, day, 12-hour hour, minute, second; ids stored that way are kept so.
std::string makeLocalPlayerId(DateTime utcNow, Random& random);

}  // namespace qh
