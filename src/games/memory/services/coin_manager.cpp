/*
 * Keeps the balance in memory and the stored purse in step. Adding or removing coins writes the
 * new amount before CoinsUpdated is raised, so listeners find it already stored.
 */
#include "games/memory/services/coin_manager.h"

#include "platform/storage/preferences.h"

namespace qh::Tolvo {

void CoinManager::Reset() {
    _coins = prefs().getInt(kCoinsKey, initialCoins);
}

int CoinManager::Coins() const {
    return prefs().getInt(kCoinsKey, initialCoins);
}

void CoinManager::AddCoins(int amount) {
    _coins = Coins() + amount;
    store();
}

void CoinManager::RemoveCoins(int amount) {
    _coins = Coins() - amount;
    store();
}

void CoinManager::store() {
    prefs().setInt(kCoinsKey, _coins);
    CoinsUpdated.raise(_coins);
}

}  // namespace qh::Tolvo
