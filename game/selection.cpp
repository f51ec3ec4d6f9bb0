// Moving the current position and choosing the next one.
#include "game/game.h"

namespace quarvelo {

Outcome Game::ClickCell(int cell)
{
    if (state_.Cells[cell].Value != Empty || !state_.GameActive) return {};
    SelectCell(cell);
    return MovedTo(cell);
}

void Game::SelectCell(int n)
{
    GameState& s = state_;
    // Only the current position is given up: after loading a file without
    // one, CurrentCell may still name a cell that now holds a piece.
    if (s.Cells[s.CurrentCell].Value == Current) s.Cells[s.CurrentCell].Value = Empty;
    s.CurrentCell = n;
    s.Window.Pictures.Place(kMarker, n);
    s.Cells[n].Value = Current;
}

void Game::CollectFreeCells()
{
    GameState& s = state_;
    s.FreeCellCount = 0;
    for (int n = 1; n <= kCellCount; ++n)
        if (s.Cells[n].Value == Empty) s.FreeCells[++s.FreeCellCount] = n;
}

void Game::PickNextCell()
{
    GameState& s = state_;
    // A full board keeps its last cell as the current one; the game ends.
    if (s.FreeCellCount == 0) return;
    const int r = Random().Next(s.FreeCellCount);
    s.CurrentCell = s.FreeCells[r + 1];
    s.Window.Pictures.Place(kMarker, s.CurrentCell);
    s.Cells[s.CurrentCell].Value = Current;
}

}  // namespace quarvelo
