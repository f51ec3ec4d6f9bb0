// The search on bare boards, without a game around it.
#include <gtest/gtest.h>

#include "search/free_cell_search.h"
#include "support/grids.h"

namespace quarvelo {
namespace {

using testing_support::SolvedValue;

Board SolvedBoard()
{
    Board board = MakeStartBoard();
    for (int n = 1; n <= kCellCount; ++n) board[n].Value = SolvedValue(n);
    return board;
}

// The last listed cell decides how the counter ends: with rune 6 there it
// runs on to the cap, with any other rune it counts the one completion.
TEST(FreeCellSearch, AGridWithOpenedCellsHasOneCompletion)
{
    for (const int rune : {1, 6}) {
        SCOPED_TRACE(rune);
        Board board = SolvedBoard();
        int last = 0;
        for (int n = 1; n <= kCellCount; ++n)
            if (SolvedValue(n) == rune) last = n;
        for (const int n : {2, 9, last}) board[n].Value = Empty;
        board[9].Value = Current;

        const CounterResult count = CountCompletions(board);
        EXPECT_EQ(count.Count, rune == 6 ? kSolutionCap : 1);

        const SearchList list = BuildSearchList(board);
        ASSERT_EQ(list.N, 3);
        EXPECT_EQ(list.CellNo[2], last);
        EXPECT_EQ(list.RememberedCurrent, 9);
        const FirstCompletion first = FindFirstCompletion(board, list);
        EXPECT_TRUE(first.Found);
        EXPECT_EQ(board, SolvedBoard());
    }
}

TEST(FreeCellSearch, ADeadCellLeavesTheBoardAsItWas)
{
    // Cell 1's own rune moves to the end of its row; its column holds every
    // other rune, so nothing fits there any more.
    Board board = SolvedBoard();
    board[1].Value = Empty;
    board[2].Value = Empty;
    board[RowCell(RowOf(1), 6)].Value = SolvedValue(1);
    const Board before = board;

    const CounterResult count = CountCompletions(board);
    EXPECT_EQ(count.Count, 0);
    EXPECT_EQ(count.ConflictFlag, 1);
    const FirstCompletion first = FindFirstCompletion(board, BuildSearchList(board));
    EXPECT_FALSE(first.Found);
    EXPECT_EQ(board, before);
}

TEST(FreeCellSearch, CountingStopsAtEnough)
{
    const Board board = MakeStartBoard();
    const CounterResult count = CountCompletions(board, 5);
    EXPECT_TRUE(count.CutShort);
    EXPECT_GE(count.Count, 5);
    EXPECT_LT(count.Count, kSolutionCap);
}

TEST(FreeCellSearch, AFullBoardIsItsOwnCompletion)
{
    Board board = SolvedBoard();
    const CounterResult count = CountCompletions(board);
    EXPECT_EQ(count.Count, 1);
    EXPECT_FALSE(count.Checked);
    EXPECT_TRUE(FindFirstCompletion(board, BuildSearchList(board)).Found);
}

}  // namespace
}  // namespace quarvelo
