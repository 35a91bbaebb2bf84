#pragma once

namespace qh {

class SharingandContact;

/// Gives the home screen its account: the scores component, whose handlers serve the quiz and results
/// buttons, the sign-up's pages in "FirstSignup", and the friend-group editor of the settings.
void connectQuizLaunch(SharingandContact& home);

}  // namespace qh
