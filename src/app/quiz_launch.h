#pragma once

namespace qh {

class SharingandContact;
class Scene;

namespace quiz {
class KVRGameController;
}

/// Gives the home screen its account: the scores component, whose handlers serve the quiz and results
/// buttons, the sign-up's pages in "FirstSignup", and the friend-group editor of the settings.
void connectQuizLaunch(SharingandContact& home);

/// Hands a news quiz's kept result to the scores, which post it and show the results and boards.
void connectQuizScores(Scene& scene, quiz::KVRGameController& controller);

}  // namespace qh
