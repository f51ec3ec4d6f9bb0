// A search allocates nothing: every operator new of this test program is
// counted, and the searches must not add to the count.
#include <gtest/gtest.h>

#include "game/game_internal.h"
#include "game/solver_fixture.h"
#include "search/free_cell_search.h"
#include "support/counting_allocator.h"

namespace quarvelo {
namespace {

TEST(SearchAllocation, CountAndFirstCompletionAllocateNothing)
{
    testing_support::SolverGame t;
    ASSERT_NE(testing_support::Allocations(), 0);  // the counting is in effect (gtest allocated)
    for (int32_t difficulty : {1, 3}) {
        StateOf(t.game).Difficulty = difficulty;
        t.game.GeneratePuzzle();
        Board board = StateOf(t.game).Cells;
        const long before = testing_support::Allocations();
        const CounterResult count = CountCompletions(board);
        const SearchList list = BuildSearchList(board);
        const FirstCompletion first = FindFirstCompletion(board, list);
        EXPECT_EQ(testing_support::Allocations(), before);
        EXPECT_GT(count.Count, 0);
        EXPECT_TRUE(first.Found);
    }
}

}  // namespace
}  // namespace quarvelo
