#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace qh {

class Button;
class ScrollView;

/// The row of bonus games: it comes to rest with the game nearest the middle centred, or the one that
/// holds the keyboard's focus, and opens at the game chosen last.
class SortRectSnapMainMenu : public Component {
public:
    static constexpr const char* kLastGame = "LastBonusGame";
    static constexpr int kGameCount = 16;

    /// The scrolled content that holds the buttons.
    Handle<Node> panel;
    /// The game buttons in row order, game k at index k - 1.
    std::vector<Handle<Button>> bttn;
    /// A marker at the horizontal middle of the view.
    Handle<Node> center;

    void StartDrag();
    void EndDrag() { dragging_ = false; }

    /// Stores the game's number as the one chosen last.
    static void rememberGame(int number);
    void btn2048() { rememberGame(1); }
    void btnTessellix() { rememberGame(2); }
    void btnMineSweeper() { rememberGame(3); }
    void btnConnect() { rememberGame(4); }
    void btnPatterns() { rememberGame(5); }
    void btnHangman() { rememberGame(6); }
    void btnSudoku() { rememberGame(7); }
    void btnWordSearch() { rememberGame(8); }
    void btnWordScramble() { rememberGame(9); }
    void btnSlidePuzzle() { rememberGame(10); }
    void btnChimpTest() { rememberGame(11); }
    void btnGeneralTrivia() { rememberGame(12); }
    void btnMatchIT() { rememberGame(13); }
    void btnSolitaire() { rememberGame(14); }
    void btnTallestTowers() { rememberGame(15); }
    void btnBallsvBlocks() { rememberGame(16); }

    int centredButton() const { return minButtonNum_; }
    bool dragging() const { return dragging_; }

    /// The index whose distance is least; of equals, the last.
    static int nearest(const std::vector<float>& distances);
    /// The x of the content after a frame of gliding toward `target`.
    static float glide(float x, float target, float frameSeconds);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    /// The button that holds the keyboard's focus, which the row brings to the middle; -1 for none.
    int focusedButton() const;

    std::vector<float> distance_;
    int bttnDistance_ = 0;
    int minButtonNum_ = 0;
    int menuStartButton_ = 1;
    /// Where the row was last put here; anywhere else, something else has moved it.
    float placed_ = 0;
    bool dragging_ = false;
};

}  // namespace qh
