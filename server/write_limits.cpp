#include "server/write_limits.h"

#include <algorithm>

namespace qh::server {
namespace {

struct Rate {
    double burst;
    double perSecond;
};

/// A player signs in once on each device and sends feedback rarely; the app reports a few events a
/// minute. Many players may share one address, so its buckets leave room for a household or an office.
struct KindLimits {
    Rate byAddress;
    Rate total;
};
constexpr std::array<KindLimits, 3> kLimits{{
    {.byAddress = {.burst = 20, .perSecond = 1.0 / 6}, .total = {.burst = 500, .perSecond = 100}},
    {.byAddress = {.burst = 5, .perSecond = 1.0 / 60}, .total = {.burst = 20, .perSecond = 0.2}},
    {.byAddress = {.burst = 120, .perSecond = 2}, .total = {.burst = 2000, .perSecond = 200}},
}};

/// Past this many addresses, those whose buckets are full again are forgotten.
constexpr size_t kRememberedAddresses = 16384;

}  // namespace

bool WriteLimits::Bucket::take(double burst, double perSecond, Clock::time_point now) {
    const double elapsed = std::chrono::duration<double>(now - filled).count();
    tokens = tokens < 0 ? burst : std::min(burst, tokens + std::max(elapsed, 0.0) * perSecond);
    filled = now;
    if (tokens < 1) return false;
    tokens -= 1;
    return true;
}

bool WriteLimits::Bucket::isFull(double burst, double perSecond, Clock::time_point now) const {
    return tokens < 0 || tokens + std::chrono::duration<double>(now - filled).count() * perSecond >= burst;
}

bool WriteLimits::take(Kind kind, std::string_view address, Clock::time_point now) {
    const auto index = static_cast<size_t>(kind);
    const auto& [byAddress, total] = kLimits.at(index);
    const std::scoped_lock lock(mutex_);
    if (byAddress_.size() >= kRememberedAddresses) forgetQuietAddresses(now);
    auto& own = byAddress_[std::string(address)][index];
    // An address past its limit spends nothing of everyone's.
    return own.take(byAddress.burst, byAddress.perSecond, now) &&
           total_[index].take(total.burst, total.perSecond, now);
}

void WriteLimits::forgetQuietAddresses(Clock::time_point now) {
    std::erase_if(byAddress_, [&](const auto& entry) {
        for (size_t kind = 0; kind < kLimits.size(); ++kind) {
            const auto& rate = kLimits[kind].byAddress;
            if (!entry.second[kind].isFull(rate.burst, rate.perSecond, now)) return false;
        }
        return true;
    });
    // Addresses that keep busy are kept, unless there are so many that they are an attack of their own.
    if (byAddress_.size() >= kRememberedAddresses) byAddress_.clear();
}

}  // namespace qh::server
