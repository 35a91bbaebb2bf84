/*
 * Runs the sliding-picture game from the stored level to the recorded best time. onStart reads the
 * preferences and starts a coroutine that shuffles the board and reveals the pieces; onUpdate then
 * turns pointer input into press, dragTo and release. The arrangement lives in board_ alone: a
 * move changes it, and onLayout derives the position of the nodes from it. timer_ both runs the
 * clock and permits moves, so the menu and the solved state freeze play by clearing it. A new game
 * stores its level and reloads the scene instead of resetting fields.
 */
#include "games/puzzles/slide_puzzle/sliding_puzzle.h"

#include <fmt/format.h>

#include "core/scene_names.h"
#include "core/sound_manager_ms.h"
#include "kit/theme.h"
#include "platform/animation/tween.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "platform/ui/pointer_target.h"

namespace qh::slide_puzzle {
namespace {

// buildSlidePuzzle spells out this key again for the level caption, so the two must change
// together.
constexpr const char* kLevelKey = "Sliding Puzzle Level";
constexpr const char* kSlotKey = "GameLevelTypeScorePS";
constexpr const char* kNumbersKey = "isSliderGameEasy";
// Indexed by level, easy first, in step with bestTimeTexts. Changing a key would leave the times
// stored under it unread.
constexpr std::array<const char*, 4> kBestKeys{"BestTimeMemoryEasyPS", "BestTimeMemoryMediumPS",
                                               "BestTimeMemoryHardPS", "BestTimeMemoryExpertPS"};
constexpr float kBadgeSize = 26;

std::string bestText(float seconds) {
    return fmt::format("Best: {:.1f}", seconds);
}

}  // namespace

void SlidingPuzzle::onStart() {
    isSliderEasy = prefs().getInt(kNumbersKey, 1);
    displayNumbers = isSliderEasy != 0;
    // The switch was built on, so flipping it once brings it in line with a stored 0. The
    // preference already holds that value, so the change handler returns early.
    if (isSliderEasy == 0) IsSliderEasyonToggle->setOn(!IsSliderEasyonToggle->isOn());

    CompleteGamePopUp->setActive(false);
    for (std::size_t slot = 0; slot < kBestKeys.size(); ++slot)
        bestTimeTexts[slot]->text = bestText(prefs().getFloat(kBestKeys[slot]));

    // Picks the best-time slot, while kLevelKey picks the picture and size; newGame writes the
    // same number to both.
    bestTimeRecorderSwitchPS = std::clamp(prefs().getInt(kSlotKey), 0, 3);
    timer_ = true;
    time_ = 0;

    const int level = std::clamp(prefs().getInt(kLevelKey), 0, static_cast<int>(puzzles.size()) - 1);
    levelLabel->text = fmt::format("- Level {} -", level + 1);
    size = puzzles[static_cast<std::size_t>(level)].size;
    sourceImage = puzzles[static_cast<std::size_t>(level)].image;
    // A working copy, because endGame shrinks the gaps to nothing.
    spacing_ = settings_.spacing;
    start(addBaseTiles());
}

// The n cells and the n − 1 gaps between them fill the width exactly. With a width of 300, n = 3
// and gaps of 6, a cell is 300 / 3 − 6 · 2 / 3 = 96 wide, and 3 · 96 + 2 · 6 = 300. Rows count
// down from the top while y grows upwards, so cell 5 (row 1, column 2) starts 204 from the left,
// and its lower edge lies 198 below the top.
Rect SlidingPuzzle::cellRect(int cell) const {
    const Rect whole = node().rect();
    const auto n = static_cast<float>(size);
    const float width = whole.size().x / n - spacing_ * (n - 1) / n;
    const float top =
        settings_.centerVertically ? std::round(whole.size().y / 2 - (width + spacing_) * n / 2) : 0;
    const auto column = static_cast<float>(cell % size);
    const auto row = static_cast<float>(cell / size);
    const Vec2 min{whole.min.x + column * (width + spacing_),
                   whole.max.y - top - (row + 1) * width - row * spacing_};
    return {min, min + Vec2{width}};
}

void SlidingPuzzle::onLayout() {
    cellWidth = cellRect(0).size().x;
    const Rect whole = node().rect();
    if (Node* cells = node().find("Cells")) {
        for (int cell = 0; cell < static_cast<int>(cells->children().size()); ++cell)
            cells->children()[static_cast<std::size_t>(cell)]->anchors =
                Anchors::exactly(cellRect(cell), whole);
    }
    // Before the pieces are made, board_ already holds numbers, at first those of the default 3 by
    // 3 board. The check against pieces_.size() keeps pieceNode from indexing past the end during
    // that time.
    for (int cell = 0; cell < board_.cells(); ++cell)
        if (const int piece = board_.pieceAt(cell); piece != 0 && piece <= static_cast<int>(pieces_.size()))
            pieceNode(piece).anchors = Anchors::exactly(cellRect(cell), whole);
    // The last cell is the gap's home, which is where the gap stands once the puzzle is solved.
    if (lastTile_) lastTile_->anchors = Anchors::exactly(cellRect(board_.cells() - 1), whole);
}

// Lays out the empty cells, then makes all pieces hidden and reveals them one by one in number
// order. On a 4 by 4 board with the default effect time the pause is 0.6 / 16 = 0.0375 seconds.
Task SlidingPuzzle::addBaseTiles() {
    Node& cells = node().addChild("Cells", Anchors::fill());
    cells.setSiblingIndex(0);
    for (int cell = 0; cell < size * size; ++cell)
        cells.addChild("baseTile" + std::to_string(cell)).add<Image>(kit::kInk.withAlpha(0.08f), Box{6});
    co_await nextFrame();

    clearAll();
    board_ = SlideBoard::shuffled(size, chance());
    for (int number = 1; number < size * size; ++number) makePiece(number);
    // Input opens before the reveal is over, so press has to check that a piece is already
    // showing.
    built_ = true;
    const float pause = settings_.spawnEffectTime / static_cast<float>(size * size);
    for (int number = 1; number < size * size; ++number) {
        co_await seconds(pause);
        Node& piece = pieceNode(number);
        if (!displayNumbers) piece.children()[0]->setActive(false);
        piece.children()[1]->get<Image>()->color = settings_.borderEffectColor;
        piece.setActive(true);
        piece.scale = Vec2{0.6f};
        animate(piece).scaleTo(Vec2{1}, {.seconds = 0.2f, .easing = Ease::OutBack});
    }
}

void SlidingPuzzle::clearAll() {
    for (const Handle<Node>& piece : pieces_)
        if (piece) piece->destroyNow();
    pieces_.clear();
    if (lastTile_) lastTile_->destroyNow();
    lastTile_ = {};
}

bool SlidingPuzzle::hasMainTile(int cell) const {
    return cell >= 0 && cell < board_.cells() && board_.pieceAt(cell) != 0;
}

// Must be called with 1, 2, 3 and so on, since pieceNode finds a piece by its place in pieces_.
// The picture is cut with y growing upwards: on a 3 by 3 board piece 1 takes x from 0 to 1/3 and y
// from 2/3 to 1, the top left.
void SlidingPuzzle::makePiece(int number) {
    const int k = number - 1;
    const int row = k / size;
    const int column = k % size;
    const auto n = static_cast<float>(size);
    const Rect region{{static_cast<float>(column) / n, static_cast<float>(size - 1 - row) / n},
                      {static_cast<float>(column + 1) / n, static_cast<float>(size - row) / n}};
    Node& piece = tilesPanel->addChild(std::to_string(k));
    piece.setActive(false);
    piece.add<Image>(sourceImage.cut(region));
    // The order of the children matters: addBaseTiles and endGame reach the number, the border and
    // the shade as children 0, 1 and 2.
    Node& badge = piece.addChild("Number", Anchors::pinned({0, 1}, Vec2{kBadgeSize}, {4, -4}));
    badge.add<Image>(kit::kInk.withAlpha(0.8f), Box{kBadgeSize});
    badge.addChild("Text", Anchors::fill())
        .add<Text>(std::to_string(number), TextStyle{.size = 15, .face = Typeface::Bold, .wraps = false},
                   kWhite);
    piece.addChild("Border", Anchors::fill()).add<Image>(kWhite, Box{4, 2});
    piece.addChild("Shade", Anchors::bottom(4)).add<Image>(kit::kInk.withAlpha(0.18f));
    pieces_.emplace_back(piece);
}

// Finds the cell whose centre is closest, within cellWidth / 1.2, or −1 when none is that near.
// For a cell 96 wide the limit is 80, more than the 68 or so from centre to corner, so a point
// anywhere inside a cell finds one.
int SlidingPuzzle::cellNear(Vec2 point) const {
    int nearest = -1;
    float distance = cellWidth / 1.2f;
    for (int cell = 0; cell < board_.cells(); ++cell) {
        const float away = glm::distance(cellRect(cell).center(), point);
        if (away < distance) {
            distance = away;
            nearest = cell;
        }
    }
    return nearest;
}

void SlidingPuzzle::onUpdate() {
    if (input().backPressed()) scenes().load(scene_name::kHome);
    // Reading the help is no playing time.
    const bool reading = helpOverlay && helpOverlay->active();
    if (timer_ && !reading) time_ += appClock().deltaTime();
    timerLabel->text = fmt::format("{:.1f}", time_);
    if (!built_ || reading) return;
    const Vec2 point = Pointer{input().pointer()}.in(node());
    if (input().pointerPressed()) press(point);
    // press sets canMove only in drag mode and only for a piece beside the gap, so taps that slide
    // at once never get to dragTo or release.
    if (input().pointerHeld() && canMove) dragTo(point);
    if (input().pointerReleased() && canMove) release();
}

void SlidingPuzzle::press(Vec2 point) {
    canMove = false;
    // Nothing moves while the clock stands still: under a panel, or once solved.
    if (!timer_) return;
    closestBaseTile = cellNear(point);
    // A point off the board gives cell −1, which hasMainTile rejects before board_ is read; 0 then
    // stands for no piece.
    clickedMainTile = hasMainTile(closestBaseTile) ? board_.pieceAt(closestBaseTile) : 0;
    const auto empty = clickedMainTile != 0 ? board_.emptyPosition(closestBaseTile) : std::nullopt;
    if (!empty || !pieceNode(clickedMainTile).active()) return;
    // An offset rather than a cell: on a 4 by 4 board, 4 means that the gap is right below the
    // piece and −1 that it is to its left.
    emptyBaseTileIndex = *empty;
    if (!settings_.slide) {
        board_.slide(closestBaseTile);
        playGameSound(&SoundManagerMS::MakeBingoSound);
        afterMove();
        return;
    }
    Node& piece = pieceNode(clickedMainTile);
    piece.scale = Vec2{settings_.dragTileScale};
    piece.sortingOrder = 1;
    startDragPosition = point;
    canMove = true;
}

// Moves the piece only along the line to the gap and at most one cell plus one spacing. A pointer
// position that points away from the gap, goes mainly across that line or lies too far is skipped,
// and the piece stays where the last accepted one put it.
void SlidingPuzzle::dragTo(Vec2 point) {
    const Vec2 travel = point - startDragPosition;
    const float dx = std::abs(travel.x);
    const float dy = std::abs(travel.y);
    const float reach = cellWidth + spacing_;
    Node& piece = pieceNode(clickedMainTile);
    if (emptyBaseTileIndex == 1 || emptyBaseTileIndex == -1) {
        const bool towardGap = emptyBaseTileIndex == 1 ? travel.x > 0 : travel.x < 0;
        if (dx > dy && towardGap && dx <= reach) piece.position = {travel.x, 0};
    } else {
        // The gap below lies lower on the screen, where y is smaller.
        const bool towardGap = emptyBaseTileIndex == size ? travel.y < 0 : travel.y > 0;
        if (dx < dy && towardGap && dy <= reach) piece.position = {0, travel.y};
    }
}

void SlidingPuzzle::release() {
    canMove = false;
    playGameSound(&SoundManagerMS::MakeBingoSound);
    Node& piece = pieceNode(clickedMainTile);
    // Has to be read before the position is reset. The piece goes back to offset zero in either
    // case; if the slide counts, its anchors move to the new cell at the next layout.
    const float travelled = std::max(std::abs(piece.position.x), std::abs(piece.position.y));
    piece.position = Vec2{0};
    piece.scale = Vec2{1};
    piece.sortingOrder = 0;
    // The piece must have covered more than half the way: with cells of 96 and gaps of 6, more
    // than 51 units. Otherwise it drops back into its old cell.
    if (travelled > (cellWidth + spacing_) / 2) board_.slide(closestBaseTile);
    afterMove();
}

void SlidingPuzzle::afterMove() {
    if (!board_.done()) return;
    playGameSound(&SoundManagerMS::MakeGameClearSound);
    // Stops the clock and, through the check in press, any further move on the solved board.
    timer_ = false;
    const char* key = kBestKeys[static_cast<std::size_t>(bestTimeRecorderSwitchPS)];
    // A first completion always counts, however long it took.
    if (!prefs().has(key) || prefs().getFloat(key, 999) > time_) {
        prefs().setFloat(key, time_);
        bestTimeTexts[static_cast<std::size_t>(bestTimeRecorderSwitchPS)]->text = bestText(time_);
    }
    start(endGame());
}

Task SlidingPuzzle::endGame() {
    co_await seconds(0.2f);
    // onLayout works from spacing_, so the cells grow as the gaps close: at a width of 300 with 3
    // cells, from 96 to 100, until the picture is whole.
    start(tween({.seconds = 0.35f}, [this, from = spacing_](float t) { spacing_ = blend(from, 0.0f, t); }));
    for (const Handle<Node>& piece : pieces_)
        for (std::size_t child = 0; child < 3; ++child) piece->children()[child]->setActive(false);
    loadLastTile();
    co_await seconds(2);
    CompletedGamePopUPTitle->text = "NICE JOB!";
    WinnerIconPS->setActive(true);
    RestartIconPS->setActive(false);
    // A solved game has nothing to return to, so the panel is left with the level buttons and
    // Home.
    ClosePopUpPS->setActive(false);
    CompleteGamePopUp->setActive(true);
}

// Cuts the bottom right square, the one that has no piece: on a 3 by 3 board x from 2/3 to 1 and y
// from 0 to 1/3. Keeping the node in lastTile_ is what lets onLayout place it.
void SlidingPuzzle::loadLastTile() {
    const auto n = static_cast<float>(size);
    Node& last = tilesPanel->addChild("LastTile");
    last.add<Image>(sourceImage.cut({{(n - 1) / n, 0}, {1, 1 / n}}));
    last.opacity = 0;
    animate(last).fadeTo(1, {.seconds = 0.4f});
    lastTile_ = last;
}

// The preferences must be written before the reload, because onStart takes the level and the
// best-time slot from them.
void SlidingPuzzle::newGame(int level) {
    prefs().setInt(kLevelKey, level);
    prefs().setInt(kSlotKey, level);
    bestTimeRecorderSwitchPS = level;
    CompleteGamePopUp->setActive(false);
    reload();
}

// Sets the title, both icons and the Close button each time, since endGame shows the same panel
// with the opposite choices.
void SlidingPuzzle::OpenLevelMenuPS() {
    timer_ = false;
    playGameSound(&SoundManagerMS::MakeClickSound);
    CompletedGamePopUPTitle->text = "RESTART";
    WinnerIconPS->setActive(false);
    RestartIconPS->setActive(true);
    ClosePopUpPS->setActive(true);
    CompleteGamePopUp->setActive(true);
}

void SlidingPuzzle::CloseLevelMenuPS() {
    // The clock goes on from the time already reached, but stays stopped if the board was solved
    // before the menu opened.
    timer_ = !board_.done();
    playGameSound(&SoundManagerMS::MakeClickSound);
    CompleteGamePopUp->setActive(false);
}

// Stores the choice only. displayNumbers is read in onStart, so the pieces on the board keep their
// badges as they are until the next game.
void SlidingPuzzle::Toggle_NumberLabelsOff(bool on) {
    // Setting the switch from the stored value when the screen opens changes nothing, and is not heard.
    if (prefs().getInt(kNumbersKey, 1) == (on ? 1 : 0)) return;
    playGameSound(&SoundManagerMS::MakeClickSound);
    prefs().setInt(kNumbersKey, on ? 1 : 0);
}

void SlidingPuzzle::reload() {
    scenes().reload();
}

}  // namespace qh::slide_puzzle
