#pragma once

#include "platform/graphics/text.h"

namespace qh::hangman {

/// The gallows and as much of the figure as the stage has reached; or, once the word is solved, the
/// figure standing free.
class HangmanPicture : public Component {
public:
    static constexpr int kStages = 8;

    HangmanPicture(int stage, bool freed) : stage_(stage), freed_(freed) {}

    void paint(Painter& painter) override;

private:
    int stage_;
    bool freed_;
};

/// The word as a row of slots: a letter stands on each slot once found, and a dash marks one to guess.
class WordSlots : public Text {
public:
    WordSlots() : Text({}, TextStyle{}, Color{}) {}

    Color slotColor;
    Color letterColor;

    void paint(Painter& painter) override;
};

}  // namespace qh::hangman
