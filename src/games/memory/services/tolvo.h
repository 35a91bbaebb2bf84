#pragma once

// The pattern game's services. Colour blocks spends from the same purse.
#include "games/memory/services/coin_manager.h"
#include "games/memory/services/score_service.h"
#include "games/memory/services/sound_service.h"
#include "games/memory/services/utilities.h"

namespace qh::Tolvo {

class ScoreManager : public game_services::ScoreServiceOf<ScoreManager> {
public:
    static constexpr const char* kHighScoreKey = "HIGHSCOREpondo42";

    ScoreManager() : ScoreServiceOf(kHighScoreKey) {}
};

class SoundManager : public game_services::SoundServiceOf<SoundManager> {
public:
    Sound button;
    Sound coin;
    Sound gameOver;
    Sound correct;
    Sound levelComplete;
    Sound wrong;
    Sound newBest;
};

using UtilitiesP42 = game_services::UtilitiesOf<SoundManager>;

/// Puts the score, sound and coin services in the scene, with the app's clips. Those already made are kept
/// and these copies go.
void addServices(Scene& scene, int initialCoins);

}  // namespace qh::Tolvo
