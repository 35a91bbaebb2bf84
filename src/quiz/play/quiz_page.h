#pragma once

#include "quiz/play/kvr_game_controller.h"

namespace qh::quiz {

struct QuizPage {
    Node& node;
    KVRGameController& controller;
    Button& back;
    Text& title;
    Node& topBar;
};

/// The question screen shared by every quiz: the bar, progress, figures, timer, the question and its
/// answers, and the panels that end it. The controller is on "GameController", tagged so.
QuizPage quizPage(Node& canvas, const std::string& title, KVRGameController::Settings settings);

/// A panel with the figures of a finished quiz under "ScoreTexts", and a row of buttons, "Buttons".
/// `icon` is an emoji shown over the title.
Dialog& resultPanel(Node& canvas, std::string name, std::string icon, std::string title, std::string message);
Button& panelButton(Dialog& panel, std::string name, std::string label, bool primary);

}  // namespace qh::quiz
