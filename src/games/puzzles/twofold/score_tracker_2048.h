#pragma once

#include "platform/graphics/text.h"

namespace qh::twofold {

/// The score of this game, and the best score, which lasts.
class ScoreTracker2048C : public Component {
public:
    static inline Handle<ScoreTracker2048C> instance;

    Handle<Text> scoreText;
    Handle<Text> highScoreText;

    int score() const { return score_; }
    void setScore(int value);

protected:
    void onCreate() override;

private:
    int score_ = 0;
};

}  // namespace qh::twofold
