// Solve and show: the first completion stays on the board with its pictures.
#include "play/game.h"
#include "solver/free_cell_search.h"
#include "solver/search_display.h"

namespace quarvelo {

void Game::SolveAndShow()
{
    for (int p = FirstRunePicture(1); p <= LastRunePicture(6); ++p)
        Window.Images[static_cast<std::size_t>(p)].Visible = true;
    for (int r = 1; r <= 6; ++r) RunePoolNext[static_cast<std::size_t>(r)] = FirstRunePicture(r);

    const SearchList list = BuildSearchList(board);
    const FirstCompletion first = FindFirstCompletion(board, list);
    if (!first.Found) {
        // The search empties every cell it wrote into; a current position it
        // never came to keeps its value.
        for (int p = 0; p < first.Reached; ++p) board[list.CellNo[static_cast<std::size_t>(p)]].Value = Empty;
    }
    ShowVerdict(Window, first.Found);
    ClearMarks();

    if (Window.Label10.Caption == kPossible) {
        for (int n = 1; n <= kCellCount; ++n) {
            const int32_t v = board[n].Value;
            if (v < 1 || v > 6) continue;
            // A rune given more than six times (a damaged saved game) would
            // need a picture of another pool.
            if (!TakePiecePicture(v, n)) {
                Window.Label10.Caption = "Fehler beim platzieren";
                break;
            }
        }
    }
    ConflictFlag = 0;
}

void Game::Button2Click()
{
    SolveAndShow();
    Window.Timer1Enabled = false;
    CheckGameEnd();
}

}  // namespace quarvelo
