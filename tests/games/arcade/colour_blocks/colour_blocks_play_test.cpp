/*
 * Plays the colour-block scene through a Driver, which sends pointer and key events and advances
 * frames, then checks the game's singletons, the stored preferences and what is on screen. The
 * fixture's helpers build on one another: startGame brings the scene to Playing, placeAnywhere
 * looks for a fit on a copy of the board, expectScoreOf works out the score that fit should give,
 * and carry makes the drag that places the piece. Pieces are destroyed when they are placed, so
 * the tests watch them through a Handle and fetch the tray again after a placement. Many checks
 * depend on timing, so the waits between steps are part of what is tested.
 */
#include <gmock/gmock.h>

#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "driver/driver.h"
#include "games/arcade/colour_blocks/character_manager_blocks.h"
#include "games/arcade/colour_blocks/pentomino_bar.h"
#include "games/arcade/colour_blocks/player_controller_blocks.h"
#include "games/arcade/colour_blocks/services_blocks.h"
#include "kit/theme.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/image.h"
#include "platform/storage/preferences.h"

namespace qh::colour_blocks {
namespace {

class ColourBlocksTest : public testing::Test {
protected:
    void SetUp() override {
        driver.engine();
        // With this key at 1 the scene opens without its help, which would otherwise show on the
        // first visit.
        prefs().setInt(BlockTutorial::kFirstLaunchKey, 1);
    }

    // Opens the scene anew on each call, so a test can call it again to get a fresh start. The
    // ASSERT in it leaves only this helper: the test that called it runs on after a failure.
    void startGame() {
        driver.open(scene_name::kColourBlocks);
        driver.wait(0.2);
        driver.click("Play");
        driver.wait(0.5);
        ASSERT_EQ(game().gameState(), GameStateBlocks::Playing);
    }

    // These accessors dereference the singleton without a check, so the scene must be open. They
    // look it up on each call, so no reference is kept across a reopening.
    static GameManagerBlocks& game() { return *GameManagerBlocks::Instance(); }
    static pentominoBar& bar() { return *pentominoBar::Instance(); }
    static int score() { return Tessellix::ScoreManagerBlocks::Instance()->Score(); }

    static Vec2 pixelOf(Vec2 world) { return scenes().active().findComponent<Camera>()->toPixels() * world; }

    std::vector<PentominoHolder*> pieces() {
        // Empty slots are skipped, so a position in the result is not a slot number, and the
        // result is empty while the tray is. The pointers are plain: one whose piece has been
        // placed must not be used again.
        std::vector<PentominoHolder*> found;
        for (const auto& piece : bar().pentominoHolderList) {
            if (piece) found.push_back(piece.get());
        }
        return found;
    }

    /// Where a player would press to take the piece: on its first unit.
    static Vec2 grip(const PentominoHolder& piece) {
        return pixelOf(piece.pentominoUnitList.front()->node().scenePosition());
    }

    /// Takes the piece from where it is, carries it so that its units float over the cells of this placement
    /// in its drawn turn, holds it there a moment, and lets go.
    void carry(PentominoHolder& piece, Cell origin) {
        // The target cell is worked out from the first of pieceUnits and the offset from the first
        // of pentominoUnitList, so both lists must begin with the same unit.
        const auto units = piece.pieceUnits();
        const Cell first = turned(units.front().index, piece.rotatePosition);
        const Vec2 target =
            game().geometry().centreOf({origin.row + first.row, origin.column + first.column});
        const Node& unit = piece.pentominoUnitList.front()->node();
        // Dividing by the piece's scale takes the tray's reduction out of the offset: at scale
        // 0.5, a unit drawn 0.6 from the piece's origin gives 1.2. The drawn turn is already in
        // it, as both positions are read from the scene.
        const Vec2 offset = (unit.scenePosition() - piece.node().scenePosition()) / piece.node().scale.x;
        // The drag adds movingOffset to the pointer, so it is subtracted here along with the
        // unit's own offset. What remains puts the first unit on the centre of its target cell.
        const Vec2 pointer = target - offset - game().settings.movingOffset;
        const Vec2 from = grip(piece);
        driver.press(from);
        // Ten moves run from a tenth of the way to the whole of it, both ends in window pixels.
        // The last one lands exactly on the pointer's goal.
        for (int step = 1; step <= 10; ++step) driver.move(blend(from, pixelOf(pointer), step / 10.0f));
        driver.wait(0.5);
        driver.release();
        // Callers read the score and the piece's handle straight after this, so the release needs
        // these frames to take effect.
        driver.frames(2);
    }

    /// A press and a release within one frame.
    void click(Vec2 at) {
        driver.engine().post(PointerEvent{PointerEvent::Kind::Press, at});
        driver.engine().post(PointerEvent{PointerEvent::Kind::Release, at});
        driver.frames(1);
    }

    /// Turns the piece until it fits somewhere, and places it there. False when no turn fits.
    bool placeAnywhere(PentominoHolder& piece) {
        // Four quarter turns cover each angle, and a failed fourth try has tapped the piece round
        // to where it began. A dead end declared meanwhile stops the search, so false can also
        // mean that the game is ending.
        for (int turn = 0; turn < 4 && !game().NoMoreMovesGO; ++turn) {
            const Board board = game().board();
            for (int r = 0; r < board.rows(); ++r) {
                for (int c = 0; c < board.columns(); ++c) {
                    // Rows are searched from the top and columns from the left, and the first fit
                    // is taken.
                    if (!board.fits(piece.pieceUnits(), {r, c}, piece.rotatePosition)) continue;
                    // The piece is gone once this returns, so the search must end here and not
                    // touch it again.
                    expectScoreOf(piece, {r, c}, board);
                    return true;
                }
            }
            driver.tap(grip(piece));
            // The turn is given time to finish, because the next search reads rotatePosition while
            // the next grip and carry read where the units are drawn.
            driver.wait(0.6);
        }
        return false;
    }

    /// Places pieces until none fits, and tells how many were placed.
    int playToADeadEnd() {
        int placed = 0;
        // The loop ends when play stops or a dead end is flagged; the cap of 300 placements keeps
        // a lucky run from going on without end.
        while (game().gameState() == GameStateBlocks::Playing && !game().NoMoreMovesGO && placed < 300) {
            driver.wait(0.4);
            bool any = false;
            // One placement ends the pass, so the next one starts from a newly read tray.
            for (PentominoHolder* piece : pieces()) {
                if (placeAnywhere(*piece)) {
                    any = true;
                    ++placed;
                    break;
                }
            }
            // Finding no place is not yet a dead end: the tray may be empty during a refill, or
            // the game's own check may still be due. The loop waits and looks again.
            if (!any) driver.wait(0.6);
        }
        return placed;
    }

    static bool blurred() { return scenes().active().findComponent<Camera>()->blurred; }

    /// Places the piece and checks that the score grows by the units its groups remove.
    void expectScoreOf(PentominoHolder& piece, Cell origin, Board board) {
        // The board came by value, so the placement can be tried on it without touching the game's
        // own.
        std::vector<Cell> cells;
        for (const PieceUnit& unit : piece.pieceUnits()) {
            const Cell t = turned(unit.index, piece.rotatePosition);
            cells.push_back({origin.row + t.row, origin.column + t.column});
            board.set(cells.back(), unit.color);
        }
        // This has to be worked out before the carry, which changes the score and destroys the
        // piece. Only groups of at least 3 count, one point a unit: from a score of 12, a group of
        // 5 gives 17, and a pair leaves it at 12.
        const int expected = score() + static_cast<int>(board.groupsToClear(cells, 3).size());
        // The handle turns false when the piece is destroyed, which shows that the drop was
        // accepted. The reference itself cannot be used for that check.
        const Handle<PentominoHolder> held = piece;
        carry(piece, origin);
        EXPECT_FALSE(held) << "the piece was placed";
        EXPECT_EQ(score(), expected);
    }

    // googletest builds a new fixture for each test, so each has a Driver of its own.
    Driver driver;
};

TEST_F(ColourBlocksTest, APlayerFillsTheBoardUntilNoPieceFitsAndTheGameEndsOnce) {
    startGame();
    EXPECT_FALSE(driver.find("title"));
    // Takes out the sounds of the opening and the start button, so that those read below come from
    // the placements.
    driver.takeEffects();
    ASSERT_GT(playToADeadEnd(), 10);
    const auto sounds = driver.takeEffects().sounds;
    EXPECT_THAT(sounds, testing::Contains("Sounds/place"));
    // A game can reach its dead end without clearing a group, and then no pop is due.
    if (score() > 0) {
        EXPECT_THAT(sounds, testing::Contains("Sounds/pop"));
    }

    EXPECT_TRUE(driver.shows("No more moves"));
    EXPECT_TRUE(game().CheckEndGame());
    // Read while the notice still shows, before the ending is counted.
    const int games = GameManagerBlocks::GameCount();
    driver.wait(1.6);
    EXPECT_EQ(game().gameState(), GameStateBlocks::GameOver);
    // A second report of the same ending must change nothing: the count below may rise by 1, not
    // by 2.
    game().PlayerController_PlayerDied();
    driver.wait(3);
    EXPECT_EQ(GameManagerBlocks::GameCount(), games + 1);
    EXPECT_FALSE(driver.shows("No more moves"));
    EXPECT_EQ(driver.item("FinalScore").text, std::to_string(score()));
    // No best was stored before this game, so its score becomes the best, and the new-best label
    // is due for any score above 0.
    EXPECT_EQ(prefs().getInt(Tessellix::ScoreManagerBlocks::HIGHSCORE), score());
    EXPECT_EQ(static_cast<bool>(driver.find("newBestScore/Text")), score() > 0);
    // Nothing on the card is squeezed, and its last button keeps the padding below it.
    EXPECT_EQ(driver.item("gameOverTitle/Home").rect.size().y, kit::kButtonHeight);
    EXPECT_LE(driver.item("gameOverTitle/Home").rect.max.y, driver.item("gameOverTitle").rect.max.y - 24);
    EXPECT_TRUE(scenes().active().findAllWithTag(PentominoUnit::kTag).empty()) << "the board is cleared";
    EXPECT_EQ(bar().pieceCount(), 0) << "and so is the tray";
    EXPECT_TRUE(game().gridUnitList.empty());

    driver.click("Play again");
    driver.wait(0.5);
    EXPECT_EQ(game().gameState(), GameStateBlocks::Playing) << "a restart skips the start screen";
    EXPECT_EQ(score(), 0);
    EXPECT_FALSE(driver.find("title"));
}

TEST_F(ColourBlocksTest, ASlowDragIsADragAndAOneFrameClickStillTurnsThePiece) {
    startGame();
    PentominoHolder& piece = *pieces().front();
    // Clicks of one frame at every phase of the physics steps.
    for (int phase = 0; phase < 6; ++phase) {
        click(grip(piece));
        // At least 40 frames, two thirds of a second at 60 a second, let each turn end before the
        // next click.
        driver.frames(40 + phase);
    }
    // Six quarter turns from 0 leave position 6 mod 4 = 2, drawn at 180 degrees.
    EXPECT_EQ(piece.rotatePosition, 2);
    EXPECT_NEAR(piece.node().rotation, 180, 0.05);
    // Three quick taps turn it three quarters on, however far the turn had come at each.
    for (int tap = 0; tap < 3; ++tap) {
        // With only one more frame between clicks, each tap after the first arrives while the
        // piece is still turning.
        click(grip(piece));
        driver.frames(1);
    }
    driver.wait(1);
    // Position 2 and three more taps give 5 mod 4 = 1, so the piece rests at 90 degrees. A tap
    // lost during a turn would leave it short.
    EXPECT_EQ(piece.rotatePosition, 1);
    EXPECT_NEAR(piece.node().rotation, 90, 0.05);
    EXPECT_FALSE(piece.isRotating);

    // Creeping along the tray by a pixel a frame moves far less than the threshold in any one step.
    const Handle<PentominoHolder> held = piece;
    const Vec2 from = grip(piece);
    driver.press(from);
    // The pointer covers 200 pixels in all, so the drag is recognised only if the distance is
    // measured from the press and not from frame to frame.
    for (int step = 1; step <= 200; ++step) driver.move(from + Vec2{static_cast<float>(step), 0});
    EXPECT_TRUE(piece.beingDrag);
    EXPECT_GT(glm::distance(piece.node().position, piece.defaultPosition), 5);
    driver.release();
    // This stops the test if the piece was destroyed, since the next line reads it through the
    // reference.
    ASSERT_TRUE(held) << "let go over the tray";
    EXPECT_EQ(piece.rotatePosition, 1) << "a drag never turns the piece";
}

TEST_F(ColourBlocksTest, AQuickFlickTakesThePieceWhereTheTouchBegan) {
    startGame();
    PentominoHolder& piece = *pieces().front();
    // Each try is one frame longer than a multiple of six, so that the press meets every phase of the
    // physics steps, one of which a frame of 1/60 s passes without.
    for (int phase = 0; phase < 6; ++phase) {
        driver.frames(1);
        // The grip is read anew on each try, from where the piece then rests.
        const Vec2 from = grip(piece);
        driver.press(from);
        // Two jumps take the pointer 150 pixels away at once; the drag must still belong to the
        // piece that was under the press.
        driver.move(from + Vec2{90, 0});
        driver.move(from + Vec2{150, 0});
        driver.wait(0.2);
        EXPECT_TRUE(piece.beingDrag) << "phase " << phase;
        driver.release();
        // Gives the piece time to go back to its slot before the next try takes it.
        driver.wait(1.5);
    }
}

TEST_F(ColourBlocksTest, APieceThatDoesNotFitGoesBackToItsSlotAndCanBeTakenAgain) {
    startGame();
    PentominoHolder& piece = *pieces().front();
    const Vec2 slot = piece.defaultPosition;
    const Vec2 from = grip(piece);
    // Dropped over the tray, off the board.
    driver.press(from);
    for (int step = 1; step <= 6; ++step) driver.move(from + Vec2{step * 8.0f, 0});
    driver.wait(0.3);
    ASSERT_TRUE(piece.beingDrag);
    driver.release();
    driver.wait(2);
    // The comparison is exact, so the way back must end on the slot itself and not merely close to
    // it.
    EXPECT_EQ(piece.node().position, slot) << "it arrives";
    // Nothing has been placed yet, so any cell in another colour would be a leftover of the drag.
    for (const auto& cell : game().gridUnitList)
        EXPECT_EQ(cell->node().get<Image>()->color, game().settings.gridDefaultColor);

    // Let go over the tray again, and taken again while it is on its way back, it is placed.
    driver.press(from);
    for (int step = 1; step <= 6; ++step) driver.move(from + Vec2{step * 8.0f, 0});
    driver.wait(0.3);
    driver.release();
    driver.wait(0.1);
    // Makes sure that the piece is still on its way; had it arrived already, what follows would
    // test an ordinary drag.
    ASSERT_GT(glm::distance(piece.node().position, slot), 0.5f);
    const Handle<PentominoHolder> held = piece;
    // The board is still empty, so the piece fits at the top left corner in its present turn.
    carry(piece, {0, 0});
    ASSERT_FALSE(held) << "taken again on its way back, and placed";
    // One of three pieces is gone. The tray refills when it is empty, not after each placement.
    EXPECT_EQ(bar().pieceCount(), 2);
}

TEST_F(ColourBlocksTest, PausingDuringARefillFillsTheTrayOnceAndKeepsTheBoard) {
    startGame();
    // A turn that a pause interrupts is finished after it.
    PentominoHolder& turning = *pieces().back();
    // The pause follows the tap at once, so it catches the turn partway.
    driver.tap(grip(turning));
    driver.click("pauseBtn");
    driver.wait(0.5);
    driver.click("Resume");
    driver.wait(1);
    EXPECT_NEAR(turning.node().rotation, 90, 0.05);
    EXPECT_FALSE(turning.isRotating);

    // The third placement empties the tray and starts the refill that the pause is to interrupt.
    // The tray is read anew each time, as the front piece has just been placed.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(placeAnywhere(*pieces().front()));
    ASSERT_TRUE(bar().refilling());
    // Counted while the tray is empty, so these units are all on the board. The refill can only
    // add to them, hence the comparison with "at least" at the end.
    const auto units = scenes().active().findAllWithTag(PentominoUnit::kTag).size();
    driver.click("pauseBtn");
    EXPECT_EQ(game().gameState(), GameStateBlocks::Paused);
    driver.wait(1);
    driver.click("Resume");
    driver.wait(0.5);
    EXPECT_EQ(game().gameState(), GameStateBlocks::Playing);
    EXPECT_EQ(bar().pieceCount(), 3);
    // The tray's own count could hide pieces left over from a second refill; counting the tagged
    // nodes in the scene would show six instead of three.
    EXPECT_EQ(scenes().active().findAllWithTag(PentominoHolder::kTag).size(), 3u);
    EXPECT_GE(scenes().active().findAllWithTag(PentominoUnit::kTag).size(), units);
}

TEST_F(ColourBlocksTest, AGameThatEndsWhilePausedShowsTheGameOverCardAlone) {
    startGame();
    playToADeadEnd();
    ASSERT_TRUE(driver.shows("No more moves"));
    driver.click("pauseBtn");
    EXPECT_TRUE(driver.find("pauseDialog"));
    EXPECT_TRUE(blurred());
    // The countdown to the game's end runs on under the pause, so the game is over after this wait
    // without a Resume.
    driver.wait(3);
    EXPECT_EQ(game().gameState(), GameStateBlocks::GameOver);
    EXPECT_TRUE(driver.shows("Game over"));
    EXPECT_FALSE(driver.find("Resume")) << "the pause panel stays open over the ended game";
    EXPECT_FALSE(driver.find("pauseBtn"));
    EXPECT_FALSE(blurred());
    // Nothing left on screen brings the ended game back to play.
    game().UnPauseGame();
    driver.frames(2);
    EXPECT_EQ(game().gameState(), GameStateBlocks::GameOver);
    EXPECT_TRUE(game().gridUnitList.empty());
    driver.click("Play again");
    driver.wait(0.5);
    EXPECT_EQ(game().gameState(), GameStateBlocks::Playing);
    EXPECT_EQ(score(), 0);
}

TEST_F(ColourBlocksTest, ADeadEndThatComesDueWhilePausedShowsItsNoticeOverThePausePanel) {
    startGame();
    // Plays on, pausing straight after each placement, until the check for a dead end comes due paused.
    bool paused = false;
    for (int placed = 0; placed < 300 && !game().NoMoreMovesGO; ++placed) {
        const auto tray = pieces();
        // The search stops at the first piece placed, so the list read before it is not used past
        // that piece.
        const bool any =
            std::ranges::any_of(tray, [&](PentominoHolder* piece) { return placeAnywhere(*piece); });
        if (!any) break;
        // A dead end flagged before the pause is not the case wanted here. The flag stays false,
        // and the assertion after the loop reports it.
        if (game().NoMoreMovesGO) break;
        driver.click("pauseBtn");
        // Up to 60 paused frames, about a second, are allowed for the check to come due. If it
        // does not, the game is resumed and another piece placed.
        for (int frame = 0; frame < 60 && !game().NoMoreMovesGO; ++frame) driver.frames();
        paused = game().NoMoreMovesGO;
        if (!paused) {
            driver.click("Resume");
            driver.wait(0.4);
        }
    }
    ASSERT_TRUE(paused) << "no dead end came due under the pause panel";
    driver.frames(20);
    ASSERT_TRUE(driver.find("pauseDialog"));
    // The items are compared by their place in this list, where a later one is drawn over an
    // earlier one.
    const auto items = driver.screen();
    const auto notice =
        std::ranges::find_if(items, [](const ScreenItem& item) { return item.text == "No more moves"; });
    ASSERT_NE(notice, items.end());
    // Searched from the back, to find the panel's topmost item.
    const auto lastOfThePanel = std::ranges::find_if(
        items.rbegin(), items.rend(),
        [](const ScreenItem& item) { return item.path.find("pauseDialog") != std::string::npos; });
    // The subtraction turns the reverse iterator into a forward index: in a list of 10 with the
    // panel's last item at index 6, rend() minus it is 7, less 1 is 6, so the notice must stand at
    // 7 or later.
    EXPECT_GT(notice - items.begin(), items.rend() - lastOfThePanel - 1)
        << "the notice is drawn under the panel";
    const Bitmap frame = driver.picture();
    const Rect plate = driver.item("NoMoreMovesBlockUI").rect;
    // The order in the list does not prove what is visible, so a pixel of the picture is checked
    // too, 12 in from the plate's left edge at half its height.
    const Pixel seen = frame.at(static_cast<int>(plate.min.x) + 12, static_cast<int>(plate.center().y));
    EXPECT_EQ(seen, kit::kRed.bytes()) << "the notice's plate is not what shows at its place";
    // Then the game ends, and the game-over card follows the notice.
    driver.wait(1.6);
    EXPECT_EQ(game().gameState(), GameStateBlocks::GameOver);
    EXPECT_FALSE(driver.shows("No more moves"));
}

TEST_F(ColourBlocksTest, EndingAGameFromThePausePanelShowsTheBoardClearlyThroughTheNotice) {
    startGame();
    driver.click("pauseBtn");
    EXPECT_TRUE(blurred());
    driver.click("End this game");
    EXPECT_TRUE(driver.shows("No more moves"));
    // Four looks 0.3 s apart cover 1.2 s of the notice, so a blur that returns partway is caught
    // as well.
    for (int i = 0; i < 4; ++i) {
        driver.wait(0.3);
        EXPECT_FALSE(blurred()) << "the board stays blurred through the notice";
    }
    driver.wait(2);
    EXPECT_TRUE(driver.shows("Game over"));
    EXPECT_FALSE(blurred());
}

TEST_F(ColourBlocksTest, TheStartCardShowsThreeBlocksOfOneColour) {
    driver.open(scene_name::kColourBlocks);
    driver.wait(0.2);
    ASSERT_TRUE(driver.shows("Join three blocks of one colour to clear them."));
    const auto first = driver.item("Illustration/Unit0").color;
    // Three blocks without a colour would compare equal below, so the first must have one.
    ASSERT_TRUE(first);
    for (const char* unit : {"Illustration/Unit1", "Illustration/Unit2"}) {
        EXPECT_EQ(driver.item(unit).color, first) << unit;
    }
}

TEST_F(ColourBlocksTest, TheHelpShowsOnTheFirstVisitOnly) {
    // SetUp marked the help as seen; removing the key makes this a first visit.
    prefs().remove(BlockTutorial::kFirstLaunchKey);
    driver.open(scene_name::kColourBlocks);
    driver.wait(0.5);
    EXPECT_TRUE(driver.shows("How to play"));
    driver.click("Got it");
    EXPECT_EQ(prefs().getInt(BlockTutorial::kFirstLaunchKey), 1);
    startGame();
    EXPECT_FALSE(driver.shows("Got it"));
}

TEST_F(ColourBlocksTest, TheMuteFollowsTheAppWideKeyAtEveryStartAndTheBackKeyLeavesAtAnyMoment) {
    startGame();
    EXPECT_FALSE(Tessellix::SoundManagerBlocks::Instance()->IsMuted());
    prefs().setInt(key::kMuted, 1);
    // The key changed while the scene was open, and the new start is what reads it.
    startGame();
    EXPECT_TRUE(Tessellix::SoundManagerBlocks::Instance()->IsMuted()) << "each start follows the app";
    // The button that shows is named for the present state: soundOffBtn stands there while muted,
    // and clicking it turns the sound on.
    EXPECT_TRUE(driver.find("soundOffBtn"));
    EXPECT_FALSE(driver.find("soundOnBtn"));
    driver.click("soundOffBtn");
    EXPECT_EQ(prefs().getInt(key::kMuted), 0);
    EXPECT_FALSE(Tessellix::SoundManagerBlocks::Instance()->IsMuted());

    driver.click("pauseBtn");
    driver.key(Key::Escape);
    driver.frames(2);
    EXPECT_EQ(scenes().activeName(), scene_name::kHome);
}

TEST_F(ColourBlocksTest, InLandscapeTheBoardAndTheTrayStayWholeAndApart) {
    startGame();
    for (const Vec2 size : {Vec2{960, 540}, Vec2{800, 600}, Vec2{1024, 768}}) {
        driver.resize(size);
        driver.wait(1);
        const Rect window{Vec2{0}, size};
        const Rect board = driver.item("BoardBack").rect;
        const Rect tray = driver.item("BarBack").rect;
        EXPECT_FALSE(board.overlaps(tray)) << size.x;
        // The far corner is tested one pixel inward, so a part that ends right at the window's
        // edge counts as inside.
        for (const Rect& part : {board, tray})
            EXPECT_TRUE(window.contains(part.min) && window.contains(part.max - Vec2{1, 1})) << size.x;
        for (PentominoHolder* piece : pieces()) {
            // Each unit is tested by its position and not by its full outline.
            for (const auto& unit : piece->pentominoUnitList)
                EXPECT_TRUE(tray.contains(pixelOf(unit->node().scenePosition()))) << size.x;
        }
    }
}

}  // namespace
}  // namespace qh::colour_blocks
