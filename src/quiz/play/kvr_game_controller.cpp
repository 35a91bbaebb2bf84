/*
 * Drives a quiz as a chain of tasks. StartGame starts runQuiz, which sets up the round and the
 * question list and then starts askQuestion. A right answer, a failed question or a timeout leads
 * to showResult. From there resetQuestion clears the answers and starts askQuestion again, either
 * directly or once SkipQuestion closes the explanation. QuizRound decides which question comes
 * next and what an answer counts for, while questions_ holds the list it indexes. Tasks outlive
 * the event that started them, so askQuestion tests isGameOver_ again after its waits.
 */
#include "quiz/play/kvr_game_controller.h"

#include <algorithm>

#include "core/stored_keys.h"
#include "platform/animation/tween.h"
#include "platform/audio/speech.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/ui/ui_router.h"
#include "quiz/play/category.h"
#include "quiz/play/kvr_dynamic_xml.h"
#include "quiz/play/quiz_motion.h"
#include "quiz/questions/question_reader.h"
#include "quiz/questions/question_writer.h"

namespace qh::quiz {
namespace {

/// What a question, an answer or an explanation from a server may put on screen; a longer one is cut.
constexpr std::size_t kMostShownCharacters = 400;

}  // namespace

void KVRGameController::onCreate() {
    kind_ = quizKindOf(scenes().activeName());
    // The slot is captured by value, so each button reports its own index to ChooseAnswer. That
    // index must match the order of the question's answers.
    for (std::size_t slot = 0; slot < views.answers.size(); ++slot) {
        if (views.answers[slot].button) {
            views.answers[slot].button->onClick(*this,
                                                [this, slot] { ChooseAnswer(static_cast<int>(slot)); });
        }
    }
    // The pointer form of any_cast gives null for another type, so a message with an unexpected
    // payload is ignored instead of throwing.
    listen("SetQuestions", [this](const std::any& list) {
        if (const auto* questions = std::any_cast<std::vector<Question>>(&list)) SetQuestions(*questions);
    });
    listen("SetCategoryName", [this](const std::any& name) {
        if (const auto* text = std::any_cast<std::string>(&name)) SetCategoryName(*text);
    });
    listen("StartGame", [this](const std::any&) { StartGame(); });
}

void KVRGameController::onStart() {
    speech().initialise(node(), "OnTTSInit");
    quizDay_ = appClock().now();
    if (kind_ == QuizKind::Daily) startDailyQuiz(prefs(), quizDay_, prefs().getInt(key::kPlayingYesterday));
    // The seconds allowed for each question when there is no global time: 15 for QuizKind::Other,
    // 30 for the other kinds.
    whichTimer_ = kind_ == QuizKind::Other ? 15 : 30;
    if (device().handHeld()) ui().keyboardNavigation = false;
    for (const auto& panel : {views.gameOverCanvas, views.victoryCanvas, views.largerImageCanvas}) {
        if (panel) panel->hide();
    }
    highScore_ = prefs().getFloat(scenes().activeName() + "HighScore");
    if (settings.globalTime > 0) timeLeft_ = settings.globalTime;

    // The configured size is saved before SetNumberOfPlayers overwrites settings.questionsPerGroup
    // with a multiple of it. Without the saved value, a second change of the player count would
    // multiply an already multiplied size.
    defaultGroupSize_ = settings.questionsPerGroup;
    SetNumberOfPlayers(static_cast<float>(settings.numberOfPlayers));

    if (Node* source = scene().findWithTag(settings.soundSourceTag))
        soundSource_ = source->get<AudioSource>();
    clearScreen();
    // With a start canvas the quiz waits for StartGame to be called; without one it begins at
    // once.
    if (views.startCanvas) {
        views.startCanvas->setActive(true);
    } else {
        StartGame();
    }
    showTalkingState();
}

// Rounds to the nearest whole player, as 2.6 gives 3, and scales the group so that each player
// gets the same share: 2 questions for each of 3 players make a group of 6. It rebuilds the player
// records, so earlier scores are lost.
void KVRGameController::SetNumberOfPlayers(float count) {
    numberOfPlayers_ = static_cast<int>(std::lround(count));
    settings.questionsPerGroup = numberOfPlayers_ * defaultGroupSize_;
    if (Node* handle = views.startCanvas
                           ? views.startCanvas->find("NumberOfPlayers/HandleSlideArea/Handle/Text")
                           : nullptr) {
        if (auto* text = handle->get<Text>()) text->text = std::to_string(numberOfPlayers_) + " PLAYERS";
    }
    setUpPlayers();
}

void KVRGameController::setUpPlayers() {
    const int records = static_cast<int>(settings.playerNames.size());
    if (records == 0) {
        log::error(
            "You cannot play the game without setting up at least one player in the Player Options list");
        // The quiz still needs someone to score for.
        settings.playerNames.emplace_back("Player 1");
        // The list now holds one name, so the second pass cannot come back here.
        return setUpPlayers();
    }
    // There can be no more players than names; a request for 4 with 2 names gives 2.
    numberOfPlayers_ = std::clamp(numberOfPlayers_, 0, records);
    players_.assign(static_cast<std::size_t>(records), {});
    for (int i = records - 1; i >= 0; --i) {
        Player& player = players_[static_cast<std::size_t>(i)];
        player.name = settings.playerNames[static_cast<std::size_t>(i)];
        player.lives = settings.lives;
        const bool taking = i < numberOfPlayers_;
        // A score of -1 marks a record that takes no part. runQuiz resets just the scores of 0 and
        // above, so the mark survives a new start.
        player.score = player.scoreCount = taking ? 0.0f : -1.0f;
        // A player without a view still has a full record; just the display steps are passed over.
        if (static_cast<std::size_t>(i) >= views.players.size()) continue;
        const auto& view = views.players[static_cast<std::size_t>(i)];
        if (views.playersPanel && view.entry) view.entry->setActive(taking);
        if (view.nameText) {
            view.nameText->text = player.name;
            if (static_cast<std::size_t>(i) < settings.playerColors.size()) {
                view.nameText->color = settings.playerColors[static_cast<std::size_t>(i)];
            }
        }
        // The width of one life: a bar 384 wide with 3 lives gives 128. The loop runs downwards,
        // so the value that stays comes from the lowest-numbered player with a bar. The test for
        // lives above 0 keeps the division valid.
        if (view.livesBar && settings.lives > 0)
            settings.livesBarWidth = view.livesBar->size().x / settings.lives;
    }
    currentPlayer_ = 0;
}

// Leaves the screen with no question and no answer buttons; showQuestion switches back on the
// buttons it needs.
void KVRGameController::clearScreen() {
    if (views.bonusText) views.bonusText->text.clear();
    if (views.questionText) views.questionText->text.clear();
    if (views.explanation) views.explanation->setActive(false);
    if (views.questionImage) views.questionImage->node().setActive(false);
    if (views.questionSoundButton) views.questionSoundButton->setActive(false);
    if (views.questionButton) views.questionButton->interactable = false;
    for (const auto& answer : views.answers) {
        if (answer.text) answer.text->text.clear();
        if (answer.image) answer.image->setActive(false);
        if (answer.button) answer.button->node().setActive(false);
    }
}

// The running tasks are stopped first, so a second start does not leave an earlier quiz asking
// questions beside the new one.
void KVRGameController::StartGame() {
    if (views.startCanvas) views.startCanvas->setActive(false);
    stopTasks();
    start(runQuiz());
}

Task KVRGameController::runQuiz() {
    isGameOver_ = false;
    started_ = true;
    resultKept_ = false;
    scoreVictoryDone_ = false;
    // This must be false before the loader is called below, because SetQuestions refuses a list
    // while a question has been shown and the game is not over.
    questionShown_ = false;
    startTime_ = appClock().now();
    questionLimitCount_ = 0;
    round_ = QuizRound({.questionsPerGroup = settings.questionsPerGroup,
                        .maximumMistakes = settings.maximumMistakes,
                        .bonusLoss = settings.bonusLoss,
                        .dontRepeatQuestions = settings.dontRepeatQuestions,
                        .firstQuestion = settings.firstQuestion});
    for (Player& player : players_) {
        if (player.score >= 0) player.score = player.scoreCount = 0;
        player.lives = settings.lives;
    }
    currentPlayer_ = 0;
    if (settings.globalTime > 0) timeLeft_ = settings.globalTime;
    if (views.loading) views.loading->setActive(true);
    clearScreen();

    // A category on this node replaces the list already held. With neither kind of category,
    // questions set earlier stay. A list that the loader delivers later replaces either.
    if (const auto* category = node().get<Category>()) {
        questions_ = category->questions;
        currentCategory_ = category->categoryName;
    } else if (const auto* math = node().get<CategoryMath>()) {
        questions_ = math->questions;
        currentCategory_ = math->categoryName;
    }
    co_await nextFixedStep();

    if (!dynamicXml) dynamicXml = scene().findComponent<KVRDynamicXML>();
    if (dynamicXml) {
        KVRDynamicXML& loader = *dynamicXml;
        loader.GetXMLFromAddress(KVRDynamicXML::nameOf(loader.addressType));
        co_await seconds(loader.xmlLoadTimeout);
        // A slow set is waited for: the quiz is built from the list that arrived, never under a running one.
        const auto fetched = [this] { return !dynamicXml || !dynamicXml->fetching(); };
        // The condition also holds when the handle is empty, so a loader that has gone ends the
        // wait and is not dereferenced.
        co_await until(fetched);
    }

    // Settings for the whole quiz override the question's own values; an empty string or 0 leaves
    // the question as it was. This has to follow the loading, or a list that has just arrived
    // would miss them.
    for (Question& question : questions_) {
        if (!settings.quizFollowup.empty()) question.followup = settings.quizFollowup;
        if (!settings.quizFollowupImage.empty()) question.followupImage = settings.quizFollowupImage;
        if (!settings.quizFollowupSound.empty()) question.followupSound = settings.quizFollowupSound;
        if (settings.quizTime > 0) question.time = settings.quizTime;
        if (settings.quizBonus > 0) question.bonus = settings.quizBonus;
    }
    // A limit of 20 with 12 questions becomes 12, and 0 stays 0, which means no limit.
    questionLimit_ = std::clamp(settings.questionLimit, 0, static_cast<int>(questions_.size()));
    buildProgressTabs();

    orderQuestions(questions_, {settings.randomizeQuestions, settings.sortQuestions}, chance());
    // Unsorted questions form a single group as long as the list. The size is changed in the
    // round's own settings, so settings.questionsPerGroup keeps its value for the next start.
    if (!settings.sortQuestions) round_.settings().questionsPerGroup = static_cast<int>(questions_.size());
    // After a failed load the loading node stays up; showQuestion hides it if there is a question
    // to ask after all.
    if (views.loading && (!dynamicXml || !dynamicXml->failed())) views.loading->setActive(false);
    start(askQuestion(true));
}

// The marker lives in the preferences and not in the question, so it outlasts this controller.
bool KVRGameController::isAsked(const Question& question) const {
    return prefs().getInt(askedMarkerKey(question)) == 1;
}

// Removes the markers of the questions in the current list; those of other sets stay.
void KVRGameController::forgetAskedQuestions() {
    for (const Question& question : questions_) prefs().remove(askedMarkerKey(question));
}

// Moves the round on by one step and acts on the result: show a question, pass one over, start
// again from the first, or end. Passing over starts a new task for the next step, so a run of
// skipped questions is worked through one at a time.
Task KVRGameController::askQuestion(bool animate) {
    if (isGameOver_) co_return;
    askingQuestion_ = true;
    const auto asked = [this](const Question& question) { return isAsked(question); };
    // Read before advance, which may change the count, so that a skip that follows a completed
    // group can still be animated.
    const bool tierComplete = round_.questionCount() >= round_.settings().questionsPerGroup;
    auto step = round_.advance(questions_, asked);
    if (step == QuizRound::Advance::Reset) {
        // The markers go first, because restartFromFirst uses the same test and would otherwise
        // still find the questions asked.
        forgetAskedQuestions();
        if (views.questionText) {
            views.questionText->text =
                " All questions in the quiz have been asked, \nResetting questions list... ";
        }
        co_await seconds(2);
        step = round_.restartFromFirst(questions_, asked);
    }
    // Questions passed over inside a group get no animation and no wait. The wait lasts half the
    // swap, so the content changes midway through it.
    if (animate && views.question && (step != QuizRound::Advance::Skip || tierComplete)) {
        motion::swapIn(*views.question);
        co_await seconds(motion::kSwapSeconds / 2);
    }
    // The game may have ended during the waits above.
    if (isGameOver_) co_return;
    if (step == QuizRound::Advance::Skip) {
        start(askQuestion(animate));
        co_return;
    }
    if (step == QuizRound::Advance::End) {
        askingQuestion_ = false;
        // The questions that the round passed over have no tab.
        setProgressTabCount(questionLimitCount_);
        Victory(0);
        co_return;
    }
    showQuestion(questions_[static_cast<std::size_t>(round_.currentQuestion())]);
    if (!isGameOver_ && questionLimit_ > 0) {
        ++questionLimitCount_;
        // A tier won passes over its other questions, so the strip shrinks to what can still be asked.
        const int after = static_cast<int>(questions_.size()) - 1 - round_.currentQuestion();
        // With 10 questions, the fourth one shown at index 5 means that two were passed over: 4
        // shown plus 4 after it gives 8 tabs.
        setProgressTabCount(questionLimitCount_ + after);
        if (views.progressText) {
            views.progressText->text = std::to_string(questionLimitCount_) + "/" + std::to_string(tabCount_);
        }
        // The count includes the question just shown, so with a limit of 10 it is the eleventh
        // that ends the quiz.
        if (questionLimitCount_ > questionLimit_) Victory(0);
    }
}

// Gives null before the first question and for an index outside the list. The pointer goes into
// questions_, so it is good just until that list changes.
const Question* KVRGameController::shownQuestion() const {
    const int index = round_.currentQuestion();
    if (!questionShown_ || index < 0 || index >= static_cast<int>(questions_.size())) return nullptr;
    return &questions_[static_cast<std::size_t>(index)];
}

void KVRGameController::showQuestion(const Question& shown) {
    // Taken again from the list because the answers are reordered below. ChooseAnswer and
    // showResult look answers up by slot, so the stored order must be the order on the buttons.
    Question& question = questions_[static_cast<std::size_t>(round_.currentQuestion())];
    questionShown_ = true;
    showingExplanation_ = false;
    if (views.loading) views.loading->setActive(false);
    if (views.explanation) views.explanation->setActive(false);
    if (views.answerGroup) views.answerGroup->setActive(true);
    if (views.questionText) views.questionText->text = shortened(shown.question, kMostShownCharacters);
    speak(question.question, true);
    // Marked when it appears, not when it is answered, so a question that is left open also counts
    // as asked.
    prefs().setInt(askedMarkerKey(question), 1);

    if (views.questionSoundButton) views.questionSoundButton->setActive(!question.sound.empty());
    // The count is raised after this method returns. With a limit of 10, the tenth question sees 9
    // and plays, while the one that ends the quiz sees 10 and stays silent.
    if (!question.sound.empty() && questionLimitCount_ < questionLimit_) playClip(question.sound);
    showPicture(question.image);
    if (settings.globalTime <= 0) timeLeft_ = static_cast<float>(whichTimer_);

    for (const auto& answer : views.answers) {
        if (answer.text) answer.text->text.clear();
        if (answer.image) answer.image->setActive(false);
    }
    if (settings.randomizeAnswers) chance().shuffle(question.answers);
    // A question with more answers than buttons still shows one that is right.
    const std::size_t slots = views.answers.size();
    // With 4 buttons and 6 answers where just the last is right, that answer changes places with
    // one of the first four. If no answer is right, nothing moves.
    if (question.answers.size() > slots && slots > 0 &&
        std::none_of(question.answers.begin(), question.answers.begin() + static_cast<long>(slots),
                     [](const Answer& answer) { return answer.isCorrect; })) {
        const auto right = std::ranges::find_if(question.answers, &Answer::isCorrect);
        if (right != question.answers.end())
            std::iter_swap(right, question.answers.begin() + chance().below(int(slots)));
    }
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const auto& view = views.answers[slot];
        if (!view.button) continue;
        const bool used = slot < question.answers.size();
        view.button->node().setActive(used);
        if (!used) continue;
        const Answer& answer = question.answers[slot];
        motion::answerIn(view, static_cast<int>(slot));
        view.button->interactable = true;
        if (view.text) view.text->text = shortened(answer.answer, kMostShownCharacters);
        if (view.soundButton) view.soundButton->setActive(!answer.sound.empty());
        if (view.image) {
            const Sprite picture =
                answer.image.empty() ? Sprite{} : resources().sprite("Images/" + answer.image);
            view.image->get<Image>()->sprite = picture;
            // An empty sprite switches the node off, so an answer without a picture, or whose
            // picture gave no sprite, shows no blank image.
            view.image->setActive(static_cast<bool>(picture));
        }
    }
    round_.show(question);
    if (views.bonus) motion::pulse(*views.bonus, false);
    startTimer();
    if (keyboardControls_) {
        selectFirstAnswer();
    } else {
        ui().setFocus(nullptr);
    }
    playEffect(soundQuestion);
}

void KVRGameController::startTimer() {
    timerRunning_ = true;
}

// A press counts just while a question is open. An outcome that is neither Right nor Failed leaves
// the question open for another try.
void KVRGameController::ChooseAnswer(int slot) {
    const Question* question = shownQuestion();
    if (!askingQuestion_ || !question || slot < 0 || slot >= static_cast<int>(question->answers.size()))
        return;
    const auto& view = views.answers[static_cast<std::size_t>(slot)];
    const bool correct = question->answers[static_cast<std::size_t>(slot)].isCorrect;
    const auto outcome = round_.answer(correct);
    Player& player = players_[static_cast<std::size_t>(currentPlayer_)];
    if (outcome == QuizRound::Outcome::Right) {
        motion::markAnswer(view, true);
        // A tab that is already red had a wrong try on this question, so a late right answer turns
        // it amber instead of green.
        paintTab(tabIsRed() ? kit::kAmber : kit::kGreen);
        if (views.bonus) motion::pulse(*views.bonus, true);
        player.scoreCount += round_.bonus();
        ending_ = Ending::Right;
        pointsWon_ = round_.bonus();
        if (settings.globalTime > 0) {
            timeLeft_ += settings.timeBonus;
            // The full time grows with the time left, so timeLeft_ never exceeds it here: 58 left
            // of 60 plus a bonus of 5 sets both to 63.
            settings.globalTime = std::max(settings.globalTime, timeLeft_);
        }
        playEffect(soundCorrect);
        showResult();
        return;
    }
    motion::markAnswer(view, false);
    // A wrong answer cannot be picked twice. The button is disabled before the keyboard focus
    // moves to an answer.
    if (view.button) view.button->interactable = false;
    if (keyboardControls_) selectFirstAnswer();
    paintTab(kit::kRed);
    timeLeft_ -= settings.timeLoss;
    if (outcome == QuizRound::Outcome::Failed) {
        ending_ = Ending::Wrong;
        player.lives -= 1;
        checkLives();
        showResult();
    } else if (settings.playInTurns) {
        // The question stays open and the next player tries it.
        nextPlayer();
    }
    playEffect(soundWrong);
}

void KVRGameController::nextPlayer() {
    // Wraps round to the first player, as 3 becomes 0 with four players. With no players it stays
    // at 0, which avoids a remainder by zero.
    currentPlayer_ = numberOfPlayers_ > 0 ? (currentPlayer_ + 1) % numberOfPlayers_ : 0;
}

// Running out of lives ends the game just for a player whose view shows lives, as text or as a
// bar.
void KVRGameController::checkLives() {
    const auto index = static_cast<std::size_t>(currentPlayer_);
    if (index >= views.players.size()) return;
    const auto& view = views.players[index];
    if ((view.livesText || view.livesBar) && players_[index].lives <= 0) GameOver(1);
}

// A global timer that runs out ends the game. A question's own timer costs the current player a
// life and closes that question.
void KVRGameController::timeUp() {
    if (settings.globalTime > 0) {
        GameOver(1);
    } else {
        ending_ = Ending::TimeUp;
        players_[static_cast<std::size_t>(currentPlayer_)].lives -= 1;
        paintTab(kit::kRed);
        round_.timeUp();
        checkLives();
        showResult();
    }
    if (views.timerIcon) motion::shake(*views.timerIcon);
    playEffect(soundTimeUp);
}

void KVRGameController::showResult() {
    // From here ChooseAnswer ignores presses. That matters because the right answers' buttons are
    // marked below but not disabled.
    askingQuestion_ = false;
    timerRunning_ = false;
    round_.close();
    if (views.largerImageCanvas) views.largerImageCanvas->hide();
    if (views.questionButton) views.questionButton->interactable = false;
    if (settings.imageCloseupZoom > 0) closeupLeft_ = 1;

    const Question* question = shownQuestion();
    if (!question) return;
    for (std::size_t slot = 0; slot < views.answers.size() && slot < question->answers.size(); ++slot) {
        const auto& view = views.answers[slot];
        if (question->answers[slot].isCorrect && settings.showCorrectAnswer) {
            motion::markAnswer(view, true);
        } else if (view.button) {
            view.button->interactable = false;
        }
    }
    const bool explained = !question->followup.empty() || !question->followupURL.empty() ||
                           !question->followupImage.empty() || !question->followupSound.empty();
    if (!explained) {
        start(resetQuestion(0.5f));
        return;
    }
    // An explanation with no text but a link, picture or sound still waits for Continue.
    stopTalking();
    start(explain());
    if (!question->followupImage.empty()) {
        showPicture(question->followupImage);
    } else if (question->image.empty()) {
        // The question's own picture stays beside the explanation; the space is cleared when
        // neither has one.
        showPicture({});
    }
    if (views.questionSoundButton) views.questionSoundButton->setActive(!question->followupSound.empty());
    if (!question->followupSound.empty()) playClip(question->followupSound);
}

Task KVRGameController::explain() {
    stopTalking();
    co_await seconds(0.5f);
    if (views.question) motion::swapIn(*views.question);
    co_await seconds(0.2f);
    // Fetched after the waits and not before, since the list could have changed meanwhile.
    const Question* question = shownQuestion();
    if (!question) co_return;
    if (!question->followup.empty()) {
        if (views.questionText)
            views.questionText->text = shortened(question->followup, kMostShownCharacters);
        showingExplanation_ = true;
        speak(question->followup, false);
    }
    if (views.outcomeText) views.outcomeText->text = outcomeLine(*question);
    if (views.outcomeSurface) {
        views.outcomeSurface->color = ending_ == Ending::Right ? kit::kGreen : kit::kRed;
    }
    if (views.answerGroup) views.answerGroup->setActive(false);
    // SkipQuestion does nothing until this node is active, so Continue has no effect during the
    // 0.7 seconds above.
    if (views.explanation) views.explanation->setActive(true);
    if (views.URLBtn) views.URLBtn->setActive(!question->followupURL.empty());
    if (views.continueButton) {
        if (auto* control = views.continueButton->get<Control>(); control && keyboardControls_)
            ui().setFocus(control);
    }
}

// Several right answers are joined, as in "The answer: Paris / Lyon". It reads ending_ and
// pointsWon_, which must be set before showResult starts the explanation.
std::string KVRGameController::outcomeLine(const Question& question) const {
    if (ending_ == Ending::Right) return "Right! +" + scoreText(pointsWon_) + " points";
    std::string answers;
    for (const Answer& answer : question.answers) {
        if (!answer.isCorrect) continue;
        answers += (answers.empty() ? "" : " / ") + answer.answer;
    }
    return (ending_ == Ending::TimeUp ? "Time\u2019s up. The answer: " : "The answer: ") + answers;
}

void KVRGameController::SkipQuestion() {
    if (!views.explanation || !views.explanation->active() || isGameOver_) return;
    stopTalking();
    // Hidden before the task starts, so a second press fails the test above and cannot start a
    // second resetQuestion.
    views.explanation->setActive(false);
    if (views.answerGroup) views.answerGroup->setActive(true);
    showingExplanation_ = false;
    start(resetQuestion(0.5f));
}

// Wrong answers leave first and the right ones after them. In QuizKind::Other each right answer
// waits a second before it goes, so two of them with a delay of 0.5 take 2.5 seconds; in the other
// kinds just the delay remains.
Task KVRGameController::resetQuestion(float delay) {
    stopTalking();
    const Question* question = shownQuestion();
    if (question) {
        for (std::size_t slot = 0; slot < views.answers.size() && slot < question->answers.size(); ++slot) {
            if (!question->answers[slot].isCorrect || !settings.showCorrectAnswer) {
                motion::answerOut(views.answers[slot]);
            }
        }
        if (settings.showCorrectAnswer) {
            const float pause = kind_ == QuizKind::Other ? 1.0f : 0.0f;
            for (std::size_t slot = 0; slot < views.answers.size() && slot < question->answers.size();
                 ++slot) {
                if (!question->answers[slot].isCorrect) continue;
                if (pause > 0) co_await seconds(pause);
                motion::answerOut(views.answers[slot]);
            }
        }
    }
    co_await seconds(delay);
    if (!isGameOver_ && soundSource_) soundSource_->stop();
    soundPlayTime_ = 0;
    // The turn passes after every question, whether it was answered or not.
    if (settings.playInTurns) nextPlayer();
    ui().setFocus(nullptr);
    start(askQuestion(true));
}

void KVRGameController::SetQuestions(std::vector<Question> list) {
    // Once asking has begun, the quiz keeps the list it was built from.
    if (questionShown_ && !isGameOver_) {
        log::warning("A question list came while a quiz was running and is not used");
        return;
    }
    questions_ = std::move(list);
}

void KVRGameController::SetCategoryName(std::string name) {
    currentCategory_ = std::move(name);
}

// Works on questions_ directly, without the test for a running quiz that SetQuestions makes, so a
// pointer from shownQuestion must not be kept across the call.
bool KVRGameController::LoadXml(std::string_view document, bool append) {
    ReadSettings reading{.sourceLinks = true, .answerButtons = views.answers.size()};
    return loadQuestions(questions_, document, append, reading);
}

std::string KVRGameController::SaveXml() const {
    return writeQuestions(questions_);
}

// Leaving after play has begun goes through Victory, so the score so far counts. QuizKind::Other
// and a finished game ignore the call.
void KVRGameController::UserExitedGame() {
    if (kind_ == QuizKind::Other || isGameOver_) return;
    if (round_.questionCount() != 0 || questionShown_) {
        // A quit with a question showing ends the quiz like any other; its result is kept once.
        leftEarly_ = true;
        Victory(0);
    } else if (views.canvasError) {
        // Left before its first question: nothing was played, so the quiz waits no longer for its set
        // and stays open for another try.
        stopTasks();
        askingQuestion_ = false;
        reopenQuiz(prefs(), kind_, prefs().getInt(key::kPlayingYesterday));
        // The dialog is shown even when it has no message text to fill in.
        if (Node* message = views.canvasError->body().find("Message"); message && message->get<Text>()) {
            message->get<Text>()->text =
                "The questions had not come yet. Try again, or go home: the quiz stays open for you.";
        }
        views.canvasError->show();
    }
}

void KVRGameController::UserExitedGameWQ() {
    if (isGameOver_) return;
    // The panel is exchanged before GameOver is called, so that the ending uses the one for
    // leaving.
    if (views.leftCanvas) views.gameOverCanvas = views.leftCanvas;
    GameOver(1);
}

void KVRGameController::ExtraLife() {
    Player& player = players_[static_cast<std::size_t>(currentPlayer_)];
    player.lives += 1;
    checkLives();
    // askQuestion returns at once while this is set, so it must be cleared before the task starts.
    // Play goes on with the round's next step, not with the question that was lost.
    isGameOver_ = false;
    if (views.gameOverCanvas) views.gameOverCanvas->hide();
    start(askQuestion(true));
}

// Loads the whole scene again, so onCreate and onStart run anew, whereas StartGame repeats just
// the quiz.
void KVRGameController::Restart() {
    scenes().reload();
}

void KVRGameController::MainMenu() {
    stopTalking();
    scenes().load(settings.mainMenuLevelName);
}

void KVRGameController::ResetDailyLock() {
    // Months and days count from 1, so this text equals no real day's date.
    prefs().setString(key::kDailyPlayedOn, "0000-00-00");
}

}  // namespace qh::quiz
