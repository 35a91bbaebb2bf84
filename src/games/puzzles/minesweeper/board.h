#pragma once

#include <optional>

#include "games/puzzles/minesweeper/game_manager_ms.h"
#include "games/puzzles/minesweeper/rules/minefield.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"

namespace qh::minesweeper {

class Tile;

/// Lays out the tiles and keeps the minefield under them.
class Board : public Component {
public:
    int boardWidth = 9;
    int boardHeight = 9;
    /// The gap between tiles, as a share of a tile.
    static constexpr float SPACE = 0.1f;

    Minefield field{9, 9};
    /// Mines placed by the scene, in place of random ones.
    std::optional<Minefield> chosenField;
    std::vector<std::vector<Handle<Tile>>> tiles;
    int mineCount = 0;

    void InitBoard();
    int AdjacentCount(int x, int y) const { return field.AdjacentCount(x, y); }
    int CheckMine(int x, int y) const { return field.CheckMine(x, y); }
    void Discover(int x, int y);
    void UncoverMines();
    bool IsFinished() const { return field.IsFinished(); }
    Tile& tileAt(int x, int y) const {
        return *tiles[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    }

protected:
    void onCreate() override { InitBoard(); }
    void onLayout() override;
};

/// One square on screen.
class Tile : public Component, public IListener {
public:
    Tile(int x, int y) : row(x), col(y) {}

    int row;
    int col;
    Handle<Image> render;
    Handle<Text> face;
    Handle<Node> flag;
    Handle<Node> burst;

    const Square& square() const;
    /// The count of a safe square, or the mine.
    void LoadSprite(int count);
    void tapped();

    void OnEvent(EVENT_TYPE type, Component* sender, const std::any& parameter) override;

protected:
    void onStart() override;

private:
    Board& board() const { return *node().getInParents<Board>(); }
};

}  // namespace qh::minesweeper
