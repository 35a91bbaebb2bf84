/*
 * Builds the nodes that carry the score, coin, skin and sound services, then gives the skin
 * manager its template paths and the sound service its clips.
 */
#include "games/arcade/colour_blocks/services_blocks.h"

#include "games/arcade/colour_blocks/character_manager_blocks.h"
#include "games/arcade/colour_blocks/skins.h"
#include "platform/storage/resources.h"

namespace qh::Tessellix {

void addServices(Scene& scene) {
    scene.add("ScoreManagerBlocks").add<ScoreManagerBlocks>();
    scene.add("CoinManager").add<Tolvo::CoinManager>(Tolvo::CoinManager::kStartingCoins);
    auto& skins = scene.add("CharacterManagerBlocks").add<colour_blocks::CharacterManagerBlocks>();
    // The paths go in by the order of kSkins, so position i in characters is skin i of that table:
    // 0 is Classic, 2 is Gem.
    for (int i = 0; i < std::ssize(colour_blocks::kSkins); ++i)
        skins.characters.push_back(colour_blocks::skinTemplatePath(i));
    auto& sound = scene.add("SoundManagerBlocks").add<SoundManagerBlocks>();
    sound.background.clip = resources().clip("Sounds/music_calm");
    sound.button.clip = resources().clip("Sounds/click");
    sound.tick.clip = resources().clip("Sounds/place");
    sound.getPoint.clip = resources().clip("Sounds/pop");
    sound.gameOver.clip = resources().clip("Sounds/lose");
    sound.unlock.clip = resources().clip("Sounds/unlock");
    sound.coin.clip = resources().clip("Sounds/coin");
}

}  // namespace qh::Tessellix
