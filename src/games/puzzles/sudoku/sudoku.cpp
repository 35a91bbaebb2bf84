/*
 * Runs the sudoku screen from the stored preferences to a recorded win. onStart counts an attempt,
 * restores the settings and calls generate, which starts loadGrid; that task builds the squares
 * over many frames and ends in getClues, which opens ready() and sets fade, so that onUpdate
 * uncovers the board and brings in the digit bar. The player's digits live in the label texts, and
 * a check compares those texts with the solution in each record. Once set, won_ and answersShown_
 * stay set, so a puzzle scores at most one win.
 */
#include "games/puzzles/sudoku/sudoku.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "core/scene_names.h"
#include "core/sound_manager_ms.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "platform/ui/layout.h"

namespace qh::sudoku {
namespace {

constexpr const char* kMaxCluesKey = "max clues";
// Stored the other way round from the switch: 1 means off, 0 means on.
constexpr const char* kCheckLabelKey = "isSudokuCheckLabelOn";
constexpr const char* kAttemptsKey = "SudokuAttemptScore";
constexpr const char* kWinsKey = "SudokuWinScore";
constexpr const char* kPercentKey = "SudokuPercentScore";

/// The slider sets the most clues a puzzle may keep; the generator often keeps fewer.
std::string limitText(int limit) {
    return fmt::format("Most clues: {}", limit);
}

Color handleColour(int limit) {
    return {static_cast<float>(100 - limit) / 100, static_cast<float>(limit) / 130, 0.2f, 1};
}

std::string percentText(float percent) {
    return fmt::format("{}%", static_cast<int>(percent));
}

}  // namespace

float winPercentage(int wins, int attempts) {
    return static_cast<float>(percentOf(wins, attempts));
}

Sudoku::Sudoku(Settings settings)
    : SudokuGenerator(chance(), {.clueGeneratorType = settings.clueGeneratorType,
                                 .simpleClueGeneratorMinClues = settings.simpleClueGeneratorMinClues}),
      settings_(settings) {}

void Sudoku::onStart() {
    IsCorrectLabelon = prefs().getInt(kCheckLabelKey);
    // The switch is built on, so a stored 1 is shown by flipping it once.
    if (IsCorrectLabelon == 1) IsCheckCorrectLabelsONToggle->setOn(!IsCheckCorrectLabelsONToggle->isOn());

    // Each start of the screen is an attempt, a reload by restart included. It is added before
    // showScores, so that the percentage counts the game now starting.
    prefs().setInt(kAttemptsKey, saturatingAdd(prefs().getInt(kAttemptsKey), 1));
    showScores();

    numbers->setActive(false);
    for (Node* panel : {NewGamePanel.get(), SolutionGamePanel.get(), newGameWinPanel.get()})
        if (panel) panel->setActive(false);
    GameisOver = true;
    // The dimmed button is also the lock that restart reads; onUpdate lifts it once the puzzle is
    // made.
    newButton->opacity = 0.3f;

    const int stored = prefs().getInt(kMaxCluesKey);
    // Set before the slider moves, so that if the move is reported as a change, updateMaxClues
    // sees the same limit and returns.
    maxClues = clueLimitFromStored(stored);
    maxCluesSlider->setValue(static_cast<float>(maxClues));
    maxCluesText->text = limitText(maxClues);
    maxCluesHandle->color = handleColour(maxClues);

    generate();
}

void Sudoku::showScores() {
    const int attempts = prefs().getInt(kAttemptsKey);
    const int wins = prefs().getInt(kWinsKey);
    prefs().setFloat(kPercentKey, winPercentage(wins, attempts));
    SudokuAttemptScore->text = std::to_string(attempts);
    SudokuWinScore->text = std::to_string(wins);
    SudokuPercentScore->text = percentText(prefs().getFloat(kPercentKey));
}

void Sudoku::generate() {
    cells.assign(kSquares, {});
    fillSolution();
    for (int index = 0; index < kSquares; ++index) {
        cell& record = cells[static_cast<std::size_t>(index)];
        record.solution = solutionGrid()[index];
        record.clue = true;
        record.gridIndex = boxOf(index);
    }
    start(loadGrid());
}

// One square per wait: 81 waits of effectTime / 81 add up to at least 0.8 seconds at the default
// pace. box * 9 + inBox gives the numbering of the rules, so square 40 is the middle of box 4.
Task Sudoku::loadGrid() {
    for (int box = 0; box < 9; ++box) {
        Node& boxNode = node().addChild("Box" + std::to_string(box));
        boxNode.add<qh::Grid>(qh::Grid::Settings{.columns = 3, .rows = 3, .gap = 3});
        for (int inBox = 0; inBox < 9; ++inBox) {
            co_await seconds(settings_.effectTime / kSquares);
            const int index = box * 9 + inBox;
            Node* square = scene().instantiate("Sudoku/cell", boxNode);
            square->name = std::to_string(index);
            cell& made = cells[static_cast<std::size_t>(index)];
            made.background = square->get<Image>();
            made.label = square->children()[0]->get<Text>();
            made.cover = square->children()[1];
            made.outline = square->children()[2];
        }
    }
    co_await seconds(0.2f);
    getClues();
}

void Sudoku::getClues() {
    SudokuGenerator::getClues();
    const Puzzle made = puzzle();
    for (int index = 0; index < kSquares; ++index) {
        cell& square = cells[static_cast<std::size_t>(index)];
        square.solution = made.solution[index];
        square.clue = made.clue(index);
        if (square.clue) {
            colourClue(square);
        } else {
            colourOpen(square);
            square.label->text.clear();
        }
    }
    const auto clues = std::ranges::count_if(cells, &cell::clue);
    if (puzzleCluesText) puzzleCluesText->text = fmt::format("{} This one has {}.", kLimitMeaning, clues);
    if (cluesCount) cluesCount->text = std::to_string(clues);
    // Comes last, because it lets ready() accept input, which needs every square's clue flag and
    // solution.
    generated_ = true;
    fade = true;
}

void Sudoku::colourClue(cell& square) const {
    square.label->text = std::to_string(square.solution);
    square.label->color = settings_.clueLabelColor;
    square.label->style.face = Typeface::Bold;
    square.background->color = settings_.clueColor;
}

void Sudoku::colourOpen(cell& square) const {
    square.label->color = settings_.labelColor;
    square.label->style.face = Typeface::Medium;
    square.background->color = settings_.emptyColor;
}

void Sudoku::onUpdate() {
    if (input().backPressed()) scenes().load(scene_name::kHome);
    if (!fade) return;
    newButton->opacity = 1;
    loadingText->setActive(false);
    // showNumbers activates the bar before its first wait, so the next frame does not start it
    // again.
    if (!numbers->active()) start(showNumbers());
    const float lost = appClock().deltaTime() * settings_.fadeSpeed;
    for (cell& square : cells) square.cover->opacity = std::max(0.0f, square.cover->opacity - lost);
    // The covers come from one template and lose the same amount, so the first speaks for all. At
    // 2.5 per second a full cover is gone in about 0.4 seconds.
    if (cells.front().cover->opacity <= 0) {
        for (cell& square : cells) square.cover->setActive(false);
        fade = false;
    }
}

// The children are hidden while the bar is still inactive, so no digit flashes up early. Digits 1
// to 9 then appear in turn, and child 0, the sign, half a second after them.
Task Sudoku::showNumbers() {
    for (Node* child : numbers->children()) child->setActive(false);
    numbers->setActive(true);
    const auto tiles = numbers->children();
    for (std::size_t index = 1; index < tiles.size(); ++index) {
        tiles[index]->setActive(true);
        co_await seconds(settings_.effectTime / 15);
    }
    co_await seconds(0.5f);
    tiles[0]->setActive(true);
}

// Returns -1 and an infinite distance if there are no squares; on a tie the lower index stays.
std::pair<int, float> Sudoku::nearestSquare(Vec2 scenePoint) const {
    std::pair<int, float> nearest{-1, INFINITY};
    for (int index = 0; index < static_cast<int>(cells.size()); ++index) {
        const Node& square = cells[static_cast<std::size_t>(index)].background->node();
        const float distance = glm::distance(square.scenePosition(), scenePoint);
        if (distance < nearest.second) nearest = {index, distance};
    }
    return nearest;
}

void Sudoku::outline(int square) {
    if (!ready()) return;
    for (int index = 0; index < static_cast<int>(cells.size()); ++index)
        cells[static_cast<std::size_t>(index)].outline->setActive(index == square);
}

void Sudoku::enter(int square, const std::string& digit) {
    cells[static_cast<std::size_t>(square)].label->text = digit;
    playGameSound(&SoundManagerMS::MakeClickSound);
}

// An empty label equals no digit, so an unfinished board is not solved.
bool Sudoku::boardSolved() const {
    return std::ranges::all_of(cells, [](const cell& square) {
        return square.clue || square.label->text == std::to_string(square.solution);
    });
}

void Sudoku::showSolution() {
    if (!ready()) return;
    GameisOver = true;
    if (NewGamePanel) NewGamePanel->setActive(false);
    start(solution());
    // The verdict is that of the board as it stood when the check was asked for.
    start(boardcheckforwin(boardSolved()));
}

// Colours the open squares in turn, skipping clues without a wait; an empty square is marked wrong
// like a wrong digit.
Task Sudoku::solution() {
    for (int index = 0; index < kSquares; ++index) {
        cell square = cells[static_cast<std::size_t>(index)];
        if (square.clue) continue;
        // Bound to the image itself, not to the local record, because the delayed calls can run
        // after this step's copy is gone.
        Image& background = *square.background;
        if (square.label->text == std::to_string(square.solution)) {
            background.color = settings_.correctColor;
            after(0.05f, [this, &background] {
                // Read when the delay ends: 1 makes the green a mere flash, while 0 leaves it on.
                if (prefs().getInt(kCheckLabelKey) == 1) background.color = settings_.emptyColor;
            });
        } else {
            background.color = settings_.wrongColor;
            GameisOver = false;
            after(0.25f, [this, &background] { background.color = settings_.emptyColor; });
        }
        co_await seconds(settings_.effectTime / kSquares);
    }
}

Task Sudoku::boardcheckforwin(bool solved) {
    co_await seconds(settings_.verdictDelay);
    // Looked at after the wait, so answers shown meanwhile cancel the win, and of several checks
    // on a solved board only the first scores.
    if (!solved || won_ || answersShown_) co_return;
    won_ = true;
    playGameSound(&SoundManagerMS::MakeGameClearSound);
    prefs().setInt(kWinsKey, saturatingAdd(prefs().getInt(kWinsKey), 1));
    showScores();
    newGameWinPanel->setActive(true);
}

void Sudoku::showSolutionAnswers() {
    if (!ready()) return;
    // Filling in the answers makes boardSolved true, so this flag is what keeps a later check from
    // scoring.
    answersShown_ = true;
    playGameSound(&SoundManagerMS::MakeClickSound);
    SolutionGamePanel->setActive(true);
    newGameWinPanel->setActive(false);
    NewGamePanel->setActive(false);
    start(solutionwithAnswers());
}

Task Sudoku::solutionwithAnswers() {
    for (int index = 0; index < kSquares; ++index) {
        cell square = cells[static_cast<std::size_t>(index)];
        if (square.clue) continue;
        const std::string digit = std::to_string(square.solution);
        // Judged before the label is overwritten with the answer, or every square would come out
        // correct.
        square.background->color =
            square.label->text == digit ? settings_.correctColor : settings_.wrongColor;
        square.label->text = digit;
        co_await seconds(settings_.effectTime / kSquares);
        playGameSound(&SoundManagerMS::MakeGameOverSound);
    }
}

void Sudoku::showNewGamePanel() {
    playGameSound(&SoundManagerMS::MakeClickSound);
    NewGamePanel->setActive(true);
}

void Sudoku::CloseNewGamePanel() {
    playGameSound(&SoundManagerMS::MakeClickSound);
    NewGamePanel->setActive(false);
}

void Sudoku::restart() {
    playGameSound(&SoundManagerMS::MakeClickSound);
    // Exactly 1 is what onUpdate assigns, so before the puzzle is made a press only closes the win
    // panel. The reload runs onStart anew, which reads the stored limit.
    if (newButton->opacity == 1) scenes().reload();
    newGameWinPanel->setActive(false);
}

void Sudoku::updateMaxClues() {
    const int limit = static_cast<int>(maxCluesSlider->value());
    if (limit == maxClues) return;
    prefs().setInt(kMaxCluesKey, limit);
    maxCluesText->text = limitText(limit);
    maxClues = limit;
    maxCluesHandle->color = handleColour(limit);
}

void Sudoku::Toggle_CheckCorrectLabelsON(bool on) {
    // Setting the switch from the stored value when the screen opens changes nothing, and is not heard.
    if (prefs().getInt(kCheckLabelKey) == (on ? 0 : 1)) return;
    playGameSound(&SoundManagerMS::MakeClickSound);
    prefs().setInt(kCheckLabelKey, on ? 0 : 1);
}

}  // namespace qh::sudoku
