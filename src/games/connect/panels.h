#pragma once

#include "kit/dialog.h"
#include "platform/graphics/text.h"
#include "platform/ui/button.h"

namespace qh::connect {

/// A dialog whose card slides up into view and back down again.
class SlidingPanel : public Component {
public:
    Handle<kit::Dialog> panel;
    bool isShowed = false;
    /// No slide runs.
    bool canShow = true;

    /// Slides out when shown, or as soon as a slide in has ended.
    void close();

protected:
    void onCreate() override;
    /// Slides in when hidden and out when shown. Returns false, doing nothing, while a slide runs.
    bool slide();
    virtual void onHidden() {}

private:
    bool closeWhenShown_ = false;
};

/// The panel that a won level shows: its stars, continue and retry.
class WinPanel : public SlidingPanel {
public:
    Handle<Button> btnConti;
    Handle<Button> btnRetry;
    /// "star0" to "star3": one row of stars for each result.
    std::vector<Handle<Node>> stars;
    Handle<Text> lb_time;

    void showHidePanel(int starCount);
    void OnContinueEventHandler();
    void OnRetryEventHandler();

protected:
    void onStart() override;
    void onHidden() override;
};

/// The panel that offers a hint, and the timed refill of hints.
class TipPanel : public SlidingPanel {
public:
    static constexpr int kFramesPerTick = 21;

    Handle<Text> tipTitle;
    Handle<Text> lb_notip;
    Handle<Button> btnYes;
    Handle<Button> btnNo;
    bool canTick = true;
    int n = 0;

    void showTipPanel();
    void yesHandler();
    void noHandler();
    void updateButtons();

protected:
    void onStart() override;
    void onUpdate() override;
    void onHidden() override;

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
