#pragma once

#include <string>

namespace qh {

/// Hands an address to the desktop's browser or mail program. The address is one argument of a program
/// started directly, never a line for a shell.
bool openWithSystem(const std::string& address);

}  // namespace qh
