// The backtracking over the free cells behind the solvability check, the
// solution counter and solve and show.
//
// The search fills the cells that hold Empty or Current in ascending cell
// number and tries the runes in ascending order, so completions come in the
// order of the free cells' values read in cell order. Instead of writing each
// candidate into the board and scanning its units, it keeps one bitmask of
// runes per row, column and box; the outcome is the same, the work a fraction.
// Nothing is allocated: all state lives in fixed arrays on the stack.
#pragma once

#include <array>
#include <cstdint>

#include "board/board.h"

namespace quarvelo {

// The counter stops at this many completions.
constexpr int32_t kSolutionCap = 10000;

// The cells the search fills, in the order it fills them.
struct SearchList {
    std::array<int32_t, kCellCount> CellNo{};  // [0 .. N - 1]
    int N = 0;
    // The last cell that held Current when the list was built; 0 for none.
    int RememberedCurrent = 0;
};

SearchList BuildSearchList(const Board& board);

struct CounterResult {
    // Completions as the counter reports them: the exact number below the
    // cap, else kSolutionCap. A completion with rune 6 in the last listed
    // cell makes the counter's candidate of that cell run past the runes,
    // and every further pass then counts one more, so it ends at the cap.
    int32_t Count = 0;
    // Whether any candidate was written and checked, and the verdict of the
    // last such check (what the shared conflict flag holds afterwards).
    bool Checked = false;
    int32_t ConflictFlag = 0;
    // The run stopped at `enough` before the counter's own result was
    // known; only Count >= enough is meaningful then.
    bool CutShort = false;
};

// Counts the completions of `board` as the solution counter does, over
// `list` as BuildSearchList made it for this board. With `enough` below the
// cap the count stops as soon as it reaches `enough`. The board is only read.
CounterResult CountCompletions(const Board& board, const SearchList& list, int32_t enough = kSolutionCap);
// The same over the board's own search list.
CounterResult CountCompletions(const Board& board, int32_t enough = kSolutionCap);

struct FirstCompletion {
    bool Found = false;
    // On exhaustion: how many list entries, counted from the first, the
    // search wrote a candidate into (and so emptied again).
    int Reached = 0;
};

// Looks for the first completion in search order. When there is one, the
// listed cells receive its runes; otherwise the board is left untouched.
FirstCompletion FindFirstCompletion(Board& board, const SearchList& list);

}  // namespace quarvelo
