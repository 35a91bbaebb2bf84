#pragma once

#include "games/memory/services/coin_manager.h"
#include "games/memory/services/score_service.h"
#include "games/memory/services/sound_service.h"
#include "games/memory/services/utilities.h"

// The score, sound and helper services of colour blocks: the pattern game's, with their own key and clips.
namespace qh::Tessellix {

class ScoreManagerBlocks : public game_services::ScoreServiceOf<ScoreManagerBlocks> {
public:
    static constexpr const char* HIGHSCORE = "HIGHSCORETessellix";

    ScoreManagerBlocks() : ScoreServiceOf(HIGHSCORE) {}
};

class SoundManagerBlocks : public game_services::SoundServiceOf<SoundManagerBlocks> {
public:
    Sound background;
    Sound button;
    Sound tick;
    Sound getPoint;
    Sound gameOver;
    Sound unlock;
    Sound coin;
};

using UtilitiesBlocks = game_services::UtilitiesOf<SoundManagerBlocks>;

/// Puts the score, sound, skin and coin services in the scene, with the app's clips, whichever of the
/// game's scenes opens first. Those already made are kept and these copies go.
void addServices(Scene& scene);

}  // namespace qh::Tessellix
