#pragma once

#include "server/messages.h"
#include "server/question_sets.h"
#include "server/store.h"

// The tree under /db: period, board, player, field.
namespace qh::server {

/// Takes a score only within the most that the quizzes of its period can give.
Response writeField(Store& store, const MostPoints& mostPoints, const Request& request);
Response readBoard(Store& store, const Request& request);

}  // namespace qh::server
