/*
 * Runs a game of hangman from drawing the word to recording the win or loss. Keys add their
 * letters to the controller as they start, and a moment later LateStart uses those letters to
 * decide which characters to hide. A guess, clicked or typed, goes through HMLetterButton::Click
 * to CheckLetter, which ends in SolvedWord when the last letter is found or in WrongLetter on a
 * miss. The solved and failed flags then stop further clicks, and the scores live in the
 * preferences, so they outlast the scene.
 */
#include "games/words/hangman/hangman_game.h"

#include <algorithm>

#include "core/scene_names.h"
#include "core/sound_manager_ms.h"
#include "core/stored_keys.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/graphics/image.h"
#include "platform/input/input.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace qh::hangman {
namespace {

// May be null, so every use tests it and the game plays on without sound.
SoundManagerMS* sound() {
    return SoundManagerMS::Instance();
}

}  // namespace

// The match is exact, so a lower-case character is not guessable when the keys carry capitals.
bool isGuessable(char character, const std::string& keyboardLetters) {
    return keyboardLetters.find(character) != std::string::npos;
}

void HMLetterButton::onStart() {
    if (auto* controller = HMGameController::Instance()) controller->allKeyboardLetters += letter();
    button->onClick(*this, &HMLetterButton::Click);
}

void HMLetterButton::Click() {
    auto* controller = HMGameController::Instance();
    // Typed keys call Click directly, so the state of the button has to be tested here too.
    if (!controller || controller->solved || controller->failed || !button->interactable) return;
    const bool found = controller->CheckLetter(letter());
    if (auto* surface = node().get<Image>()) surface->color = found ? rightLetterColor : wrongLetterColor;
    UIText->color = kWhite;
    // Spends the key. CheckLetter would count a repeated letter again and lettersFound would run
    // ahead.
    button->interactable = false;
}

void HMGameController::onStart() {
    if (prefs().getInt(key::kLandscape) == 1) after(kLandscapeScaleDelay, [this] { ScaleForLandscape(); });
    WinScore->text = "WIN: " + std::to_string(prefs().getInt(kWinScoreKey));
    LoseScore->text = "LOSS: " + std::to_string(prefs().getInt(kLoseScoreKey));
    NewGameStartArrow->setActive(false);
    UINextButton->interactable = false;
    UISolutionText->text.clear();
    for (std::size_t stage = 0; stage < hangmanStates.size(); ++stage) showStage(int(stage), stage == 0);
    hangmanWin->setActive(false);

    // Empty handles go first, so that the random index below always meets a real topic.
    std::erase_if(topics, [](const Handle<HMTopics>& each) { return !each; });
    if (topics.empty()) {
        log::error("Hangman has no topics to play");
        return;
    }
    currentTopicIndex = chance().below(int(topics.size()));
    const Topic& topic = topics[currentTopicIndex]->topic;
    currentTopic = toUpper(topic.topic);
    UITopicText->text = currentTopic;
    UITopicText->color = topic.topicColor;
    words = topic.wordList();
    currentWord = chance().pick(words);
    // The keys add their letters as they start, so the word is laid out once they all have.
    after(0.01f, [this] { LateStart(); });
}

// Builds the masked word and counts what is hidden. With the keys A to Z, "ICE CREAM" becomes "---
// -----" and currentWordLength is 8, because the space shows from the start and is not counted.
void HMGameController::LateStart() {
    solveText_.clear();
    currentWordLength = 0;
    for (const char character : currentWord) {
        const bool hidden = isGuessable(character, allKeyboardLetters);
        solveText_ += hidden ? '-' : character;
        currentWordLength += hidden ? 1 : 0;
    }
    howManyLeft = currentWordLength;
    UILettersLeft->text = std::to_string(howManyLeft);
    showSolveText();
}

bool HMGameController::CheckLetter(char letter) {
    // Only the guess is put in upper case, so it can match only capitals in the word.
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    bool matched = false;
    for (std::size_t i = 0; i < currentWord.size() && i < solveText_.size(); ++i) {
        if (currentWord[i] != letter) continue;
        solveText_[i] = letter;
        // Counts places, not different letters: E in "ICE CREAM" adds 2 and leaves 6 of 8. The
        // bingo sound is also asked for at each place.
        ++lettersFound;
        howManyLeft = currentWordLength - lettersFound;
        UILettersLeft->text = std::to_string(howManyLeft);
        if (auto* service = sound()) service->MakeBingoSound();
        matched = true;
    }
    if (matched) {
        showSolveText();
        if (lettersFound >= currentWordLength) SolvedWord();
    } else {
        WrongLetter();
    }
    return matched;
}

void HMGameController::SolvedWord() {
    solved = true;
    // The winning figure takes over the place of the current stage, which is then hidden.
    hangmanWin->position = hangmanStates[currentHangmanState]->position;
    hangmanWin->setActive(true);
    showStage(currentHangmanState, false);
    UINextButton->interactable = true;
    // Saturating, so a count at its limit stays there and does not wrap to a negative number.
    const int wins = saturatingAdd(prefs().getInt(kWinScoreKey), 1);
    prefs().setInt(kWinScoreKey, wins);
    WinScore->text = "WIN: " + std::to_string(wins);
    if (auto* service = sound()) service->MakeGameClearSound();
    NewGameStartArrow->setActive(true);
}

void HMGameController::WrongLetter() {
    if (failed) return;
    const int stages = int(hangmanStates.size());
    // True when this miss brings up the last figure. With eight figures the test is > 5, so the
    // first six misses lead to stages 1 to 6, and the seventh loses the game and shows stage 7.
    if (currentHangmanState > stages - 3) {
        failed = true;
        UINextButton->interactable = true;
        UISolutionText->text = currentWord;
        const int losses = saturatingAdd(prefs().getInt(kLoseScoreKey), 1);
        prefs().setInt(kLoseScoreKey, losses);
        LoseScore->text = "LOSS: " + std::to_string(losses);
        NewGameStartArrow->setActive(true);
        // Captures nothing and looks the sound service up when it runs, so it holds no pointer
        // that could go stale.
        after(0.2f, [] {
            if (auto* service = sound()) service->clearRoundGameOverMusic();
        });
    }
    // Taken before the index moves on, so the next figure appears exactly where the last one
    // stood.
    const Vec2 place = hangmanStates[currentHangmanState]->position;
    showStage(currentHangmanState, false);
    currentHangmanState = std::min(currentHangmanState + 1, stages - 1);
    hangmanStates[currentHangmanState]->position = place;
    showStage(currentHangmanState, true);
    if (auto* service = sound()) service->MakeClickSound();
}

// Only sets the flag that keyboardWidened reports; no node is resized here.
void HMGameController::ScaleForLandscape() {
    keyboardWidened_ = true;
}

void HMGameController::Restart() {
    // Loading the scene again starts the next game, and onStart then reads the saved scores back.
    scenes().reload();
}

void HMGameController::onUpdate() {
    if (input().backPressed()) {
        scenes().load(scene_name::kHome);
        // Leaves at once, so no typed letter is handled in the frame that goes back to the home
        // scene.
        return;
    }
    if (HangMantutorial && HangMantutorial->active()) return;
    for (const auto& key : keys) {
        // Takes the same path as a click on the key, with the same colours and the same guards. If
        // several keys go down in one frame, those after the deciding one are ignored by Click.
        if (key && input().keyPressed(keyFor(char(std::tolower(key->letter()))))) key->Click();
    }
}

void HMGameController::showStage(int stage, bool shown) {
    // Ignores an index out of range or an empty handle, so a missing figure is skipped here.
    if (stage >= 0 && stage < int(hangmanStates.size()) && hangmanStates[stage])
        hangmanStates[stage]->setActive(shown);
}

void HMGameController::showSolveText() {
    UISolveText->text = solveText_;
}

}  // namespace qh::hangman
