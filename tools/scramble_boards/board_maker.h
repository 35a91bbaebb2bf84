#pragma once

#include <map>
#include <string>
#include <vector>

#include "games/words/scramble/rules/word_board.h"
#include "platform/base/random.h"

namespace qh::scramble {

/// Makes full boards without dead ends from one theme's words, repeating a word only when it must.
class BoardMaker {
public:
    BoardMaker(const std::vector<std::string>& words, Random& random);

    /// Throws when the words cannot fill a board of that size.
    WordBoard make(const std::string& id, int size);

private:
    std::vector<std::string> chooseWords(int letterCount, int tolerance);

    std::map<std::string, int> uses_;
    Random& random_;
};

}  // namespace qh::scramble
