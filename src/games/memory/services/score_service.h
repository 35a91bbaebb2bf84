#pragma once

#include <string>

#include "games/memory/services/kept_instance.h"
#include "platform/scene/event.h"

namespace qh::game_services {

/// The running game's points and the best kept under a stored key.
class ScoreService : public Component {
public:
    explicit ScoreService(std::string bestKey) : bestKey_(std::move(bestKey)) {}

    int Score() const { return score_; }
    int HighScore() const { return highScore_; }
    /// The last addition raised the best.
    bool HasNewHighScore() const { return hasNewHighScore_; }

    void Reset();
    void AddScore(int amount);
    void UpdateHighScore(int newHighScore);

protected:
    void onStart() override { Reset(); }

    virtual void scoreUpdated(int /*score*/) {}
    virtual void highscoreUpdated(int /*best*/) {}

private:
    std::string bestKey_;
    int score_ = 0;
    int highScore_ = 0;
    bool hasNewHighScore_ = false;
};

/// A game's own score service: its stored key, its events and its single kept instance.
template <class Derived>
class ScoreServiceOf : public ScoreService, public KeptInstance<Derived> {
public:
    using ScoreService::ScoreService;

    static inline Event<int> ScoreUpdated;
    static inline Event<int> HighscoreUpdated;

protected:
    void onCreate() override { KeptInstance<Derived>::claim(static_cast<Derived&>(*this)); }
    void scoreUpdated(int score) override { ScoreUpdated.raise(score); }
    void highscoreUpdated(int best) override { HighscoreUpdated.raise(best); }
};

}  // namespace qh::game_services
