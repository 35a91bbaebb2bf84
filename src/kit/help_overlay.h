#pragma once

#include "kit/dialog.h"

namespace qh::kit {

struct HelpLine {
    /// An icon or an emoji.
    std::string symbol;
    std::string text;
};

struct Help {
    std::vector<HelpLine> lines;
    /// The stored key that is 0 until the overlay is first closed. Empty if the game shows it itself.
    std::string firstLaunchKey;
};

struct HelpOverlay {
    Dialog& dialog;
    /// Already hides the dialog.
    Button& close;
};

HelpOverlay helpOverlay(Node& parent, std::string name, const Help& help);

}  // namespace qh::kit
