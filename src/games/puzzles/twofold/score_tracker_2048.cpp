/*
 * Shows the running score and keeps the best one in the preferences. The instance handle set on
 * creation is how the game manager reaches it.
 */
#include "games/puzzles/twofold/score_tracker_2048.h"

#include "platform/storage/preferences.h"

namespace qh::twofold {
namespace {
constexpr const char* kHighScoreKey = "HighScore";
}

void ScoreTracker2048C::onCreate() {
    instance = this;
    if (!prefs().has(kHighScoreKey)) {
        prefs().setInt(kHighScoreKey, 0);
        scoreText->text = "0";
    }
    highScoreText->text = std::to_string(prefs().getInt(kHighScoreKey));
}

// Takes the new total, not the points to add. The best score is written only when beaten, so an
// equal score stores nothing.
void ScoreTracker2048C::setScore(int value) {
    score_ = value;
    scoreText->text = std::to_string(value);
    if (value > prefs().getInt(kHighScoreKey)) {
        prefs().setInt(kHighScoreKey, value);
        highScoreText->text = std::to_string(value);
    }
}

}  // namespace qh::twofold
