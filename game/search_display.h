// What the searches leave behind: the verdict on the hidden label, the count
// on the hidden panel, and the board with its searched cells emptied again.
#pragma once

#include <cstdint>

#include "board/board.h"
#include "game/window_model.h"
#include "search/free_cell_search.h"

namespace quarvelo {

// The verdict in dark green when a completion was found, else in red.
void ShowVerdict(MainWindowModel& window, bool completionFound);

// The counter's result on Panel2, marked when it reached the cap, in red
// only for 0.
void ShowCount(MainWindowModel& window, int32_t count);

// Empties every listed cell, then gives the remembered current position its
// value back. Further cells that held Current stay empty.
void RestoreSearchedCells(Board& board, const SearchList& list);

}  // namespace quarvelo
