#pragma once

#include "platform/scene/scene.h"
#include "quiz/play/kvr_game_controller.h"

namespace qh::quiz {

/// The daily quiz ("CS_Game", today's or yesterday's set) and the weekly quiz ("CS_GameWeekQ").
/// `questionSets` is the address below which the sets are named.
KVRGameController& buildNewsQuiz(Scene& scene, QuizKind kind, const std::string& questionSets);
/// The category challenge: a menu of two choosers, then quizzes of fifteen-second questions.
KVRGameController& buildCategoryChallenge(Scene& scene);

}  // namespace qh::quiz
