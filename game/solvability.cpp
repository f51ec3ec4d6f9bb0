// The solvability check: can the board still be completed?
#include "game/game.h"
#include "game/search_display.h"
#include "search/free_cell_search.h"

namespace quarvelo {

bool Game::CheckSolvability()
{
    GameState& s = state_;
    const SearchList list = BuildSearchList(s.Cells);
    const FirstCompletion first = FindFirstCompletion(s.Cells, list);
    ShowVerdict(s.Window, first.Found);
    // A completion ends on a check that fitted; exhaustion follows a conflict.
    // A board without free cells is never checked.
    if (list.N > 0) s.ConflictFlag = first.Found ? 0 : 1;
    RestoreSearchedCells(s.Cells, list);
    s.Window.Pictures.ClearMarks();
    return first.Found;
}

}  // namespace quarvelo
