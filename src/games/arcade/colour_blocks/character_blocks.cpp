/*
 * Keeps in the preferences which skins are bought and which one is chosen, and pays for skins from
 * the coin purse. The manager is a single instance carried from scene to scene, while the choice
 * itself is read from storage at each call.
 */
#include "games/arcade/colour_blocks/character_blocks.h"

#include <algorithm>

#include "games/arcade/colour_blocks/character_manager_blocks.h"
#include "games/arcade/colour_blocks/skins.h"
#include "games/memory/services/coin_manager.h"
#include "platform/base/strings.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"

namespace qh::colour_blocks {

void CharacterBlocks::onCreate() {
    std::ranges::transform(characterName, characterName.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); });
}

bool CharacterBlocks::IsUnlocked() const {
    return isFree || prefs().getInt(characterName) == 1;
}

bool CharacterBlocks::Unlock() {
    if (IsUnlocked()) return true;
    auto* purse = Tolvo::CoinManager::Instance();
    if (!purse || purse->Coins() < price) return false;
    // The purchase is stored before the coins go, so a stop in between costs the player nothing.
    prefs().setInt(characterName, 1);
    prefs().commit();
    purse->RemoveCoins(price);
    return true;
}

void CharacterManagerBlocks::onCreate() {
    // The first manager stays; a later one switches itself off and goes.
    if (instance_ && instance_.get() != this) {
        node().setActive(false);
        node().destroy();
        return;
    }
    instance_ = this;
    scene().keep(node());
}

int CharacterManagerBlocks::CurrentCharacterIndex() {
    return prefs().getInt(CURRENT_CHARACTER_KEY);
}

void CharacterManagerBlocks::setCurrentCharacterIndex(int index) {
    prefs().setInt(CURRENT_CHARACTER_KEY, index);
    prefs().commit();
}

int CharacterManagerBlocks::clampedIndex() const {
    // With no skins the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (characters.empty()) return 0;
    // A stored 9 with four skins gives 3.
    return std::clamp(CurrentCharacterIndex(), 0, static_cast<int>(characters.size()) - 1);
}

std::string CharacterManagerBlocks::currentUnitTemplate() {
    const auto* manager = Instance();
    if (!manager || manager->characters.empty()) return skinTemplatePath(0);
    return manager->characters[static_cast<std::size_t>(manager->clampedIndex())];
}

}  // namespace qh::colour_blocks
