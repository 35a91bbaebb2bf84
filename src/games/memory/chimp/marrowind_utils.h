#pragma once

#include <span>
#include <string>

namespace qh::Marrowind {

/// Small device questions the chimp test's screens may ask.
struct Utils {
    /// One network interface of the machine, as far as reaching the internet goes.
    struct Interface {
        bool up = false;
        bool loopback = false;
        bool hasAddress = false;
    };

    /// Whether the device can reach the internet over the carrier or a local network.
    static bool isConnect();
    /// Whether any of these interfaces leads off the device.
    static bool anyLeadsOut(std::span<const Interface> interfaces);
    /// The platform the game was made for.
    static std::string GetOS() { return "ANDROID"; }
};

}  // namespace qh::Marrowind
