#pragma once

#include "core/web_pages.h"
#include "platform/audio/audio_source.h"
#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace qh {

class Button;
class Text;

/// The home screen: the quiz buttons' states, the menus, and everything reached from them.
class SharingandContact : public Component {
public:
    static constexpr Color kLockedLabel{0.99f, 0.745f, 0, 0.5f};
    static constexpr Color kNextDate{0.77f, 0.32f, 0.32f, 1};

    explicit SharingandContact(WebPages pages) : pages_(std::move(pages)) {}

    Handle<Node> TallowGamesMenu;
    Handle<Node> BonusGamesPanels;
    Handle<Node> feedbackPanel;
    Handle<Node> TallowShareMenu;
    Handle<Node> TallowSettingsMenu;
    Handle<Node> TwoOFourRight;
    /// Shown while muted, and while sound is on.
    Handle<Node> TBMSoundOFFBTN;
    Handle<Node> TBMSoundONBTN;
    Handle<Button> QuillHarborBTN;
    Handle<Button> QuillHarborWeekQBTN;
    Handle<Button> YesterdayQuizBTN;
    Handle<Button> DailyQuizResultsBTN;
    Handle<Button> YesterdayQuizResultsBTN;
    Handle<Button> WeekQQuizResultsBTN;
    Handle<Button> LastWeekQQuizResultsBTN;
    Handle<Node> FirstSignup;
    Handle<Node> FirstSignupCloseBTN;
    Handle<Text> FirstSignupText;
    Handle<Text> NextDailyQuizText;
    Handle<Text> NextWEEKQQuizText;
    /// Plays `panelSound` as the menus change, at the volume that the mute key allows.
    Handle<AudioSource> panelSounds;
    AudioClip panelSound;
    /// Today as the number yyyyMMdd.
    int TodayDateINT = 0;

    const WebPages& pages() const { return pages_; }

    void ShareMenuVuzidoredora();
    void SettingsMenuVuzidoredora();
    void BacktoVuzidoredoraGames();
    void MoreTwoOFourEightGames();
    void RateBoxOnButtonForceShow();
    void VuzidoredoraWebsite();
    void btnFAQ();
    void PrivatePolicyBTNVuzidoredoraForm();
    void QHHelpBTN();
    void EmailFriendVuzidoredora();
    void DeleteAllScores();
    void ReadTheNewsBTN();
    void TBSoundOFF();
    void TBSoundON();
    void EditProfileBTN();
    void EditProfileCloseBTN();
    void cleanMonthlyScores();

    /// Empties the store but for the player's id, nickname and ranking choice, and marks the sign-up done.
    static void clearScores();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    enum class Panels { Games, Share, Settings };

    void showPanels(Panels state);
    void playPanelSound();
    void popIn(const Handle<Node>& panel);
    void showSoundSwitch(bool muted);
    void refreshQuizButtons();
    void showFeedbackPanel();

    WebPages pages_;
};

}  // namespace qh
