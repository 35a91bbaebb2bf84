#pragma once

#include "platform/graphics/text.h"
#include "platform/ui/button.h"

namespace qh::towers {

/// The tower game's screen: goals before a game, the running score, pause, the game-over panel,
/// notices of completed challenges and levels, and the sound switch.
class UIManagerTower : public Component {
public:
    Handle<Node> pauseScreen;
    Handle<Node> gameOverPanel;
    /// Where the panel's texts stand, in order; the panel itself if not set.
    Handle<Node> gameOverTexts;
    Handle<Node> pauseButton;
    Handle<Text> infoText;
    Handle<Text> counterText;
    Handle<Text> levelText;
    Handle<Text> challengeText;
    Handle<Text> notificationText;
    Handle<Node> soundOnButton;
    Handle<Node> soundOffButton;

    void onClickSoundOnButton();
    void onClickSoundOffButton();

    void initialize();
    void updateSoundUI();
    void showBestScoreText(bool shown);
    void updateScoreUI();
    void updateLevelUI();
    void updateChallengeUI();
    void updateBestScoreUI();

protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

private:
    void onGameStartedEvent();
    void onGameOverEvent();
    void notify(std::string text);
    Task CloseNotificationLayer();
    /// A game ends on a tap, and a quick player's next tap may come before the panel has been seen: its
    /// buttons take none for a moment.
    Task HoldPanelButtons();
    /// The panel's texts, in the order of its children.
    Text* panelText(std::size_t index) const;
    static void show(const Handle<Node>& node, bool shown);
    static void show(const Handle<Text>& text, bool shown);

    TaskHandle closing_;
    TaskHandle holding_;
};

}  // namespace qh::towers
