#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "games/words/hangman/rules/topics.h"
#include "platform/graphics/text.h"
#include "platform/ui/button.h"

namespace qh::hangman {

inline constexpr const char* kWinScoreKey = "HangmanWinScore";
inline constexpr const char* kLoseScoreKey = "HangmanLoseScore";
inline constexpr const char* kFirstLaunchKey = "HangManfirstlaunch";

/// One topic of the scene: its words and the colour of its name.
class HMTopics : public Component {
public:
    explicit HMTopics(Topic settings) : topic(std::move(settings)) {}

    Topic topic;
};

/// One key of the on-screen keyboard.
class HMLetterButton : public Component {
public:
    Handle<Text> UIText;
    Handle<Button> button;
    Color wrongLetterColor = Color{1, 0, 0, 1};
    Color rightLetterColor = Color{0, 0.5f, 0.5f, 1};

    char letter() const { return UIText->text.empty() ? '\0' : UIText->text.front(); }
    void Click();

protected:
    void onStart() override;
};

/// Draws a word of a random topic, and counts wins and losses across games.
class HMGameController : public Singleton<HMGameController> {
public:
    Handle<Text> UISolveText;
    Handle<Text> UITopicText;
    Handle<Text> UISolutionText;
    Handle<Button> UINextButton;
    Handle<Text> UILettersLeft;
    Handle<Text> WinScore;
    Handle<Text> LoseScore;
    Handle<Node> NewGameStartArrow;
    Handle<Node> KeyBoardObj;
    /// The page that holds the board, the figures and the keys.
    Handle<Node> CanvasObj;
    /// The help panel; while it shows, typed letters guess nothing.
    Handle<Node> HangMantutorial;
    /// In order; stage 0 shows at the start and the last one when the game is lost.
    std::vector<Handle<Node>> hangmanStates;
    Handle<Node> hangmanWin;
    std::vector<Handle<HMTopics>> topics;
    std::vector<Handle<HMLetterButton>> keys;

    int currentHangmanState = 0;
    std::string currentTopic;
    int currentTopicIndex = 0;
    std::vector<std::string> words;
    std::string currentWord;
    int currentWordLength = 0;
    int lettersFound = 0;
    int howManyLeft = 0;
    bool solved = false;
    bool failed = false;
    std::string allKeyboardLetters;

    /// The word as the player sees it: a dash for every letter still to guess.
    const std::string& solveText() const { return solveText_; }

    /// Whether the letter is in the word; reveals it wherever it is.
    bool CheckLetter(char letter);
    void Restart();
    /// Widens the keys by half again in landscape play, taking the room from the board beside them.
    void ScaleForLandscape();
    bool keyboardWidened() const { return keyboardWidened_; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void LateStart();
    void SolvedWord();
    void WrongLetter();
    void showStage(int stage, bool shown);
    void showSolveText();

    std::string solveText_;
    bool keyboardWidened_ = false;
};

/// How much wider than its column the keyboard stands once it has been widened for landscape play.
inline constexpr float kLandscapeKeyboardScale = 1.5f;
/// How long a game of landscape play runs before its keyboard widens.
inline constexpr float kLandscapeScaleDelay = 3;

/// Whether the player has to guess the character: one that a key of the keyboard types.
bool isGuessable(char character, const std::string& keyboardLetters);

}  // namespace qh::hangman
