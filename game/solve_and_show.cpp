// Solve and show: the first completion stays on the board with its pictures.
#include "game/game.h"
#include "game/search_display.h"
#include "search/free_cell_search.h"

namespace quarvelo {

void Game::SolveAndShow()
{
    GameState& s = state_;
    PictureTable& pictures = s.Window.Pictures;
    pictures.ShowAllRunesAndRestartPools();

    const SearchList list = BuildSearchList(s.Cells);
    const FirstCompletion first = FindFirstCompletion(s.Cells, list);
    if (!first.Found) {
        // The search empties every cell it wrote into; a current position it
        // never came to keeps its value.
        for (int p = 0; p < first.Reached; ++p)
            s.Cells[list.CellNo[static_cast<std::size_t>(p)]].Value = Empty;
    }
    ShowVerdict(s.Window, first.Found);
    pictures.ClearMarks();

    if (first.Found) {
        for (int n = 1; n <= kCellCount; ++n) {
            const int32_t v = s.Cells[n].Value;
            if (v < 1 || v > 6) continue;
            // A rune given more than six times (a damaged saved game) would
            // need a picture of another pool.
            if (!pictures.Take(v, n)) {
                s.Window.Label10.Caption = "Fehler beim platzieren";
                break;
            }
        }
    }
    s.ConflictFlag = 0;
}

void Game::SolveAndCheckEnd()
{
    SolveAndShow();
    state_.Window.Timer1Enabled = false;
    Outcome outcome;
    CheckGameEnd(outcome);
}

}  // namespace quarvelo
