#pragma once

#include "quiz/play/kvr_game_controller.h"

// The short movements of the quiz screen.
namespace qh::quiz::motion {

inline constexpr float kSwapSeconds = 0.3f;

/// The question card dips and comes back, as a new text arrives.
void swapIn(Node& card);
/// Answer buttons rise into place one after another.
void answerIn(const QuizViews::AnswerView& answer, int order);
void answerOut(const QuizViews::AnswerView& answer);
/// Right answers turn green, wrong ones red with a shake.
void markAnswer(const QuizViews::AnswerView& answer, bool right);
void resetAnswer(const QuizViews::AnswerView& answer);
/// A figure swells for a gain, and shrinks back as a new question starts.
void pulse(Node& figure, bool gain);
void shake(Node& node);

}  // namespace qh::quiz::motion
