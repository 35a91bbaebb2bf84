#pragma once

#include "games/puzzles/sudoku/rules/generator.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace qh::sudoku {

/// One square of the board.
struct cell {
    Handle<Text> label;
    Handle<Image> background;
    Handle<Node> outline;
    Handle<Node> cover;
    int solution = 0;
    bool clue = false;
    int gridIndex = 0;
};

/// What the clue-limit slider sets: a puzzle loses every clue it can while it keeps one solution, so it
/// usually ends well under the limit.
inline constexpr const char* kLimitMeaning = "New puzzles keep at most this many clues, often fewer.";

/// The sudoku screen: builds the board square by square, makes a puzzle, and checks or fills in the
/// player's digits.
class Sudoku : public Component, public SudokuGenerator {
public:
    struct Settings {
        /// The pace of building, colouring and the number bar.
        float effectTime = 0.8f;
        /// Cover opacity lost per second.
        float fadeSpeed = 2.5f;
        /// From pressing check to its verdict.
        float verdictDelay = 6;
        Color emptyColor = kWhite;
        Color labelColor = Color::hex(0x2667C9);
        Color clueColor = Color::hex(0xDDE2EC);
        Color clueLabelColor = Color::hex(0x16213E);
        Color correctColor = Color::hex(0xCFEBD9);
        Color wrongColor = Color::hex(0xF5D2D2);
        clueGenerator clueGeneratorType = clueGenerator::automatic;
        int simpleClueGeneratorMinClues = 30;
    };

    explicit Sudoku(Settings settings);

    // Scene content.
    Handle<Node> cellGrid;
    Handle<Node> numbers;
    Handle<Node> newButton;
    Handle<Node> loadingText;
    Handle<Node> NewGamePanel;
    Handle<Node> SolutionGamePanel;
    Handle<Node> newGameWinPanel;
    Handle<Text> SudokuAttemptScore;
    Handle<Text> SudokuWinScore;
    Handle<Text> SudokuPercentScore;
    /// The clues of the puzzle in play, on the main screen.
    Handle<Text> cluesCount;
    Handle<Slider> maxCluesSlider;
    Handle<Text> maxCluesText;
    Handle<Image> maxCluesHandle;
    /// Says what the limit means and how many clues the puzzle in play has.
    Handle<Text> puzzleCluesText;
    Handle<Toggle> IsCheckCorrectLabelsONToggle;

    std::vector<cell> cells;
    int IsCorrectLabelon = 0;
    bool GameisOver = true;
    bool fade = false;

    void showSolution();
    void showSolutionAnswers();
    void showNewGamePanel();
    void CloseNewGamePanel();
    void restart();
    void updateMaxClues();
    void Toggle_CheckCorrectLabelsON(bool on);

    // For the digit tiles.
    bool ready() const { return generated_; }
    /// The square nearest to a point of the scene, and how far away it is.
    std::pair<int, float> nearestSquare(Vec2 scenePoint) const;
    bool takesDigit(int square) const { return ready() && !cells[static_cast<std::size_t>(square)].clue; }
    /// Outlines one square, or none for −1.
    void outline(int square);
    /// A digit dropped on an open square, which replaces what it held.
    void enter(int square, const std::string& digit);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    /// New records and a complete solution grid; then the board is built.
    void generate();
    Task loadGrid();
    Task showNumbers();
    Task solution();
    Task boardcheckforwin(bool solved);
    Task solutionwithAnswers();

    /// The clue-limit loop, then the squares coloured as clues or open squares.
    void getClues();
    void showScores();
    void colourClue(cell& square) const;
    void colourOpen(cell& square) const;
    bool boardSolved() const;

    Settings settings_;
    bool generated_ = false;
    bool won_ = false;
    /// A puzzle whose answers were shown is not won by checking them.
    bool answersShown_ = false;
};

/// The percentage of games won, as a whole number with halves to the even neighbour.
float winPercentage(int wins, int attempts);

}  // namespace qh::sudoku
