/*
 * Ties the account components to the home screen and to the news quizzes. On the home screen it
 * adds the scores, the friend-group editor and the sign-up, and points the existing buttons at
 * their handlers. In a quiz it sets the scores up for play, then routes the quit button and the
 * kept result through them. Parts that a scene lacks are skipped.
 */
#include "app/quiz_launch.h"

#include "account/account_scenes.h"
#include "core/scene_names.h"
#include "core/sharing_and_contact.h"
#include "platform/base/strings.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "quiz/play/kvr_game_controller.h"

namespace qh {
namespace {

// Searches depth first and gives the first match in child order; the root's own name is not
// tested. A child's whole subtree is searched before its next sibling, so a deep match can win
// over a shallow one further on.
Node* descendant(Node& root, std::string_view name) {
    for (Node* child : root.children()) {
        if (child->name == name) return child;
        if (Node* found = descendant(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void connectQuizLaunch(SharingandContact& home) {
    Node& canvas = home.node();
    account::PlayerScores& scores = account::addScores(canvas);
    // The results lie over the menus and under the sign-up.
    const int results = home.FirstSignup ? home.FirstSignup->siblingIndex() : -1;
    // Taking the sign-up's index puts the results just before it among the siblings. With no
    // sign-up the index is -1 and the order is left alone.
    if (results >= 0) {
        scores.views.CanvasVictory->setSiblingIndex(results);
    }

    using account::PlayerScores;
    const std::pair<Handle<Button>&, void (PlayerScores::*)()> buttons[] = {
        {home.QuillHarborBTN, &PlayerScores::BTNDailyQuizLaunch},
        {home.YesterdayQuizBTN, &PlayerScores::BTNYesterdayLaunch},
        {home.QuillHarborWeekQBTN, &PlayerScores::BTNWeekQLaunchQuiz},
        {home.DailyQuizResultsBTN, &PlayerScores::BTNDailyResults},
        {home.YesterdayQuizResultsBTN, &PlayerScores::BTNYesterDayResults},
        {home.WeekQQuizResultsBTN, &PlayerScores::BTNWeekQCurrentResults},
        {home.LastWeekQQuizResultsBTN, &PlayerScores::BTNWeekQPriorResults}};
    for (const auto& [button, handler] : buttons) {
        if (button) button->onClick(scores, handler);
    }

    account::FriendGroupSettingsMenu& groups = account::addFriendGroupSettings(canvas);
    if (Node* open = descendant(canvas, "FriendGroupsBTN"); open && open->get<Button>()) {
        open->get<Button>()->onClick(groups, &account::FriendGroupSettingsMenu::BTNFriendGroupOpen);
    }

    if (home.FirstSignup) {
        account::QHNewUser& signup = account::addSignup(*home.FirstSignup);
        // The sign-up builds its own close button and greeting, so the home component is given
        // them here, after addSignup.
        home.FirstSignupCloseBTN = signup.views.CancelBTN;
        if (Node* greeting = descendant(*home.FirstSignup, "FirstSignupText"))
            home.FirstSignupText = greeting->get<Text>();
    }
}

void connectQuizScores(Scene& scene, quiz::KVRGameController& controller) {
    Node* canvas = scene.find("Canvas");
    if (!canvas) return;
    account::PlayerScores& scores = account::addScores(*canvas);
    // The quiz keeps the back key itself, and shows its own end for a moment before the results.
    scores.locksBackKey = false;
    scores.resultsDelay = 1.2f;
    // Settled once, while the scene is built, so the quiz scene must already be the active one by
    // then.
    const bool weekly = equalsIgnoringCase(scenes().activeName(), scene_name::kWeeklyQuiz);
    // The callbacks hold the controller by reference, so it must live as long as they can be
    // called.
    scores.exitQuiz = [&controller, weekly] {
        if (weekly) {
            controller.UserExitedGameWQ();
        } else {
            controller.UserExitedGame();
        }
    };
    if (Button* quit = controller.views.quitButton.get()) {
        quit->onClick(scores, [&scores, &controller] {
            // Once the quiz is over there is nothing left to lose.
            if (controller.isGameOver()) {
                controller.MainMenu();
            } else {
                scores.QuitGameBTN();
            }
        });
    }
    controller.resultKept.subscribe(scores, &account::PlayerScores::SubmitScore);
}

}  // namespace qh
