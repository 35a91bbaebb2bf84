#pragma once

#include "server/messages.h"
#include "server/store.h"

// The tree under /db: period, board, player, field.
namespace qh::server {

Response writeField(Store& store, const Request& request);
Response readBoard(Store& store, const Request& request);

}  // namespace qh::server
