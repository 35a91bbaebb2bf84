/*
 * Puts the score, coin and sound services on separate nodes of the scene, then gives the sound
 * service its clips from the app's resources. The initialCoins value counts only for a player with
 * no stored purse.
 */
#include "games/memory/services/tolvo.h"

#include "platform/storage/resources.h"

namespace qh::Tolvo {

void addServices(Scene& scene, int initialCoins) {
    scene.add("ScoreManager").add<ScoreManager>();
    scene.add("CoinManager").add<CoinManager>(initialCoins);
    auto& sound = scene.add("SoundManager").add<SoundManager>();
    sound.button.clip = resources().clip("Sounds/click");
    sound.coin.clip = resources().clip("Sounds/coin");
    sound.gameOver.clip = resources().clip("Sounds/lose");
    sound.correct.clip = resources().clip("Sounds/pop");
    sound.levelComplete.clip = resources().clip("Sounds/success");
    sound.wrong.clip = resources().clip("Sounds/wrong");
    sound.newBest.clip = resources().clip("Sounds/win");
}

}  // namespace qh::Tolvo
