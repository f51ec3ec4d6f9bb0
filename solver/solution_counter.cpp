// The solution counter and the unconnected handler that runs it on a pattern.
#include "solver/solution_counter.h"

#include "solver/search_display.h"

namespace quarvelo {

void FinishCount(Game& game, const SearchList& list, const CounterResult& result)
{
    // Every completion counted sets the verdict; without one it stays as it was.
    if (result.Count > 0) ShowVerdict(game.Window, true);
    game.SolutionCount = result.Count;
    ShowCount(game.Window, result.Count);
    if (result.Checked) game.ConflictFlag = result.ConflictFlag;
    RestoreSearchedCells(game.board, list);
}

void Game::Button5Click()
{
    const SearchList list = BuildSearchList(board);
    FinishCount(*this, list, CountCompletions(board));
}

void Game::Button7Click()
{
    // The top three rows of columns 1 to 4, without pictures.
    constexpr int kCells[] = {1, 2, 3, 4, 5, 6, 13, 14, 15, 16, 17, 18};
    constexpr int32_t kValues[] = {1, 2, 3, 4, 5, 6, 3, 4, 5, 6, 1, 2};
    for (int i = 0; i < 12; ++i) board[kCells[i]].Value = kValues[i];
    Button5Click();
}

}  // namespace quarvelo
