/*
 * Checks the numbering of the 36 cells and the search for repeated values. The numbering tests go
 * from a cell to its box, row, column and pixel position, and the table tests come back from a row
 * or column to the cell, so the two directions confirm each other. The last test fills fresh start
 * boards and asks CheckCell about one cell at a time.
 */
#include "board/board.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace quarvelo {
namespace {

TEST(BoardNumbering, RowAndColumnLeadBackToTheCellOfAnEmptyStartBoard)
{
    const Board board = MakeStartBoard();
    for (int n = 1; n <= 36; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(CellAt(RowOf(n), ColumnOf(n)), n);
        EXPECT_EQ(board[n].Value, Empty);
    }
}

TEST(BoardNumbering, LandmarkCells)
{
    struct Case {
        int cell, box, row, column, left, top;
    };
    // Numbers run through one box before the next, two cells to a line: cell 28 is the fourth of
    // box 5, so it lies in row 2, column 6. Places are 54 pixels apart from 14, which puts column
    // 6 at 14 + 5 * 54 = 284.
    const Case cases[] = {
        {1, 1, 1, 1, 14, 14},    {7, 2, 4, 1, 14, 176},   {13, 3, 1, 3, 122, 14},
        {36, 6, 6, 6, 284, 284}, {20, 4, 4, 4, 176, 176}, {28, 5, 2, 6, 284, 68},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(BoxOf(c.cell), c.box);
        EXPECT_EQ(RowOf(c.cell), c.row);
        EXPECT_EQ(ColumnOf(c.cell), c.column);
        EXPECT_EQ(LeftOf(c.cell), c.left);
        EXPECT_EQ(TopOf(c.cell), c.top);
    }
}

TEST(UnitTables, EveryCellOnceWithTheRightRowAndColumn)
{
    // A multiset keeps repeats, so a cell listed twice shows up as a count of 2.
    std::multiset<int> inRows, inColumns;
    for (int u = 1; u <= 6; ++u)
        for (int k = 1; k <= 6; ++k) {
            inRows.insert(RowCell(u, k));
            inColumns.insert(ColumnCell(u, k));
            EXPECT_EQ(RowOf(RowCell(u, k)), u);
            EXPECT_EQ(ColumnOf(RowCell(u, k)), k);
            EXPECT_EQ(ColumnOf(ColumnCell(u, k)), u);
            EXPECT_EQ(RowOf(ColumnCell(u, k)), k);
        }
    for (int n = 1; n <= 36; ++n) {
        EXPECT_EQ(inRows.count(n), 1u) << n;
        EXPECT_EQ(inColumns.count(n), 1u) << n;
    }
    // Spot checks against the unit tables.
    EXPECT_EQ(RowCells[1 * 6 + 3], 15);     // row 2, k = 3
    // The flat index is (unit - 1) * 6 + k, counted from 1, so the last entry is 36.
    EXPECT_EQ(ColumnCells[5 * 6 + 6], 36);  // column 6, k = 6
    EXPECT_EQ(ColumnCells[2 * 6 + 1], 13);  // column 3, k = 1
}

TEST(UnitTables, SharedUnits)
{
    struct Case {
        int a, b;
        bool row, box, column;
    };
    // Cells 6 and 7 follow each other in number but share nothing: 6 ends box 1 in row 3, 7 opens
    // box 2 in row 4.
    const Case cases[] = {
        {1, 2, true, true, false},  {1, 3, false, true, true},   {2, 13, true, false, false},
        {6, 8, false, false, true}, {6, 7, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "/" << c.b);
        EXPECT_EQ(RowOf(c.a) == RowOf(c.b), c.row);
        EXPECT_EQ(BoxOf(c.a) == BoxOf(c.b), c.box);
        EXPECT_EQ(ColumnOf(c.a) == ColumnOf(c.b), c.column);
    }
}

struct CheckCase {
    const char* name;
    std::vector<std::pair<int, int>> values;  // cell, value
    int cell;
    int expected;
};

TEST(CheckCell, TableOfBoards)
{
    // Seen from cell 1, cell 6 shares only the box, 26 only the row and 11 only the column. Cells
    // 20 and 22 clash with each other, which must not flag cell 1.
    const CheckCase cases[] = {
        {"empty cell on a busy board", {{1, 0}, {2, 0}, {3, 0}, {13, 5}}, 1, 0},
        {"same box only", {{1, 3}, {6, 3}}, 1, 1},
        {"same box only, other side", {{1, 3}, {6, 3}}, 6, 1},
        {"row and box at once gives 1", {{1, 3}, {2, 3}}, 1, 1},
        {"rune beside a neutral", {{1, 3}, {2, Neutral}}, 1, 0},
        {"neutrals in one column", {{1, Neutral}, {11, Neutral}}, 1, 1},
        {"two current cells in a row", {{1, Current}, {26, Current}}, 1, 1},
        {"rune beside the current position", {{1, 3}, {2, Current}}, 1, 0},
        {"duplicate elsewhere", {{1, 3}, {20, 4}, {22, 4}}, 1, 0},
        {"same column only", {{1, 2}, {11, 2}}, 11, 1},
        {"different runes", {{1, 1}, {2, 2}, {3, 3}, {13, 4}}, 1, 0},
        {"all three units", {{1, 4}, {4, 4}, {26, 4}, {11, 4}}, 1, 1},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        Board board = MakeStartBoard();
        for (auto [cell, value] : c.values) board[cell].Value = value;
        // Neither 0 nor 1, so a flag that CheckCell leaves unwritten is noticed.
        int32_t flag = 77;
        CheckCell(board, c.cell, flag);
        EXPECT_EQ(flag, c.expected);
        // The second call starts from the first result and must set the flag again, not add to it
        // or flip it.
        CheckCell(board, c.cell, flag);
        EXPECT_EQ(flag, c.expected);
    }
}

}  // namespace
}  // namespace quarvelo
