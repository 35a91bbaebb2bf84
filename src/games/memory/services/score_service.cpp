/*
 * Counts the running score and stores a new best as soon as it is passed, reporting both through
 * virtual hooks.
 */
#include "games/memory/services/score_service.h"

#include "platform/storage/preferences.h"

namespace qh::game_services {

void ScoreService::Reset() {
    score_ = 0;
    highScore_ = prefs().getInt(bestKey_);
    hasNewHighScore_ = false;
}

void ScoreService::AddScore(int amount) {
    // Taken before UpdateHighScore() moves the best: with 50 here, a score of 53 still compares as
    // new.
    const int bestBefore = highScore_;
    score_ += amount;
    scoreUpdated(score_);
    if (score_ > highScore_) UpdateHighScore(score_);
    hasNewHighScore_ = bestBefore < score_;
}

void ScoreService::UpdateHighScore(int newHighScore) {
    if (newHighScore <= highScore_) return;
    highScore_ = newHighScore;
    prefs().setInt(bestKey_, newHighScore);
    highscoreUpdated(newHighScore);
}

}  // namespace qh::game_services
