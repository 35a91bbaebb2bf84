/*
 * Names the states of a round, which setGameState moves between.
 */
#pragma once

namespace qh::colour_blocks {

enum class GameStateBlocks { Prepare = 0, Playing = 1, Paused = 2, PreGameOver = 3, GameOver = 4 };

}  // namespace qh::colour_blocks
