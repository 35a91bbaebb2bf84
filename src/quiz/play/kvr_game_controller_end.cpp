/*
 * Ends a round, won or lost, and fills in the panel that shows the result. Victory and GameOver
 * each start a step that first freezes the game state, then waits out the delay and after that
 * touches its panel. The winning step goes through keepResult, which stores daily and weekly
 * results and the best score; the losing step stores the best score alone. Text reaches a panel by
 * node path through setText, so a panel may leave out figures it does not show.
 */
#include <fmt/format.h>

#include <cmath>

#include "core/stored_keys.h"
#include "platform/audio/speech.h"
#include "platform/base/strings.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "quiz/play/kvr_game_controller.h"

namespace qh::quiz {
namespace {

/// The first node at that path anywhere below `root`.
Node* findWithin(const Node& root, std::string_view path) {
    // Depth first, and the path is tried from `root` itself before its children, so
    // "ScoreTexts/TextScore" matches wherever ScoreTexts sits in the panel.
    if (Node* found = root.find(path)) return found;
    for (const Node* child : root.children()) {
        if (Node* found = findWithin(*child, path)) return found;
    }
    return nullptr;
}

Node* findWithin(const Dialog& panel, std::string_view path) {
    return findWithin(panel.node(), path);
}

void setText(const Dialog& panel, std::string_view path, std::string text) {
    if (Node* node = findWithin(panel, path)) {
        auto* label = node->get<Text>();
        // A figure tile holds its text in a child.
        if (Node* figure = label ? nullptr : node->find("Text")) label = figure->get<Text>();
        if (label) label->text = std::move(text);
    }
}

std::string day(DateTime date) {
    return date.format(key::kDayFormat);
}

}  // namespace

void KVRGameController::Victory(float delay) {
    start(victoryStep(delay));
}

void KVRGameController::GameOver(float delay) {
    start(gameOverStep(delay));
}

Task KVRGameController::victoryStep(float delay) {
    if (questions_.empty()) co_return;
    // Set before the wait, because onUpdate runs on during it and would otherwise count down and
    // call timeUp after the win.
    isGameOver_ = true;
    timerRunning_ = false;
    askingQuestion_ = false;
    // Taken before the delay, so the pause ahead of the panel does not count as play time.
    playTime_ =
        std::chrono::duration_cast<std::chrono::milliseconds>(appClock().now().point() - startTime_.point());
    // Taking the name empties currentCategory_, so a second run does not mark the category again;
    // the local copy survives the wait and serves as the heading below.
    const std::string category = std::exchange(currentCategory_, {});
    if (!category.empty()) prefs().setInt(completionKey(category), 1);
    co_await seconds(delay);
    if (!views.victoryCanvas) co_return;
    Dialog& panel = *views.victoryCanvas;
    stopTalking();
    if (views.gameOverCanvas) views.gameOverCanvas->hide();
    panel.show();
    if (findWithin(panel, "ScoreTexts/TextScore") && findWithin(panel, "ScoreTexts/TextHighScore")) {
        keepResult();
        // At once, so that the panel says whether it is kept.
        prefs().commit();
        if (kind_ == QuizKind::Other) setText(panel, "ScoreTexts/QuizDate", toUpper(category));
    }
    if (leftEarly_ && kind_ == QuizKind::Daily) sayLeftEarly(panel);
    if (findWithin(panel, "ScoreTexts/Players")) rankPlayers(panel);
    if (questionLimit_ > 0) {
        setText(panel, "ScoreTexts/TextProgress",
                std::to_string(round_.correctAnswers()) + "/" + std::to_string(questionLimit_));
    }
    playEffect(soundVictory);
}

// Called by victoryStep once the panel is known to exist; currentPlayer_ must be a valid index
// into players_.
void KVRGameController::keepResult() {
    Dialog& panel = *views.victoryCanvas;
    Player& player = players_[static_cast<std::size_t>(currentPlayer_)];
    // The figure may still be climbing; what is kept is where it ends.
    player.settle();
    const QuizResult result{round_.correctAnswers(), round_.totalQuestions(), player.score};
    setText(panel, "ScoreTexts/TextScore", scoreText(result.score));
    const std::string tally = std::to_string(result.correct) + " / " + std::to_string(result.total);
    // Victory may be started more than once; the flag keeps the result from being stored and
    // announced a second time, while the score and best tiles are still refreshed.
    if (!resultKept_) {
        resultKept_ = true;
        if (kind_ == QuizKind::Daily) {
            const int playing = prefs().getInt(key::kPlayingYesterday);
            setText(panel, "ScoreTexts/Correct", tally);
            keepDailyResult(prefs(), quizDay_, playing, result);
            // 0 stands for the quiz of quizDay_ itself and 1 for the one a day earlier, so 1 is
            // shown with the day before quizDay_. Any other value leaves the date text as it was.
            if (playing == 0) setText(panel, "ScoreTexts/QuizDate", "DATE: " + day(quizDay_));
            if (playing == 1) setText(panel, "ScoreTexts/QuizDate", "DATE: " + day(quizDay_.plusDays(-1)));
            resultKept.raise();
        } else if (kind_ == QuizKind::Weekly) {
            setText(panel, "ScoreTexts/QuizDate", "DATE: " + day(quizDay_));
            setText(panel, "ScoreTexts/Correct", tally);
            keepWeeklyResult(prefs(), quizDay_, result);
            resultKept.raise();
        } else {
            setText(panel, "ScoreTexts/Correct", tally);
        }
        highScore_ = keepHighScore(prefs(), scenes().activeName(), result.score);
    }
    setText(panel, "ScoreTexts/TextHighScore", scoreText(highScore_));
}

void KVRGameController::sayLeftEarly(Dialog& panel) {
    setText(panel, "Title", "You left the quiz");
    if (Node* icon = panel.body().find("Icon"); icon && icon->get<Text>())
        icon->get<Text>()->text = "\U0001F6AA";
    if (!views.leftNote) return;
    const int answered = round_.totalQuestions();
    views.leftNote->text = fmt::format("You left after {} of {} {}. Your score so far is kept.", answered,
                                       questionLimit_, questionLimit_ == 1 ? "question" : "questions");
    views.leftNote->node().setActive(true);
}

void KVRGameController::rankPlayers(Dialog& panel) {
    Node* entries = findWithin(panel, "ScoreTexts/Players");
    // Sorts a copy, since currentPlayer_ indexes players_ by position. The stable sort leaves
    // equal scores in the order of players_.
    std::vector<Player> ranked(players_.begin(), players_.end());
    std::ranges::stable_sort(ranked, [](const Player& a, const Player& b) { return a.score > b.score; });
    for (std::size_t i = 0; i < entries->children().size(); ++i) {
        Node& entry = *entries->children()[i];
        const bool taking = static_cast<int>(i) < numberOfPlayers_ && i < ranked.size();
        entry.setActive(taking);
        if (!taking) continue;
        // Everyone level with the top score is a leader, but not at zero: 300, 300, 100 marks the
        // first two, and 0, 0 marks nobody. `taking` has already ruled out an empty list.
        const bool leader = ranked[i].score > 0 && ranked[i].score == ranked.front().score;
        if (Node* icon = entry.find("WinnerIcon")) icon->setActive(leader);
        if (Node* name = entry.find("Text")) name->get<Text>()->text = ranked[i].name;
        if (Node* score = entry.find("Score")) score->get<Text>()->text = scoreText(ranked[i].score);
    }
    setText(panel, "ScoreTexts/TextResult", rankingText(players_, numberOfPlayers_));
}

Task KVRGameController::gameOverStep(float delay) {
    isGameOver_ = true;
    timerRunning_ = false;
    askingQuestion_ = false;
    stopTalking();
    playTime_ =
        std::chrono::duration_cast<std::chrono::milliseconds>(appClock().now().point() - startTime_.point());
    co_await seconds(delay);
    if (!views.gameOverCanvas) co_return;
    Dialog& panel = *views.gameOverCanvas;
    // Speech may have begun again during the wait, so it is stopped a second time.
    stopTalking();
    panel.show();
    Player& player = players_[static_cast<std::size_t>(currentPlayer_)];
    player.settle();
    if (findWithin(panel, "ScoreTexts/TextScore")) {
        setText(panel, "ScoreTexts/TextScore", scoreText(player.score));
        // Comes before the best-score tile is written, which then shows the new best if this round
        // set it.
        highScore_ = keepHighScore(prefs(), scenes().activeName(), player.score);
    }
    setText(panel, "ScoreTexts/TextHighScore", scoreText(highScore_));
    setText(panel, "ScoreTexts/Correct",
            std::to_string(round_.correctAnswers()) + " / " + std::to_string(round_.totalQuestions()));
    // Yesterday's quiz carries yesterday's date, lost as well as won.
    const bool yesterdays = kind_ == QuizKind::Daily && prefs().getInt(key::kPlayingYesterday) == 1;
    const std::string date = day(yesterdays ? quizDay_.plusDays(-1) : quizDay_);
    setText(panel, "ScoreTexts/QuizDate",
            kind_ == QuizKind::Other ? toUpper(currentCategory_) : "DATE: " + date);
    playEffect(soundGameOver);
}

void KVRGameController::CalculateWeekQScores() {
    calculateWeekQScores(prefs(), quizDay_);
}

}  // namespace qh::quiz
