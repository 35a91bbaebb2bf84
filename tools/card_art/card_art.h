#pragma once

#include <map>
#include <string>

namespace qh::card_art {

/// File name without extension, and its SVG text.
using Files = std::map<std::string, std::string>;

/// The 52 faces, named as "heart12", and the card backs, named as "back_stripes".
Files cards();
/// The empty places of the piles and the two pictures of the stock.
Files decks();
/// The table backgrounds.
Files backgrounds();

}  // namespace qh::card_art
