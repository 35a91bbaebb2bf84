#pragma once

#include "server/messages.h"
#include "server/question_sets.h"
#include "server/store.h"
#include "server/write_limits.h"

// The tree under /db: period, board, player, field.
namespace qh::server {

/// An account posts to "all" and three groups, under its uid and under the local id that it posted
/// under before it had one, and renames its groups now and then: sixteen boards under each id.
inline constexpr int kMaxNewRecordsOfAPeriod = 32;

/// What a write is measured against.
struct WriteRules {
    Store::Time now;
    /// Null where the server has one client, which limits nothing but itself. Otherwise an account writes
    /// at its own rate, to periods near today only, and adds a few records to each.
    WriteLimits* limits = nullptr;
};

/// Takes a score only within the most that the quizzes of its period can give.
Response writeField(Store& store, const QuestionSets& sets, const WriteRules& rules, const Request& request);
Response readBoard(Store& store, const Request& request);

}  // namespace qh::server
