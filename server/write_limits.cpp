#include "server/write_limits.h"

#include <algorithm>
#include <optional>

namespace qh::server {
namespace {

struct Rate {
    double burst;
    double perSecond;
};

/// A player signs in once on each device and sends feedback rarely; the app reports a few events a
/// minute. Many players may share one address, so its buckets leave room for a household or an office.
/// What all addresses share holds what a thousand flooding addresses could send, so that a few dozen of
/// them shut no one else out. A quiz posts at most 32 fields at once (four records under "all" and under
/// each of three groups), and a group saved posts eight: an account's bucket holds two rounds of every
/// quiz of a day and of renaming all three groups, and refills faster than anyone plays. It shares
/// nothing, since each account pays for itself.
struct KindLimits {
    Rate byClient;
    std::optional<Rate> total;
};
constexpr std::array<KindLimits, 4> kLimits{{
    {.byClient = {.burst = 20, .perSecond = 1.0 / 6},
     .total = Rate{.burst = 20'000, .perSecond = 1000.0 / 6}},
    {.byClient = {.burst = 5, .perSecond = 1.0 / 60},
     .total = Rate{.burst = 5'000, .perSecond = 1000.0 / 60}},
    {.byClient = {.burst = 120, .perSecond = 2}, .total = Rate{.burst = 120'000, .perSecond = 2'000}},
    {.byClient = {.burst = 300, .perSecond = 2}, .total = std::nullopt},
}};

/// Past this many clients, those whose buckets are full again are forgotten.
constexpr size_t kRememberedClients = 16384;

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

bool WriteLimits::take(Kind kind, std::string_view client, Clock::time_point now) {
    const auto index = static_cast<size_t>(kind);
    const auto& [byClient, total] = kLimits.at(index);
    const std::scoped_lock lock(mutex_);
    if (byClient_.size() >= kRememberedClients) forgetQuietClients(now);
    auto& own = byClient_[std::string(client)][index];
    // A client past its limit spends nothing of everyone's.
    return own.take(byClient.burst, byClient.perSecond, now) &&
           (!total || total_[index].take(total->burst, total->perSecond, now));
}

void WriteLimits::forgetQuietClients(Clock::time_point now) {
    std::erase_if(byClient_, [&](const auto& entry) {
        for (size_t kind = 0; kind < kLimits.size(); ++kind) {
            const auto& rate = kLimits[kind].byClient;
            if (!entry.second[kind].isFull(rate.burst, rate.perSecond, now)) return false;
        }
        return true;
    });
    // Clients that keep busy are kept, unless there are so many that they are an attack of their own.
    if (byClient_.size() >= kRememberedClients) byClient_.clear();
}

}  // namespace qh::server
