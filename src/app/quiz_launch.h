#pragma once

namespace qh {

class SharingandContact;

/// The launch buttons of the daily, yesterday's and weekly quiz: each says which set to play and opens its
/// quiz. The results buttons' handlers, and the sign-up panel's pages in "FirstSignup", belong to the
/// scores component, which attaches them here.
void connectQuizLaunch(SharingandContact& home);

}  // namespace qh
