// Moving the current position and choosing the next one.
#include "play/game.h"

namespace quarvelo {

void Game::TileClick(int cell)
{
    if (board[cell].Value == Empty && GameActive) SelectCell(cell);
}

void Game::SelectCell(int n)
{
    // Only the current position is given up: after loading a file without
    // one, CurrentCell may still name a cell that now holds a piece.
    if (board[CurrentCell].Value == Current) board[CurrentCell].Value = Empty;
    CurrentCell = n;
    MoveMarker(n);
    board[n].Value = Current;
}

void Game::CollectFreeCells()
{
    FreeCellCount = 0;
    for (int n = 1; n <= kCellCount; ++n)
        if (board[n].Value == Empty) FreeCells[static_cast<std::size_t>(++FreeCellCount)] = n;
}

void Game::PickNextCell()
{
    // A full board keeps its last cell as the current one; the game ends.
    if (FreeCellCount == 0) return;
    const int r = Random().Next(FreeCellCount);
    CurrentCell = FreeCells[static_cast<std::size_t>(r + 1)];
    MoveMarker(CurrentCell);
    board[CurrentCell].Value = Current;
}

}  // namespace quarvelo
