/*
 * Shows a minefield as a grid of tile nodes and turns taps into moves on it. Board::InitBoard
 * settles the field and adds a Tile for each square; a Tile reads its Square through the parent
 * Board, so flags, mines and visits live in the Minefield and the tiles only draw them. A tap
 * checks the hub's flags, then sets a flag, ends the game on a mine, or opens squares and redraws
 * those the field returns. Explosions and the end of the game go out through GameManagerMS, so the
 * hub has to exist for tiles to react.
 */
#include "games/puzzles/minesweeper/board.h"

#include <fmt/format.h>

#include "core/sound_manager_ms.h"
#include "kit/buttons.h"
#include "platform/animation/tween.h"
#include "platform/base/random.h"
#include "platform/ui/drag_area.h"

namespace qh::minesweeper {
namespace {

// Indexed by the number of neighbouring mines, 0 to 8, hence nine entries.
constexpr std::array<Color, 9> kCountColours{
    kit::kInk,  kit::kBlue, kit::kGreen, kit::kRed, Color::hex(0x1B2F7A), Color::hex(0x8A2C2C),
    kit::kTeal, kit::kInk,  kit::kMuted};
constexpr Color kHidden = Color::hex(0x3C4E82);
constexpr Color kShown = Color::hex(0xE9E5DA);

void makeTile(Node& board, int x, int y) {
    Node& node = board.addChild(fmt::format("Tile{}_{}", x, y));
    auto& tile = node.add<Tile>(x, y);
    tile.render = node.add<Image>(kHidden, Box{8});
    tile.burst = node.addChild("burst", Anchors::fill(Insets::all(3)));
    tile.burst->add<Image>(kit::kRed, Box{40});
    tile.face = node.addChild("Face", Anchors::fill())
                    .add<Text>("", TextStyle{.size = 26, .face = Typeface::Bold, .wraps = false}, kit::kInk);
    tile.flag = node.addChild("flag", Anchors::fill());
    tile.flag->add<Text>("🚩", TextStyle{.size = 24, .wraps = false}, kWhite);
    auto& area = node.add<DragArea>();
    area.draggable = false;
    node.add<kit::ControlFeedback>(8.0f);
    area.tapped.subscribe(tile, [&tile](const Pointer&) { tile.tapped(); });
}

}  // namespace

void Board::InitBoard() {
    field = chosenField ? *chosenField : Minefield::random(boardWidth, boardHeight, chance());
    // A chosen field brings its own size, so the members are read back from it: a 5 by 7 field
    // gives 5 columns of 7 tiles whatever they held before.
    boardWidth = field.width();
    boardHeight = field.height();
    // A chosen field may have had its mines placed without being counted, and the tiles show these
    // counts.
    field.countMines();
    mineCount = field.mineCount();
    tiles.assign(static_cast<std::size_t>(boardWidth),
                 std::vector<Handle<Tile>>(static_cast<std::size_t>(boardHeight)));
    for (int x = 0; x < boardWidth; ++x) {
        for (int y = 0; y < boardHeight; ++y) {
            makeTile(node(), x, y);
            // makeTile appends its node to the board, so the last child is the tile just made. The
            // outer index is x, the inner one y.
            tiles[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                node().children().back()->get<Tile>();
        }
    }
}

void Board::onLayout() {
    // Tiles keep a tenth of their size between them, with the board centred and y growing upward.
    const Rect whole = node().rect();
    // The smaller fit keeps tiles square and inside both sides. Nine tiles and eight gaps take 9.8
    // tile widths, so a 490 by 588 area gives min(50, 60) = 50, and a pitch of 55.
    const float tile = std::min(
        whole.size().x / (static_cast<float>(boardWidth) + SPACE * static_cast<float>(boardWidth - 1)),
        whole.size().y / (static_cast<float>(boardHeight) + SPACE * static_cast<float>(boardHeight - 1)));
    const float pitch = tile * (1 + SPACE);
    for (int x = 0; x < boardWidth; ++x) {
        for (int y = 0; y < boardHeight; ++y) {
            const Vec2 centre =
                whole.center() +
                Vec2{(static_cast<float>(x) - static_cast<float>(boardWidth - 1) / 2) * pitch,
                     (static_cast<float>(y) - static_cast<float>(boardHeight - 1) / 2) * pitch};
            tileAt(x, y).node().anchors = Anchors::exactly(Rect::around(centre, Vec2{tile}), whole);
        }
    }
}

void Board::Discover(int x, int y) {
    // Flagged squares that the field passes through are not in the returned list, so their tiles
    // keep the flag.
    for (const Spot spot : field.Discover(x, y))
        tileAt(spot.x, spot.y).LoadSprite(field.at(spot.x, spot.y).adjacentMine);
}

void Board::UncoverMines() {
    for (int x = 0; x < boardWidth; ++x)
        for (int y = 0; y < boardHeight; ++y)
            if (field.at(x, y).isMine) tileAt(x, y).LoadSprite(0);
}

const Square& Tile::square() const {
    // The constructor stores x in row and y in col, so this is at(x, y).
    return board().field.at(row, col);
}

void Tile::onStart() {
    flag->setActive(square().isFlagged);
    burst->setActive(false);
    if (GameManagerMS* hub = GameManagerMS::Instance()) hub->AddListener(EVENT_TYPE::EXPLODE, *this);
}

void Tile::LoadSprite(int count) {
    node().scale = Vec2{0.8f};
    animate(node()).scaleTo(Vec2{1}, {.seconds = 0.15f, .easing = Ease::OutQuad});
    // For a mine the count is ignored, which is why UncoverMines can pass 0.
    if (square().isMine) {
        render->color = kShown;
        face->text = "💣";
        flag->setActive(false);
        return;
    }
    render->color = kShown;
    face->text = count == 0 ? "" : std::to_string(count);
    // Used as an index without a check, so the count must stay within 0 to 8.
    face->color = kCountColours[static_cast<std::size_t>(count)];
}

void Tile::tapped() {
    GameManagerMS* hub = GameManagerMS::Instance();
    // A pause shields the board as well as the clock.
    if (!hub || hub->IsGameOver || hub->IsPause) return;
    Board& owner = board();
    if (hub->IsFlagMode) {
        // An opened square refuses the flag, and then neither picture nor sound changes.
        if (owner.field.toggleFlag(row, col)) {
            flag->setActive(square().isFlagged);
            playGameSound(&SoundManagerMS::MakeClickSound);
        }
        return;
    }
    if (square().isFlagged) return;
    // Mines are caught here because Discover itself does not look for them.
    if (square().isMine) {
        playGameSound(&SoundManagerMS::MakeGameOverSound);
        owner.UncoverMines();
        playGameSound(&SoundManagerMS::MakeGameOverSound);
        hub->PostNotification(EVENT_TYPE::EXPLODE, this);
        hub->PostNotification(EVENT_TYPE::GAMEOVER, this, false);
        return;
    }
    playGameSound(&SoundManagerMS::MakeBingoSound);
    owner.Discover(row, col);
    if (owner.IsFinished()) {
        playGameSound(&SoundManagerMS::MakeGameClearSound);
        hub->PostNotification(EVENT_TYPE::GAMEOVER, this, true);
    }
}

void Tile::OnEvent(EVENT_TYPE type, Component* /*sender*/, const std::any& /*parameter*/) {
    if (type == EVENT_TYPE::EXPLODE && square().isMine) {
        burst->setActive(true);
        burst->scale = Vec2{0.3f};
        animate(*burst).scaleTo(Vec2{1}, {.seconds = 0.3f, .easing = Ease::OutBack});
    }
}

}  // namespace qh::minesweeper
