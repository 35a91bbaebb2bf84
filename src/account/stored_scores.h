#pragma once

#include <array>
#include <string>

#include "account/rules/boards.h"
#include "account/rules/results.h"
#include "platform/base/date_time.h"

namespace qh {
class Preferences;
}

// What the account reads from the preference store, gathered into the rules' plain values.
namespace qh::account {

StoredScores readStoredScores(const Preferences& store);
/// `today` chooses the week that "Last week" stands for.
BoardKeys readBoardKeys(const Preferences& store, DateTime today);
QuizResult readQuizResult(const Preferences& store, ResultsKind kind, DateTime today);
std::array<std::string, 3> readGroups(const Preferences& store);

bool optedOut(const Preferences& store);
/// Recomputes the group code from the three weights; a sum that they cannot make leaves it as it was.
void updateGroupCode(Preferences& store);

}  // namespace qh::account
