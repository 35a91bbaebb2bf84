/*
 * Runs the two views of one BoardState: the square of letters that the player drags across and the
 * grid of words that fills up. A drag gathers tiles into a path, and its release checks the
 * spelling and raises OnWordFound with the tiles, which WordGrid::FoundWord then flies into the
 * word's blanks. Both views draw letter tiles from one pool held by the GameManager, so that has
 * to exist before either Setup. Initialize has to come before Setup as well, since it adds the
 * layouts and makes the pool of blanks.
 */
#include "games/words/scramble/board_views.h"

#include <utility>

#include <algorithm>

#include "games/words/scramble/game_manager.h"
#include "platform/base/log.h"
#include "platform/graphics/painter.h"
#include "platform/ui/layout.h"

namespace qh::scramble {
namespace {

constexpr float kFlightMs = 400;

wordgame::ObjectPool& tilePool() {
    return *GameManager::Instance()->LetterTilePool;
}

/// Puts a tile into a holder, filling it.
void seat(LetterTile& tile, Node& holder) {
    Node& node = tile.node();
    node.setParent(holder);
    // A tile that has flown, or that comes from the pool, may still carry the size, offset and
    // scale of its last place. All of them are reset, or it would not fit this holder.
    node.anchors = Anchors::fill();
    node.position = Vec2{0};
    node.scale = Vec2{1};
    node.setActive(true);
}

}  // namespace

void LetterTile::SetLetter(char letter) {
    Letter = letter;
    letterText->text = std::string(1, letter);
}

// Passing false is also the way back from the found colours, which is why tiles fresh from the
// pool go through it. Found is left alone, and callers clear it themselves.
void LetterTile::SetSelected(bool on) {
    Selected = on;
    backgroundImage->color = on ? backgroundSelectedColor : backgroundNormalColor;
    letterText->color = on ? letterSelectedColor : letterNormalColor;
}

// Changes the look and the selection only. Found, which bars a tile from new paths, is set by
// TrySelectWord.
void LetterTile::ShowFound() {
    Selected = false;
    backgroundImage->color = backgroundFoundColor;
    letterText->color = letterFoundColor;
}

// Three pointer events feed the same handler, so a press without any movement already takes a
// tile. The handler ignores a tile that is in the path, so the same pixel reported twice adds
// nothing. A second call would subscribe everything again.
void LetterBoard::Initialize() {
    auto& area = node().getOrAdd<DragArea>();
    area.pressBegan.subscribe(*this, [this](const Pointer& pointer) { UpdateSelectedTiles(pointer.pixel); });
    area.dragBegan.subscribe(*this, [this](const Pointer& pointer) { UpdateSelectedTiles(pointer.pixel); });
    area.dragged.subscribe(*this, [this](const Pointer& pointer) { UpdateSelectedTiles(pointer.pixel); });
    area.pressEnded.subscribe(*this, [this](const Pointer&) { TrySelectWord(); });
    letterTileContainer->add<CustomLayout>([this](Node& self) {
        const Rect rect = self.rect();
        // At least one, because the layout may run before the first Setup and n is a divisor
        // below.
        const int n = std::max(currentBoardSize, 1);
        const float gaps = tileSpacing * float(n - 1);
        // The largest square tile that fits both ways, up to 124. In a container of 400 by 600
        // with n = 4 and a spacing of 10 the gaps take 30, and the tile is (400 - 30) / 4 = 92.5.
        currentTileSize =
            std::min({(rect.size().x - gaps) / float(n), (rect.size().y - gaps) / float(n), 124.0f});
        const float used = currentTileSize * float(n) + gaps;
        // The top left corner of the square. Since y grows upwards, lower rows are reached by
        // subtracting: with tiles of 92.5, row 0 has its bottom edge 92.5 below this corner and
        // row 1 has it 2 * 92.5 + 10 = 195 below.
        const Vec2 origin = rect.center() + Vec2{-used / 2, used / 2};
        for (int index = 0; index < int(cells_.size()); ++index) {
            if (!cells_[index]) continue;
            const Vec2 min =
                origin + Vec2{float(index % n) * (currentTileSize + tileSpacing),
                              -float(index / n + 1) * currentTileSize - float(index / n) * tileSpacing};
            cells_[index]->anchors = Anchors::exactly({min, min + Vec2{currentTileSize}}, rect);
        }
    });
}

// Takes back each tile in letterTiles, including those that have flown into the word grid since.
// That is why WordGrid::Reset checks a letter's parent before it touches the letter.
void LetterBoard::Reset() {
    for (const Handle<LetterTile>& tile : letterTiles) {
        if (!tile) continue;
        tile->SetSelected(false);
        tile->Found = false;
        tile->node().setActive(false);
        // Moved out before the cells are destroyed below, because a tile still hanging under its
        // cell would be destroyed with it and lost to the pool.
        tile->node().setParent(GameManager::Instance()->node());
    }
    for (const Handle<Node>& cell : cells_)
        if (cell) cell->destroyNow();
    cells_.clear();
    currentWords.clear();
    foundWords.clear();
    letterTiles.clear();
    selectedLetterTiles.clear();
    selectedWord.clear();
}

void LetterBoard::Setup(const BoardState& state) {
    Reset();
    currentBoardSize = state.wordBoardSize;
    for (int index = 0; index < int(state.tileStates.size()); ++index) {
        Node& cell = letterTileContainer->addChild("grid_object");
        cells_.emplace_back(cell);
        // A cell without a letter in play gets an empty handle, which keeps letterTiles in step
        // with cells_ and with the state's tiles. Loops over letterTiles therefore have to test
        // for null.
        if (state.tileStates[index] != TileState::UsedButNotFound) {
            letterTiles.emplace_back();
            continue;
        }
        auto& tile = *tilePool().GetObject().get<LetterTile>();
        tile.TileIndex = index;
        tile.SetLetter(state.tileLetters[index]);
        tile.SetSelected(false);
        tile.Found = false;
        seat(tile, cell);
        letterTiles.emplace_back(tile);
    }
    currentWords = state.words;
    // The flags run parallel to the words and must be as many. Rebuilding foundWords from them
    // makes a resumed board refuse a word found earlier.
    for (std::size_t i = 0; i < state.words.size(); ++i)
        if (state.foundWords[i]) foundWords.push_back(state.words[i]);
}

// Allows the eight neighbours of the last tile. With n = 4 and tile 5 last, at row 1 and column 1,
// tile 10 at row 2 and column 2 passes, while tile 7 at column 3 does not. Comparing rows and
// columns apart also keeps tile 4 from following tile 3, which sits at the other end of the row
// above.
bool LetterBoard::CheckCanSelectTile(const LetterTile& tile) const {
    if (selectedLetterTiles.empty()) return true;
    const int last = selectedLetterTiles.back()->TileIndex;
    const int n = std::max(currentBoardSize, 1);
    return std::abs(last / n - tile.TileIndex / n) < 2 && std::abs(last % n - tile.TileIndex % n) < 2;
}

void LetterBoard::UpdateSelectedTiles(Vec2 pixel) {
    // For a tile of 100 and the default share of 0.8 this reaches 40 from the centre each way. The
    // margin left over helps a diagonal drag to pass between two tiles without catching either.
    const float half = currentTileSize * tileTouchOffset * 0.5f;
    LetterTile* candidate = nullptr;
    for (const Handle<LetterTile>& tile : letterTiles) {
        if (!tile || !tile->node().active()) continue;
        // Measured in the space of the tile's parent, which on the board is its cell.
        const Vec2 local = Pointer{pixel}.in(*tile->node().parent());
        if (std::abs(local.x) < half && std::abs(local.y) < half) {
            candidate = tile.get();
            break;
        }
    }
    // Going back over the path does not shorten it, since a selected tile is ignored. Found tiles
    // stay in letterTiles after they have flown off, so they have to be refused here.
    if (!candidate || candidate->Selected || candidate->Found || !CheckCanSelectTile(*candidate)) return;
    candidate->SetSelected(true);
    selectedLetterTiles.emplace_back(*candidate);
    selectedWord += candidate->Letter;
    OnSelectedWordChanged.raise(selectedWord);
}

void LetterBoard::TrySelectWord() {
    // Only the spelling counts, in the order of the drag, so any path that spells a listed word is
    // accepted.
    const bool known = std::ranges::find(currentWords, selectedWord) != currentWords.end();
    const bool already = std::ranges::find(foundWords, selectedWord) != foundWords.end();
    // Copied before the path is cleared. The events below hand out these copies, so a listener
    // that sets up the board again does not empty the list it is reading.
    const std::vector<Handle<LetterTile>> chosen = selectedLetterTiles;
    const std::string word = selectedWord;
    for (const Handle<LetterTile>& tile : chosen)
        if (tile) tile->SetSelected(false);
    selectedLetterTiles.clear();
    selectedWord.clear();
    // Raised with the empty word on each release, whether or not the word is accepted.
    OnSelectedWordChanged.raise(selectedWord);
    if (word.empty() || !known || already) return;
    foundWords.push_back(word);
    for (const Handle<LetterTile>& tile : chosen)
        if (tile) tile->Found = true;
    // An empty handle is a cell that had no letter in play when the board was set up, so it counts
    // as done.
    const bool all =
        std::ranges::all_of(letterTiles, [](const Handle<LetterTile>& tile) { return !tile || tile->Found; });
    OnWordFound.raise(word, chosen, all);
}

// Goes through the scene's space, as the cells and the line hang under different containers. The
// index has to be that of an existing cell.
Vec2 LetterBoard::cellCentre(int index) const {
    const Node& cell = *cells_[index];
    return lineContainer->toScene().inverse() * cell.scenePosition();
}

void SelectionLine::paint(Painter& painter) {
    if (!board || board->selectedLetterTiles.empty() || !board->enableLine) return;
    const float size = board->currentTileSize;
    const float width = size * 0.2f;
    // The line joins the tiles between their letters and keeps off the letters themselves.
    const float clear = size * 0.3f;
    // Starting at the first tile makes the first step zero long, so no segment is drawn for it.
    Vec2 previous = board->cellCentre(board->selectedLetterTiles.front()->TileIndex);
    for (const Handle<LetterTile>& tile : board->selectedLetterTiles) {
        if (!tile) continue;
        const Vec2 centre = board->cellCentre(tile->TileIndex);
        const Vec2 step = centre - previous;
        const float length = glm::length(step);
        // With tiles of 100 and centres 110 apart, clear is 30 and the segment runs from 30 to 80.
        // Up to a distance of 60 the two ends would meet or cross. The test also keeps a length of
        // zero out of the division.
        if (length > 2 * clear) {
            const Vec2 along = step / length;
            painter.line(previous + along * clear, centre - along * clear, width, color);
        }
        previous = centre;
    }
    // The line's end rings the tile taken last, where the finger is.
    const float ring = width * 0.4f;
    // For a tile of 100 the ring is 8, so the box measures 116 a side and reaches 8 beyond the
    // tile all round.
    painter.box(Rect::around(previous, Vec2{size + 2 * ring}), Box{size * 0.14f + ring, ring}, color);
}

void WordGrid::Initialize() {
    tileContainer->add<CustomLayout>([this](Node& self) { arrange(self); });
    tilePool_ = std::make_unique<wordgame::ObjectPool>(
        [](Node& parent) -> Node& {
            Node& blank = parent.addChild("tile");
            blank.add<Image>(Color::hex(0xE2DED3), Box{8});
            return blank;
        },
        25, node(), wordgame::ObjectPool::Idle::Inactive);
}

// Blanks are hidden and parked under this node instead of being destroyed, so the pool can hand
// them out again in the next Setup.
void WordGrid::Reset() {
    for (auto& [word, tiles] : allGridTiles) {
        for (GridTile& tile : tiles) {
            // The board may already have taken this tile back for its next letters.
            if (tile.letterTileObject &&
                tile.letterTileObject->node().parent() == tile.gridTileObject.get()) {
                tile.letterTileObject->node().setActive(false);
                tile.letterTileObject->node().setParent(GameManager::Instance()->node());
            }
            if (tile.gridTileObject) {
                tile.gridTileObject->setActive(false);
                tile.gridTileObject->setParent(node());
            }
        }
    }
    allGridTiles.clear();
    currentWords.clear();
}

void WordGrid::Setup(const BoardState& state) {
    Reset();
    currentWords = state.words;
    for (const std::string& word : currentWords) {
        std::vector<GridTile>& tiles = allGridTiles[word];
        for (const char letter : word) {
            Node& blank = tilePool_->GetObject(*tileContainer);
            blank.scale = Vec2{1};
            blank.position = Vec2{0};
            blank.setActive(true);
            tiles.push_back({.gridTileObject = blank, .letter = letter});
        }
    }
    for (std::size_t i = 0; i < currentWords.size(); ++i) {
        if (!state.foundWords[i]) continue;
        for (GridTile& tile : allGridTiles[currentWords[i]]) {
            DisplayLetter(tile);
            // Has to follow DisplayLetter, which makes the letter tile and paints it in the normal
            // colours.
            tile.letterTileObject->ShowFound();
        }
    }
    // Hints come after the found words, because DisplayLetter skips a letter that is already
    // shown, and a hinted letter in a found word so keeps its found colours. The pairs come from a
    // kept state, so those outside the words are passed over.
    for (const auto& [word, letter] : state.hintLettersShown) {
        if (word < 0 || word >= int(currentWords.size())) continue;
        auto& tiles = allGridTiles[currentWords[word]];
        if (letter >= 0 && letter < int(tiles.size())) DisplayLetter(tiles[letter]);
    }
}

// Picks one tile size for the whole grid, first by width and then by height, and places the rows
// centred both ways. It runs as a layout, so a change of the container's size is taken up without
// a new Setup.
void WordGrid::arrange(Node& container) {
    const Rect rect = container.rect();
    const float width = rect.size().x;
    // Rows fill greedily, in the order of the words; a word too wide for a row shrinks every tile.
    float size = tileSize;
    for (const std::string& word : currentWords) {
        const float need = size * float(word.size()) + spaceBetweenLetters * float(word.size() - 1);
        // With tiles of 40 and gaps of 4, a word of 8 letters needs 320 + 28 = 348. In a width of
        // 300 the size becomes (300 - 28) / 8 = 34, which then holds for the words after it too.
        if (need > width) size = (width - spaceBetweenLetters * float(word.size() - 1)) / float(word.size());
    }
    const auto rowsAt = [&](float side) {
        // One empty row from the start makes back() valid for the first word. The rows hold
        // pointers into currentWords, which must not change while they are in use.
        std::vector<std::vector<const std::string*>> rows(1);
        float used = 0;
        for (const std::string& word : currentWords) {
            const float need = side * float(word.size()) + spaceBetweenLetters * float(word.size() - 1);
            const float gap = rows.back().empty() ? 0 : spaceBetweenWords;
            // The first word of a row is placed whatever it needs, so no row is left empty in
            // front of it.
            if (!rows.back().empty() && used + gap + need > width) {
                rows.emplace_back();
                used = 0;
            }
            used += (rows.back().empty() ? 0 : spaceBetweenWords) + need;
            rows.back().push_back(&word);
        }
        return rows;
    };
    const auto heightOf = [&](std::size_t rows, float side) {
        return float(rows) * side + float(rows - 1) * spaceBetweenRows;
    };
    // Many words make many rows: the tiles shrink until the rows fit the height as well.
    auto rows = rowsAt(size);
    constexpr float kSmallestTile = 12;
    // The rows are filled anew after each step, since smaller tiles may need fewer of them. The
    // loop ends at a size of 12 even if the rows are still too high.
    while (heightOf(rows.size(), size) > rect.size().y && size > kSmallestTile) {
        size = std::max(kSmallestTile, size * 0.94f);
        rows = rowsAt(size);
    }
    shownTileSize_ = size;
    const float height = float(rows.size()) * size + float(rows.size() - 1) * spaceBetweenRows;
    float top = rect.center().y + height / 2;
    for (const auto& row : rows) {
        float rowWidth = 0;
        for (const std::string* word : row)
            rowWidth += size * float(word->size()) + spaceBetweenLetters * float(word->size() - 1);
        rowWidth += spaceBetweenWords * float(row.size() - 1);
        float x = rect.center().x - rowWidth / 2;
        for (const std::string* word : row) {
            for (GridTile& tile : allGridTiles[*word]) {
                if (tile.gridTileObject)
                    tile.gridTileObject->anchors = Anchors::exactly({{x, top - size}, {x + size, top}}, rect);
                x += size + spaceBetweenLetters;
            }
            // The inner loop has already added a letter gap after the last tile. Adding 18 - 4 =
            // 14 brings the space between two words to the full 18.
            x += spaceBetweenWords - spaceBetweenLetters;
        }
        top -= size + spaceBetweenRows;
    }
}

void WordGrid::DisplayLetter(GridTile& tile) {
    // A second call would take another tile from the pool and lay it over the first.
    if (tile.displayed) return;
    auto& letter = *tilePool().GetObject().get<LetterTile>();
    letter.SetLetter(tile.letter);
    letter.SetSelected(false);
    tile.letterTileObject = letter;
    tile.displayed = true;
    seat(letter, *tile.gridTileObject);
}

// Goes round the words once from nextHintIndex and shows the first hidden letter it meets, then
// points the index past that word so that hints spread over the words. With 3 words, index 2 and
// word 2 already full, word 0 gets the letter and the index becomes 1. If nothing is hidden, both
// results are -1 and the index stays. Without words the loop never runs, so there is no division
// by zero.
bool WordGrid::DisplayNextHint(int& nextHintIndex, int& wordIndex, int& letterIndex) {
    const int count = int(currentWords.size());
    for (int k = 0; k < count; ++k) {
        const int word = (nextHintIndex + k) % count;
        auto& tiles = allGridTiles[currentWords[word]];
        for (int letter = 0; letter < int(tiles.size()); ++letter) {
            if (tiles[letter].displayed) continue;
            DisplayLetter(tiles[letter]);
            nextHintIndex = (word + 1) % count;
            wordIndex = word;
            letterIndex = letter;
            return true;
        }
    }
    wordIndex = -1;
    letterIndex = -1;
    return false;
}

void WordGrid::FoundWord(const std::string& word, const std::vector<Handle<LetterTile>>& tiles,
                         std::function<void()> finished) {
    const auto entry = allGridTiles.find(word);
    if (entry == allGridTiles.end()) {
        log::error("There is no word \"{}\" on the WordGrid. Hidding the GameTiles.", word);
        for (const Handle<LetterTile>& tile : tiles)
            if (tile) tile->node().setActive(false);
        return;
    }
    std::vector<GridTile>& targets = entry->second;
    for (std::size_t i = 0; i < targets.size() && i < tiles.size(); ++i) {
        GridTile& target = targets[i];
        // Set before the flight, so that a hint taken meanwhile does not go to this blank.
        target.displayed = true;
        if (!tiles[i]) continue;
        Node& flying = tiles[i]->node();
        // A letter already shown by a hint gives way to the tile that flies in.
        Handle<Node> holder = target.gridTileObject;
        if (target.letterTileObject && target.letterTileObject.get() != tiles[i].get()) {
            target.letterTileObject->node().setActive(false);
            target.letterTileObject->node().setParent(GameManager::Instance()->node());
        }
        target.letterTileObject = tiles[i];
        // Position and size are read before the parent and anchors change, so the flight starts
        // where the tile is seen now.
        const Vec2 from = flying.scenePosition();
        const float side = flying.size().x;
        flying.setParent(*animationContainer);
        flying.anchors = Anchors::centered(Vec2{side});
        flying.setScenePosition(from);
        const Vec2 to = holder->scenePosition();
        // The tile keeps its own size in flight and the scale does the shrinking: from 92.5 to 40
        // that is about 0.43. On landing, seat sets the scale back to 1 and lets the tile fill the
        // blank.
        const float scale = side > 0 ? holder->size().x / side : 1;
        using wordgame::Tween;
        Tween::ScaleX(flying, Tween::TweenStyle::EaseOut, 1, scale, kFlightMs);
        Tween::ScaleY(flying, Tween::TweenStyle::EaseOut, 1, scale, kFlightMs);
        Tween::PositionX(flying, Tween::TweenStyle::EaseOut, from.x, to.x, kFlightMs)
            .SetUseRectTransform(false);
        // The four tweens last equally long, so the end of this one stands for all. The exchange
        // gives finished to the first letter and leaves it null for the others, so it is called
        // once for a word, not once for a letter.
        Tween::PositionY(flying, Tween::TweenStyle::EaseOut, from.y, to.y, kFlightMs)
            .SetUseRectTransform(false)
            .SetFinishCallback([tile = tiles[i], holder,
                                finished = i == 0 ? std::exchange(finished, nullptr) : nullptr](Node&) {
                // The tile or its blank may be gone by the time of landing. The seating is skipped
                // then, but finished still runs, because the caller counts its words in flight by
                // it.
                if (tile && holder) {
                    tile->ShowFound();
                    seat(*tile, *holder);
                }
                if (finished) finished();
            });
    }
}

}  // namespace qh::scramble
