// A solved grid and the rule a rune must keep, for building test boards.
#pragma once

#include <cstdint>

#include "board/board.h"

namespace quarvelo::testing_support {

// A complete valid grid for this board's rows, columns and boxes: row 1 reads
// 1..6, and the rune in each cell follows from its row and column.
inline int32_t SolvedValue(int n)
{
    const int r = RowOf(n) - 1;
    const int c = ColumnOf(n) - 1;
    return (r * 2 + (r / 3) + c) % 6 + 1;
}

// Whether `rune` on `cell` repeats no other cell of its row, column or box.
inline bool Fits(const Board& board, int cell, int32_t rune)
{
    for (int other = 1; other <= kCellCount; ++other) {
        const bool shareUnit =
            RowOf(other) == RowOf(cell) || ColumnOf(other) == ColumnOf(cell) || BoxOf(other) == BoxOf(cell);
        if (other != cell && shareUnit && board[other].Value == rune) return false;
    }
    return true;
}

}  // namespace quarvelo::testing_support
