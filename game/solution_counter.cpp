// The solution counter and the unconnected handler that runs it on a pattern.
#include "game/solution_counter.h"

#include "game/search_display.h"

namespace quarvelo {

void FinishCount(GameState& state, const SearchList& list, const CounterResult& result)
{
    // Every completion counted sets the verdict; without one it stays as it was.
    if (result.Count > 0) ShowVerdict(state.Window, true);
    state.SolutionCount = result.Count;
    ShowCount(state.Window, result.Count);
    if (result.Checked) state.ConflictFlag = result.ConflictFlag;
    RestoreSearchedCells(state.Cells, list);
}

int32_t Game::CountSolutions()
{
    const SearchList list = BuildSearchList(state_.Cells);
    const CounterResult result = CountCompletions(state_.Cells, list);
    FinishCount(state_, list, result);
    return result.Count;
}

void Game::CountFixedPattern()
{
    // The top three rows of columns 1 to 4, without pictures.
    constexpr int kCells[] = {1, 2, 3, 4, 5, 6, 13, 14, 15, 16, 17, 18};
    constexpr int32_t kValues[] = {1, 2, 3, 4, 5, 6, 3, 4, 5, 6, 1, 2};
    for (int i = 0; i < 12; ++i) state_.Cells[kCells[i]].Value = kValues[i];
    CountSolutions();
}

}  // namespace quarvelo
