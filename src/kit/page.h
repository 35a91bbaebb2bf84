#pragma once

#include "kit/buttons.h"
#include "platform/scene/scene.h"

namespace qh::kit {

/// A new "Canvas" in that palette, whose page colour becomes the scene's background.
Node& themedCanvas(Scene& scene, const Palette& palette = kOnPaper);

/// A row: the way back, the title, and then any icon buttons added to `node`.
struct TopBar {
    Node& node;
    Button& back;
    Text& title;
};

inline constexpr float kTopBarHeight = 80;
/// Along the top of `parent`.
TopBar topBar(Node& parent, std::string title, std::string backIcon = icon::kArrowBack);

/// The frame of a game. In portrait the figures sit above the board and the actions below it; in landscape
/// both move to its right, under the bar. A part with no active child takes no room.
struct GamePage {
    struct Settings {
        std::string title;
        std::string backIcon = icon::kArrowBack;
        /// Of `controls` in portrait, unless they carry an `Extent`; in landscape they take what is left
        /// of the side.
        float controlsHeight = 140;
        /// Beside the board.
        float boardMargin = kMargin;
    };

    Node& node;
    TopBar bar;
    /// A row, for stat tiles.
    Node& stats;
    Node& board;
    /// Between the board and the actions, for a keypad or a word list.
    Node& controls;
    /// A row, for buttons.
    Node& actions;
};

GamePage gamePage(Node& parent, const GamePage::Settings& settings);

}  // namespace qh::kit
