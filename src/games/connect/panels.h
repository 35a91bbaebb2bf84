#pragma once

#include "kit/dialog.h"
#include "platform/graphics/text.h"
#include "platform/ui/button.h"

namespace qh::connect {

/// Slides a dialog's card up into view and back down, by named tweens that report to `receiver`.
void slideCard(kit::Dialog& dialog, bool in, Node& receiver);

/// The panel that a won level shows: its stars, continue and retry.
class WinPanel : public Component {
public:
    Handle<kit::Dialog> panel;
    Handle<Button> btnConti;
    Handle<Button> btnRetry;
    /// "star0" to "star3": one row of stars for each result.
    std::vector<Handle<Node>> stars;
    Handle<Text> lb_time;
    bool isShowed = false;
    bool canShow = true;

    void showHidePanel(int starCount);
    void OnContinueEventHandler();
    void OnRetryEventHandler();

protected:
    void onCreate() override;
    void onStart() override;
};

/// The panel that offers a hint, and the timed refill of hints.
class TipPanel : public Component {
public:
    static constexpr int kFramesPerTick = 21;

    Handle<kit::Dialog> panel;
    Handle<Text> tipTitle;
    Handle<Text> lb_notip;
    Handle<Button> btnYes;
    Handle<Button> btnNo;
    bool canTick = true;
    int n = 0;
    bool isShowed = false;
    bool canShow = true;

    void showTipPanel();
    void yesHandler();
    void noHandler();
    void updateButtons();

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void refill();
};

/// The first-launch help.
class DotsTutorial : public Component {
public:
    Handle<kit::Dialog> Dotstutorial;

    void CloseDotstutorial();
    void OpenDotstutorial();

protected:
    void onStart() override;
};

}  // namespace qh::connect
