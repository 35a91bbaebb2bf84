/*
 * Runs the menu screen: quiz buttons, the panels for games, sharing and settings, and the alerts
 * and links behind its other buttons. At start it makes sure a player id exists and stores today's
 * date, then sets the quiz buttons from the stored calendar. Each frame compares that stored date
 * with the clock and reloads the home scene when they differ. Preferences are the shared state:
 * the mute switch, the quiz buttons and the clearing of scores all work through them.
 */
#include "core/sharing_and_contact.h"

#include "core/analytics_event.h"
#include "core/feedback_sender.h"
#include "core/menu_animation.h"
#include "core/player_id.h"
#include "core/quiz_calendar.h"
#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "kit/buttons.h"
#include "platform/base/random.h"
#include "platform/device/alerts.h"
#include "platform/device/device.h"
#include "platform/device/links.h"
#include "platform/device/rate_prompt.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace qh {
namespace {

constexpr Color kLabel = kit::kInk;
constexpr Color kFadedLabel = kit::kInk.withAlpha(0.5f);

std::string today() {
    return appClock().now().format(key::kDayFormat);
}

// A missing button is skipped, so a scene may leave some unset. Without a labelColor the label
// keeps the colour it has.
void setPressable(const Handle<Button>& button, bool pressable, std::optional<Color> labelColor) {
    if (!button) return;
    button->interactable = pressable;
    if (labelColor) kit::labelOf(*button).color = *labelColor;
}

/// A quiz button with its results button: one can be pressed while the other cannot.
void setPair(const Handle<Button>& quiz, const Handle<Button>& results, bool played) {
    setPressable(quiz, !played, played ? kFadedLabel : kLabel);
    setPressable(results, played, played ? kLabel : kFadedLabel);
}

void setActive(const Handle<Node>& node, bool active) {
    if (node) node->setActive(active);
}

}  // namespace

void SharingandContact::onStart() {
    // A local id is made only when none is stored, so an id saved earlier, such as one from the
    // sign-in, is kept.
    if (prefs().getString(key::kPlayerId).empty())
        prefs().setString(key::kPlayerId, makeLocalPlayerId(appClock().utcNow(), chance()));
    const DateTime now = appClock().now();
    // onUpdate compares the clock with this value. Were it not written here, the home scene would
    // be loaded again and again.
    prefs().setString(key::kToday, now.format(key::kDayFormat));
    prefs().setString(key::kYesterday, now.plusDays(-1).format(key::kDayFormat));
    TodayDateINT = now.dayNumber();

    refreshQuizButtons();
    ratePrompt().show();
    showPanels(Panels::Games);
    // Anything but 1 brings up the sign-up panel; clearScores writes the 1 back so that clearing
    // doesn't bring it up again.
    setActive(FirstSignup, prefs().getInt(key::kSignupDone) != 1);
    // A stored value other than 0 or 1 leaves both sound buttons as the scene set them.
    if (const int muted = prefs().getInt(key::kMuted); muted == 0 || muted == 1) showSoundSwitch(muted == 1);
}

void SharingandContact::refreshQuizButtons() {
    const DateTime now = appClock().now();
    const QuizCalendar played = QuizCalendar::read(prefs(), now);

    if (played.todayPlayed) {
        setPressable(QuillHarborBTN, false, kLockedLabel);
        if (NextDailyQuizText) {
            NextDailyQuizText->text = "Next: " + now.plusDays(1).format("yyyy-MMM-dd");
            NextDailyQuizText->color = kNextDate;
        }
        setPressable(DailyQuizResultsBTN, true, kLabel);
    } else {
        // The daily quiz button itself isn't touched in this branch; it keeps the state it had.
        if (NextDailyQuizText) NextDailyQuizText->text = "Available";
        setPressable(DailyQuizResultsBTN, false, kFadedLabel);
    }

    setPair(YesterdayQuizBTN, YesterdayQuizResultsBTN, played.yesterdayPlayed);
    // Saves yesterday's daily result under its own keys, so that its results button has something
    // to show. Repeating it on the same day copies the same result again, and the flags read above
    // hold either way, since they accept both stored dates.
    moveResultToYesterday(prefs(), now);

    if (played.weeklyPlayed) {
        setPressable(QuillHarborWeekQBTN, false, kLockedLabel);
        if (NextWEEKQQuizText) {
            NextWEEKQQuizText->text = "New Quiz Every Friday";
            NextWEEKQQuizText->color = kNextDate;
        }
        setPressable(WeekQQuizResultsBTN, true, kLabel);
    } else {
        if (NextWEEKQQuizText) NextWEEKQQuizText->text = "Available";
        setPressable(WeekQQuizResultsBTN, false, kFadedLabel);
    }

    // Has no quiz button to pair with: last week's quiz can be looked back on here, not played.
    setPressable(LastWeekQQuizResultsBTN, played.lastWeekHasResults,
                 played.lastWeekHasResults ? kLabel : kFadedLabel);
}

void SharingandContact::onUpdate() {
    // An alert that the screen asked for is answered first, so that what its buttons promise still happens.
    if (today() != prefs().getString(key::kToday) && alerts().showing() == nullptr)
        scenes().load(scene_name::kHome);
    if (input().backPressed()) device().quit();
}

// One state switches all the panels, so at most one of the three menus is open. TwoOFourRight has
// no state of its own: it is closed here whichever is chosen, and MoreTwoOFourEightGames opens it.
void SharingandContact::showPanels(Panels state) {
    setActive(TallowGamesMenu, state == Panels::Games);
    setActive(BonusGamesPanels, state == Panels::Games);
    setActive(TallowShareMenu, state == Panels::Share);
    setActive(TallowSettingsMenu, state == Panels::Settings);
    setActive(TwoOFourRight, false);
}

void SharingandContact::playPanelSound() {
    constexpr float kQuiet = 0.5f;
    if (!panelSounds) return;
    // The setting is read at each sound, so a change of the mute switch holds from the next one
    // without further wiring.
    panelSounds->setVolume(prefs().getInt(key::kMuted) == 1 ? 0 : kQuiet);
    panelSounds->playOneShot(panelSound);
}

void SharingandContact::popIn(const Handle<Node>& panel) {
    // Played before the checks, so a panel that is missing or has no animation still gets its
    // sound.
    playPanelSound();
    if (!panel) return;
    if (auto* animation = panel->get<MenuAnimation>()) animation->RunAnimation();
}

void SharingandContact::ShareMenuVuzidoredora() {
    showPanels(Panels::Share);
    popIn(TallowShareMenu);
    logEvent("share_button");
}

void SharingandContact::SettingsMenuVuzidoredora() {
    showPanels(Panels::Settings);
    popIn(TallowSettingsMenu);
    logEvent("setting_menu_button");
}

void SharingandContact::BacktoVuzidoredoraGames() {
    showPanels(Panels::Games);
    popIn(TallowGamesMenu);
    logEvent("back_tohome_button");
}

void SharingandContact::MoreTwoOFourEightGames() {
    // Hides the games panels directly instead of through showPanels, which would close
    // TwoOFourRight. Going back to any menu through showPanels closes it again.
    setActive(TallowGamesMenu, false);
    setActive(BonusGamesPanels, false);
    setActive(TwoOFourRight, true);
    playPanelSound();
    logEvent("204_menu_button");
}

void SharingandContact::RateBoxOnButtonForceShow() {
    ratePrompt().forceShow();
    logEvent("rate_box");
}

void SharingandContact::VuzidoredoraWebsite() {
    links().openInApp(pages_.site);
    logEvent("Visit Website");
}

void SharingandContact::btnFAQ() {
    links().openInApp(pages_.help);
    logEvent("Help");
}

void SharingandContact::PrivatePolicyBTNVuzidoredoraForm() {
    links().openInApp(pages_.privacy);
    logEvent("private_policy_button");
}

void SharingandContact::QHHelpBTN() {
    alerts().show({.title = "HELP",
                   .message =
                       "How can I assist you?  Do you prefer the help FAQ or would you like to contact "
                       "us? \n\nIf you are experiencing an issue, we'll try to follow up within 1-2 "
                       "business days.",
                   .positive = {"FAQ", guarded([this] { btnFAQ(); })},
                   .neutral = {"Contact", guarded([this] { showFeedbackPanel(); })},
                   .negative = {"Cancel"}});
}

void SharingandContact::showFeedbackPanel() {
    if (!feedbackPanel) return;
    // The sender's own opening is preferred because it also stops speech and runs the panel's
    // animation; a panel without a sender is simply shown.
    if (auto* sender = feedbackPanel->getInChildren<FeedbackSender>()) {
        sender->openFeedbackPanel();
    } else {
        feedbackPanel->setActive(true);
    }
}

void SharingandContact::EmailFriendVuzidoredora() {
    std::array<std::string, 3> groups;
    for (std::size_t i = 0; i < groups.size(); ++i) groups[i] = prefs().getString(key::kFriendGroups[i]);
    // The link is built now, from the groups as stored at this moment, and held by the button, so
    // the callback needs nothing from this component.
    alerts().show(
        {.title = "EMAIL A FRIEND",
         .message = "Thank you for sharing and supporting Quillharbor.  Your default email program "
                    "will launch on the next screen, just enter your friend's email into the TO: "
                    "field then send. ",
         .positive = {"OK", [link = emailFriendLink(mailedSiteAddress(), groups)] { links().open(link); }}});
    logEvent("email_friend_button");
}

void SharingandContact::DeleteAllScores() {
    alerts().show({.title = "CLEAR SCORES",
                   .message = "WARNING:  You are about to clear all game score data and sound settings.  You "
                              "will NOT be able to retreive them after.  Are you sure you want to continue?",
                   .positive = {"OK", &SharingandContact::clearScores},
                   .neutral = {"Cancel"}});
    // Counts presses of the button, not scores cleared: it is logged when the alert is put up,
    // whatever the player then answers.
    logEvent("clear_scores_button");
}

void SharingandContact::clearScores() {
    Preferences& store = prefs();
    // removeAll empties the whole store, so what must survive is copied out first and written back
    // after. A new setting that should outlast the clearing needs both steps. The rest goes,
    // including the mute setting, the privacy consent and the closed tutorials, so the question
    // and the help overlays appear again.
    const std::string id = store.getString(key::kPlayerId);
    const std::string nickname = store.getString(key::kNickname);
    const int optedOut = store.getInt(key::kOptedOut);
    store.removeAll();
    store.setString(key::kPlayerId, id);
    store.setString(key::kNickname, nickname);
    store.setInt(key::kOptedOut, optedOut);
    store.setInt(key::kSignupDone, 1);
}

void SharingandContact::ReadTheNewsBTN() {
    alerts().show({.title = "LATEST NEWS",
                   .message =
                       "\nYour default web browser will open on the next screen. \n\n Close your browser "
                       "when you are ready to return to Quillharbor.\n\n Would you like to Continue?",
                   .positive = {"OK", [page = pages_.news] { links().open(page); }},
                   .neutral = {"Cancel"}});
}

void SharingandContact::showSoundSwitch(bool muted) {
    // The two buttons share one place in turn: muted shows TBMSoundOFFBTN and hides TBMSoundONBTN,
    // and the reverse.
    setActive(TBMSoundOFFBTN, muted);
    setActive(TBMSoundONBTN, !muted);
}

void SharingandContact::TBSoundOFF() {
    showSoundSwitch(true);
    prefs().setInt(key::kMuted, 1);
}

void SharingandContact::TBSoundON() {
    showSoundSwitch(false);
    prefs().setInt(key::kMuted, 0);
}

void SharingandContact::EditProfileBTN() {
    setActive(FirstSignup, true);
    // Editing can be cancelled, so the close button is shown too; onStart opens the same panel
    // without touching that button.
    setActive(FirstSignupCloseBTN, true);
    if (FirstSignupText)
        FirstSignupText->text = "Hi " + prefs().getString(key::kNickname) + ", what shall we call you?";
}

void SharingandContact::EditProfileCloseBTN() {
    setActive(FirstSignup, false);
}

void SharingandContact::cleanMonthlyScores() {
    const std::string month = appClock().now().format(key::kMonthFormat);
    // The score is reset at the first call in a new month, and later calls in that month stop
    // here. Without the stored month, each call would wipe what had been earned since.
    if (prefs().getString(key::kMonth) == month) return;
    prefs().setString(key::kMonth, month);
    prefs().setFloat(key::kMonthlyScore, 0);
}

}  // namespace qh
