/*
 * Builds the empty board, tests one cell for a repeated value in its row, box and column, and
 * counts the filled cells; the board passed in is the only state.
 */
#include "board/board.h"

namespace quarvelo {

Board MakeStartBoard()
{
    Board board;
    for (int n = 1; n <= kCellCount; ++n) {
        board[n].Value = Empty;
    }
    return board;
}

void CheckCell(const Board& board, int cell, int32_t& conflictFlag)
{
    conflictFlag = 0;
    int rowCount = 0;
    int boxCount = 0;
    int columnCount = 0;
    const int r = RowOf(cell);
    const int b = BoxOf(cell);
    const int c = ColumnOf(cell);
    const int32_t v = board[cell].Value;
    if (v == Empty) return;  // an empty cell never matches anything
    // The cell meets itself once in each unit, so only a second match counts; two neutral elements
    // in one row conflict too.
    for (int k = 1; k <= 6; ++k) {
        if (board[RowCell(r, k)].Value == v && ++rowCount > 1) ++conflictFlag;
        if (board[BoxCell(b, k)].Value == v && ++boxCount > 1) ++conflictFlag;
        if (board[ColumnCell(c, k)].Value == v && ++columnCount > 1) ++conflictFlag;
    }
    if (conflictFlag > 0) conflictFlag = 1;
}

int CountOccupied(const Board& board)
{
    int count = 0;
    for (int n = 1; n <= kCellCount; ++n)
        if (IsOccupied(board[n].Value)) ++count;
    return count;
}

}  // namespace quarvelo
