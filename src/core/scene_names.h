/*
 * Gathers scene names as constants, so that code in different areas loads a scene by the same
 * string. The compiler can't tell whether a string matches a scene, so a scene and its constant
 * must be renamed together.
 */
#pragma once

// The scenes that more than one area opens.
namespace qh::scene_name {

inline constexpr const char* kLaunch = "Launch";
// Loaded after the launch countdown, after a change of orientation and when the date changes on
// the menu.
inline constexpr const char* kHome = "CS_StartMenu";
inline constexpr const char* kDailyQuiz = "CS_Game";
inline constexpr const char* kWeeklyQuiz = "CS_GameWeekQ";
inline constexpr const char* kCategoryChallenge = "CS_GameCategoryChallenge";

inline constexpr const char* kWordSearch = "WordSearch";
inline constexpr const char* kHangman = "Hangman";
inline constexpr const char* kWordScramble = "WordScramble";
inline constexpr const char* kCrossword = "Crossword";
inline constexpr const char* kSudoku = "Sudoku";
// Written with its folders, unlike its neighbours; the path is part of the name.
inline constexpr const char* k2048 = "Twofold Deluxe/Scenes/2048Classic";
inline constexpr const char* kSlidePuzzle = "SlidePuzzle";
inline constexpr const char* kMinesweeper = "MSGame";
inline constexpr const char* kPatterns = "Patterns";
inline constexpr const char* kMatchIt = "MatchIt";
inline constexpr const char* kChimpTest = "ChimpTest";
inline constexpr const char* kConnect = "ConnectStart";
inline constexpr const char* kColourBlocks = "ColourBlocks";
inline constexpr const char* kBallsVsBlocks = "BallsVsBlocks";
inline constexpr const char* kTallestTowers = "TallestTowers";
inline constexpr const char* kSolitaire = "Solitaire";

}  // namespace qh::scene_name
