#pragma once

#include <string>
#include <vector>

namespace qh {

/// Starts a program with these arguments, the first being its name, and does not wait for it. Nothing
/// passes through a shell. Returns false if it could not be started.
bool startProgram(const std::vector<std::string>& arguments);

/// Hands an address to the desktop's browser or mail program.
bool openWithSystem(const std::string& address);

}  // namespace qh
