#pragma once

#include <stdexcept>
#include <string>

namespace qh {

/// What keeps the app from starting, in one line for standard error, and what the player can do about it.
struct StartError : std::runtime_error {
    StartError(const std::string& what, std::string advice)
        : std::runtime_error(what), advice(std::move(advice)) {}

    std::string advice;
};

}  // namespace qh
