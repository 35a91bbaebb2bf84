#pragma once

#include "games/memory/services/kept_instance.h"
#include "platform/scene/event.h"

namespace qh::Tolvo {

/// The coin purse. Colour blocks' skins spend from it.
class CoinManager : public Component, public game_services::KeptInstance<CoinManager> {
public:
    static constexpr const char* kCoinsKey = "TOLVO_COINS";
    /// Coins that a new player holds, whichever game makes the purse first.
    static constexpr int kStartingCoins = 300;

    explicit CoinManager(int initial = 0) : initialCoins(initial) {}

    /// What a player who never had coins holds.
    int initialCoins;

    static inline Event<int> CoinsUpdated;

    int Coins() const { return _coins; }
    void Reset();
    /// Neither checks the balance: a caller that spends looks at Coins() first.
    void AddCoins(int amount);
    void RemoveCoins(int amount);

protected:
    void onCreate() override { claim(*this); }
    void onStart() override { Reset(); }

private:
    void store();

    int _coins = 0;
};

}  // namespace qh::Tolvo
