#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "kit/buttons.h"
#include "kit/dialog.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/event.h"
#include "quiz/rules/quiz_results.h"
#include "quiz/rules/quiz_round.h"

namespace qh::quiz {

using kit::Dialog;

class KVRDynamicXML;

/// The nodes of a quiz screen that the controller fills. The scene makes them; any may be absent.
struct QuizViews {
    struct AnswerView {
        Handle<Button> button;
        Handle<Text> text;
        Handle<Image> surface;
        Handle<Node> image;
        Handle<Node> soundButton;
    };
    struct PlayerView {
        Handle<Text> nameText;
        Handle<Text> scoreText;
        /// Its text shows the lives.
        Handle<Text> livesText;
        /// Shows the lives by its width, when there is no text.
        Handle<Node> livesBar;
        Handle<Node> entry;
    };

    Handle<Node> question;
    Handle<Text> questionText;
    Handle<Image> questionImage;
    Handle<Node> questionSoundButton;
    Handle<Button> questionButton;
    /// Holds the Continue button and the source link while an explanation shows.
    Handle<Node> explanation;
    Handle<Node> continueButton;
    /// Says how the question went, while its explanation shows.
    Handle<Text> outcomeText;
    Handle<Image> outcomeSurface;
    Handle<Node> answerGroup;
    std::vector<AnswerView> answers;

    Handle<Text> bonusText;
    Handle<Node> bonus;
    Handle<Image> timerBar;
    Handle<Text> timerText;
    Handle<Node> timerIcon;
    Handle<Node> progress;
    /// Marks the tab of the question showing.
    Handle<Node> progressRing;
    /// Copied once per question asked.
    /// Makes the tab of one question, numbered from 1, in the progress row.
    std::function<Node&(Node& row, int number)> makeTab;
    Handle<Text> progressText;
    Handle<Node> playersPanel;
    std::vector<PlayerView> players;
    /// Shown until the first question.
    Handle<Node> loading;

    Handle<Dialog> victoryCanvas;
    Handle<Dialog> gameOverCanvas;
    Handle<Dialog> largerImageCanvas;
    Handle<Dialog> canvasError;
    /// Shown in place of the game-over panel when the player leaves a weekly quiz.
    Handle<Dialog> leftCanvas;
    /// On the victory panel of a daily quiz: says that the quiz was left early and its score so far kept.
    Handle<Text> leftNote;
    /// The close button of the bar, which asks before the quiz is left.
    Handle<Button> quitButton;
    Handle<Node> startCanvas;
    /// The read-aloud button's icon.
    Handle<Text> talkingBTN;
    Handle<Node> URLBtn;
};

/// Runs one quiz: asks the questions against the timer, scores the answers and keeps the result.
class KVRGameController : public Component {
public:
    struct Settings {
        float lives = 3;
        int numberOfPlayers = 4;
        bool playInTurns = true;
        int firstQuestion = 1;
        int questionsPerGroup = 2;
        int maximumMistakes = 2;
        bool randomizeQuestions = true;
        bool randomizeAnswers = true;
        bool sortQuestions = true;
        bool dontRepeatQuestions = true;
        float bonusLoss = 0.5f;
        float timeLoss = 0;
        /// Above 0: one timer for the whole quiz.
        float globalTime = 0;
        float timeBonus = 0;
        /// 0 for no limit.
        int questionLimit = 0;
        float scoreToVictory = 0;
        bool showCorrectAnswer = true;
        std::string quizFollowup;
        std::string quizFollowupImage;
        std::string quizFollowupSound;
        float quizTime = 0;
        float quizBonus = 0;
        std::string mainMenuLevelName = "CS_StartMenu";
        std::vector<std::string> playerNames{"Player 1"};
        std::vector<Color> playerColors{kWhite};
        float imageCloseupZoom = 0;
        float talkingOn = 1;
        float talkingOff = 0;
        std::string soundSourceTag = "Sound";
        float livesBarWidth = 128;
    };

    KVRGameController() : KVRGameController(Settings{}) {}
    explicit KVRGameController(Settings initial) : settings(std::move(initial)) {}

    Settings settings;
    QuizViews views;
    AudioClip soundQuestion, soundCorrect, soundWrong, soundTimeUp, soundGameOver, soundVictory;
    Handle<KVRDynamicXML> dynamicXml;

    /// Raised once a won news quiz has kept every result key; the scores connect to it.
    Event<> resultKept;
    /// Called when the player has chosen to read a question's article; the app logs it.
    std::function<void()> sourceLinkOpened;

    // Buttons and messages.
    void StartGame();
    void ChooseAnswer(int slot);
    void SkipQuestion();
    void SetNumberOfPlayers(float count);
    void SetQuestions(std::vector<Question> list);
    void SetCategoryName(std::string name);
    void UserExitedGame();
    void UserExitedGameWQ();
    void ExtraLife();
    void Restart();
    void MainMenu();
    void ResetDailyLock();
    /// Starts the year's weekly total afresh when the year has turned, and closes the weekly quiz until the
    /// next Friday.
    void CalculateWeekQScores();
    void ToggleTalkingBTN();
    void SetSoureURL();
    void PlayQuestionSound();
    void PlayAnswerSound(int slot);
    void ShowLargerImage();

    /// Reads a question set in place of the questions, or after them with `append`. False if it was refused.
    bool LoadXml(std::string_view document, bool append);
    std::string SaveXml() const;

    void Victory(float delay);
    void GameOver(float delay);

    // What the screen and the tests read.
    const std::vector<Question>& questions() const { return questions_; }
    const QuizRound& round() const { return round_; }
    const std::vector<Player>& players() const { return players_; }
    int currentPlayer() const { return currentPlayer_; }
    bool isGameOver() const { return isGameOver_; }
    bool askingQuestion() const { return askingQuestion_; }
    /// A question is on screen and waits for its answer.
    bool questionOpen() const { return askingQuestion_ && timerRunning_; }
    float timeLeft() const { return timeLeft_; }
    int whichTimer() const { return whichTimer_; }
    int questionLimitCount() const { return questionLimitCount_; }
    const std::string& currentCategory() const { return currentCategory_; }
    float highScore() const { return highScore_; }
    bool started() const { return started_; }
    bool keyboardControls() const { return keyboardControls_; }
    const Question* shownQuestion() const;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;

private:
    // Setup and the course of the quiz.
    void setUpPlayers();
    void clearScreen();
    Task runQuiz();
    Task askQuestion(bool animate);
    void showQuestion(const Question& question);
    void showResult();
    Task explain();
    std::string outcomeLine(const Question& question) const;
    Task resetQuestion(float delay);
    void nextPlayer();
    void checkLives();
    void timeUp();
    bool isAsked(const Question& question) const;
    void forgetAskedQuestions();
    void startTimer();
    Task victoryStep(float delay);
    Task gameOverStep(float delay);
    void keepResult();
    void rankPlayers(Dialog& panel);
    void sayLeftEarly(Dialog& panel);
    void buildProgressTabs();
    void setProgressTabCount(int count);

    // Presentation.
    void speak(const std::string& text, bool isQuestion);
    void stopTalking();
    void showTalkingState();
    void playEffect(const AudioClip& clip);
    void playClip(const std::string& name);
    void paintTab(Color color);
    bool tabIsRed() const;
    void scrollProgress(float deltaSeconds);
    void showPicture(const std::string& name);
    void updateIndicators(float deltaSeconds);
    void followInput();
    void selectFirstAnswer();
    float fullTime() const;

    QuizKind kind_ = QuizKind::Other;
    QuizRound round_;
    std::vector<Question> questions_;
    std::vector<Player> players_;
    int currentPlayer_ = 0;
    int defaultGroupSize_ = 2;
    int numberOfPlayers_ = 1;
    int whichTimer_ = 30;
    float timeLeft_ = 0;
    bool timerRunning_ = false;
    bool askingQuestion_ = false;
    bool isGameOver_ = false;
    bool started_ = false;
    bool questionShown_ = false;
    bool resultKept_ = false;
    bool scoreVictoryDone_ = false;
    bool showingExplanation_ = false;
    bool keyboardControls_ = false;
    int questionLimit_ = 0;
    int questionLimitCount_ = 0;
    int categoryTalkStopper_ = 0;
    float currentState_ = 1;
    float soundPlayTime_ = 0;
    float closeupLeft_ = 0;
    float highScore_ = 0;
    std::string currentCategory_;
    std::chrono::milliseconds playTime_{0};
    DateTime startTime_;
    /// When the scene started the quiz: its day is "today" for every result it keeps, however late it ends.
    DateTime quizDay_;
    /// The player quit before the last question.
    bool leftEarly_ = false;
    Handle<AudioSource> soundSource_;
    std::vector<Handle<Node>> tabs_;
    /// The tabs of the strip: as many as the quiz can still ask, within the limit.
    int tabCount_ = 0;
    float progressScroll_ = 0;
    /// How the last question ended, for its explanation.
    enum class Ending { Right, Wrong, TimeUp } ending_ = Ending::Wrong;
    float pointsWon_ = 0;
    Vec2 lastPointer_{0};
};

}  // namespace qh::quiz
