// A search allocates nothing: every operator new of this test program is
// counted, and the searches must not add to the count.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "game/solver_fixture.h"
#include "search/free_cell_search.h"

namespace {
std::atomic<long> allocations{0};
}

// g++ sees the inlined free() of a pointer from operator new and warns;
// here both sides are ours and both use malloc/free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop

namespace quarvelo {
namespace {

TEST(SearchAllocation, CountAndFirstCompletionAllocateNothing)
{
    testing_support::SolverGame t;
    ASSERT_NE(allocations.load(), 0);  // the counting is in effect (gtest allocated)
    for (int32_t difficulty : {1, 3}) {
        t.game.state.Difficulty = difficulty;
        t.game.GeneratePuzzle();
        Board board = t.game.state.board;
        const long before = allocations.load();
        const CounterResult count = CountCompletions(board);
        const SearchList list = BuildSearchList(board);
        const FirstCompletion first = FindFirstCompletion(board, list);
        EXPECT_EQ(allocations.load(), before);
        EXPECT_GT(count.Count, 0);
        EXPECT_TRUE(first.Found);
    }
}

}  // namespace
}  // namespace quarvelo
