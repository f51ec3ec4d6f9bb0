// The solvability check: can the board still be completed?
#include "play/game.h"
#include "solver/free_cell_search.h"
#include "solver/search_display.h"

namespace quarvelo {

void Game::Button4Click()
{
    const SearchList list = BuildSearchList(board);
    const FirstCompletion first = FindFirstCompletion(board, list);
    ShowVerdict(Window, first.Found);
    // A completion ends on a check that fitted; exhaustion follows a conflict.
    // A board without free cells is never checked.
    if (list.N > 0) ConflictFlag = first.Found ? 0 : 1;
    RestoreSearchedCells(board, list);
    ClearMarks();
}

}  // namespace quarvelo
