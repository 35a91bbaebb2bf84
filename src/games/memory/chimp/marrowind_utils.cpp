/*
 * Judges from the system's own list of network interfaces whether one could lead off the device,
 * without contacting anything; isConnect reduces each entry to three flags and anyLeadsOut applies
 * the rule.
 */
#include "games/memory/chimp/marrowind_utils.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <vector>

namespace qh::Marrowind {

bool Utils::anyLeadsOut(std::span<const Interface> interfaces) {
    return std::ranges::any_of(
        interfaces, [](const Interface& each) { return each.up && !each.loopback && each.hasAddress; });
}

bool Utils::isConnect() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    std::vector<Interface> interfaces;
    for (const ifaddrs* each = list; each; each = each->ifa_next) {
        // An entry may carry no address at all, hence the null test, and only IPv4 and IPv6 count.
        const bool hasAddress =
            each->ifa_addr && (each->ifa_addr->sa_family == AF_INET || each->ifa_addr->sa_family == AF_INET6);
        interfaces.push_back({(each->ifa_flags & IFF_UP) && (each->ifa_flags & IFF_RUNNING),
                              (each->ifa_flags & IFF_LOOPBACK) != 0, hasAddress});
    }
    freeifaddrs(list);
    return anyLeadsOut(interfaces);
}

}  // namespace qh::Marrowind
