#pragma once

#include <optional>

#include "games/connect/rules/stars.h"
#include "games/connect/rules/stroke.h"
#include "kit/dialog.h"
#include "platform/graphics/text.h"
#include "platform/ui/button.h"

namespace qh::connect {

class VortelNode;
class WinPanel;

/// The game screen: it builds the level's board, runs the countdown and answers the screen's buttons.
class MainScript : public Component {
public:
    static constexpr int kStartSeconds = kSecondsPerLevel;

    // The board.
    Handle<Node> chessboard;
    Handle<Node> container;
    Vec2 startPosition{0};
    std::vector<Handle<Node>> nodes;
    std::optional<Level> levelData;
    std::vector<std::string> lvAnswerData;
    float minx = 0, miny = 0, maxx = 0, maxy = 0;

    // The rest of the screen.
    int timeCount = kStartSeconds;
    Handle<Text> timeTxt;
    Handle<Text> tipCount;
    Handle<Text> lb_level;
    Handle<Text> lb_ins;
    Handle<Button> btnTip;
    Handle<Button> btnRetryB;
    Handle<kit::Dialog> GameOverPopUp;
    Handle<WinPanel> winpanel;
    Handle<Node> mask;
    /// The countdown holds while the help shows, so that reading how to play costs no stars.
    Handle<kit::Dialog> help;

    /// Builds the board of the current level, or goes back to the level menu when its line is bad.
    bool initData();
    void initLevelData();
    void clearGame();

    void touchNode(VortelNode& touched);
    void gameWin();
    /// The path drawn so far, for the drawing area.
    const std::optional<Stroke>& stroke() const { return stroke_; }
    bool timedOut() const { return timedOut_; }

    void OnRetryClick();
    void OnRetryClickGameOver();
    /// For "btnMain" and "btnMenu".
    void buttonHandler(std::string_view button);
    void loadMainScene();
    void loadLevelScene();
    void refreshTexts();
    /// Numbers the steps of the answer on the nodes.
    void showHint();

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    Task countdown();
    void startCountdown();
    void fadeOut(std::string scene);
    Node* nodeNumbered(int number) const;
    Node* linkBetween(int a, int b) const;
    void showStrokeStates();

    std::optional<Stroke> stroke_;
    TaskHandle countdown_;
    std::string nextScene_;
    bool timedOut_ = false;
};

}  // namespace qh::connect
