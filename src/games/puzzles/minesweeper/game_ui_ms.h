#pragma once

#include "games/puzzles/minesweeper/board.h"
#include "kit/first_launch_help.h"
#include "platform/ui/button.h"

namespace qh::minesweeper {

/// The playing screen's figures, clock, panels and flag switch.
class GameUIMS : public Component, public IListener {
public:
    Handle<Board> board;
    Handle<Text> time;
    Handle<Text> timeGameOver;
    Handle<Text> bestTime;
    Handle<Text> mineText;
    /// The best time among the figures above the board.
    Handle<Text> bestFigure;
    Handle<Node> pausePanel;
    Handle<Node> gameClearPanel;
    Handle<Node> gameOverPanel;
    Handle<Button> flagOn;
    Handle<Button> flagOff;
    /// The help overlay: the clock stands still while it is open.
    Handle<Node> helpOverlay;

    void Pause();
    void Resume();
    void Restart();
    void GoTop();
    void FlagModeOn();
    void FlagModeOff();

    /// "mm:ss".
    static std::string clockText(int milliseconds);
    int playTimeMs() const { return playTime; }

    void OnEvent(EVENT_TYPE type, Component* sender, const std::any& parameter) override;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    int elapsed() const;
    Task showEnd(bool won);

    int playTime = 0;
    int pauseTime = 0;
    double timeStart = 0;
    double timeOnPause = 0;
    /// Time spent reading the help, which is no playing time.
    double helpTime = 0;
    double lastFrame = 0;
};

/// The title screen.
class TopUIMS : public Component {
public:
    Handle<Button> newGame;
    Handle<Button> howToPlay;
    Handle<Button> htpClose;
    Handle<Node> howToPlayPanel;

    void StartGame();
    void HowToPlay();
    void HowToPlayClose();

protected:
    void onStart() override;
};

/// The first-launch help overlay.
class MSTutorial : public kit::FirstLaunchHelp {
public:
    MSTutorial() : FirstLaunchHelp("MSfirstlaunch") {}

    void CloseMStutorial() { close(); }
    void OpenMStutorial() { open(); }
};

/// Puts its node on the drawing layer of videos, or of the background.
class VideoMSLayerFix : public Component {
protected:
    void onStart() override;
};
class BackgroundLayerFix : public Component {
protected:
    void onStart() override;
};

/// Has nothing to do.
class Sharing : public Component {};

}  // namespace qh::minesweeper
