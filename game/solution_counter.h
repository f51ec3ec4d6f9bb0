// The solution counter's effects, shared with the generator, which takes its
// solvability verdict from the same count.
#pragma once

#include "game/game.h"
#include "search/free_cell_search.h"

namespace quarvelo {

// Writes what the counter leaves after counting `result` on the board that
// `list` was built from: verdict, count, conflict flag, restored cells.
void FinishCount(GameState& state, const SearchList& list, const CounterResult& result);

}  // namespace quarvelo
