// The solvability check and the solution counter on hand-made boards: no
// completion, exactly one, several through neutral elements, the cap rule,
// the cap by count, several current positions, no free cell.
#include <gtest/gtest.h>

#include <vector>

#include "game/game_internal.h"
#include "game/solver_fixture.h"
#include "reference/literal_search.h"
#include "search/free_cell_search.h"

namespace quarvelo {
namespace {

using testing_support::SameState;
using testing_support::SolvedValue;
using testing_support::SolverGame;

// The solved grid with `open` cells freed (the first one current),
// `neutral` cells turned neutral and `changed` cells given another rune.
struct GridBoard : SolverGame {
    // The freed cells are written last, so a cell named in `open` ends up free even if it is also
    // listed as neutral or changed. An empty `open` leaves no Current cell on the board and
    // CurrentCell as SolverGame set it.
    GridBoard(const std::vector<int>& open, const std::vector<int>& neutral = {},
              const std::vector<std::pair<int, int32_t>>& changed = {})
    {
        for (int n = 1; n <= kCellCount; ++n) StateOf(game).Cells[n].Value = SolvedValue(n);
        for (int n : neutral) StateOf(game).Cells[n].Value = Neutral;
        for (auto [n, v] : changed) StateOf(game).Cells[n].Value = v;
        for (int n : open) StateOf(game).Cells[n].Value = Empty;
        if (!open.empty()) {
            StateOf(game).CurrentCell = open.front();
            StateOf(game).Cells[open.front()].Value = Current;
        }
        // This differs from both verdicts, so a run that leaves the label alone can be told from
        // one that writes it.
        StateOf(game).Window.Label10.Caption = "vorher";
    }
};

// One board for both tests below. The counter test uses all the expected values, the solvability
// test only whether count is above zero.
struct CountCase {
    const char* name;
    std::vector<int> open;
    std::vector<int> neutral;
    std::vector<std::pair<int, int32_t>> changed;
    // Fillings of the free cells. 10000 can also stand for a cap that was jumped to: with two free
    // cells taking runes 1 to 6 there are at most 36 fillings, so counting alone could not reach
    // it.
    int32_t count;
    const char* panel;
    // The same value must come out whether the flag was 0 or 1 before the run. Only the board
    // without a free cell leaves the flag untouched.
    int32_t flagAfter;  // -1: as before the run
};

const CountCase kCases[] = {
    {"forced cells, the last one holds 5", {5, 20, 36}, {}, {}, 1, "1 Lösungswege offen", 1},
    {"neutrals leave the last cell runes 1 and 5", {5, 20, 36}, {12, 32}, {}, 2, "2 Lösungswege offen", 1},
    {"the first completion ends in 6", {5, 31}, {}, {}, 10000, "10000< Lösungswege offen", 0},
    // 36 takes 5, then 6; the 7 that follows meets the neutral element in
    // its row, and counting goes on from 8.
    {"6 after an earlier completion, 7 meets a neutral",
     {5, 36},
     {11, 26, 31},
     {},
     10000,
     "10000< Lösungswege offen",
     0},
    {"a dead cell behind forced ones", {5, 20, 36}, {}, {{12, 5}}, 0, "0 Lösungswege offen", 1},
    {"a dead first cell", {1, 2, 36}, {}, {{3, 1}}, 0, "0 Lösungswege offen", 1},
    {"no free cell", {}, {}, {}, 1, "1 Lösungswege offen", -1},
};

TEST(SolutionCounter, HandMadeBoards)
{
    for (const CountCase& c : kCases) {
        // Both starting values are tried, so a flag left over from before the run cannot pass for
        // one the run has set.
        for (const int32_t flagBefore : {0, 1}) {
            SCOPED_TRACE(c.name);
            GridBoard t(c.open, c.neutral, c.changed);
            StateOf(t.game).ConflictFlag = flagBefore;
            const Board before = StateOf(t.game).Cells;
            // Copied before either search runs, so that both start from the same state.
            Game literal = t.game;

            t.game.CountSolutions();
            reference::CountSolutions(literal);

            EXPECT_EQ(StateOf(t.game).SolutionCount, c.count);
            EXPECT_EQ(StateOf(t.game).Window.Panel2.Caption, c.panel);
            EXPECT_EQ(StateOf(t.game).Window.Panel2.Color, c.count == 0 ? kRed : kDarkGreen);
            // The counter writes a verdict only when it found a completion; at zero the label
            // keeps its old caption. The solvability check differs here and writes "unmöglich".
            EXPECT_EQ(StateOf(t.game).Window.Label10.Caption, c.count == 0 ? "vorher" : "möglich");
            if (c.count > 0) {
                EXPECT_EQ(StateOf(t.game).Window.Label10.Color, kDarkGreen);
            }
            EXPECT_EQ(StateOf(t.game).ConflictFlag, c.flagAfter < 0 ? flagBefore : c.flagAfter);
            // Runes tried in free cells must be gone again, with Empty and Current back where they
            // stood.
            for (int n = 1; n <= kCellCount; ++n)
                EXPECT_EQ(StateOf(t.game).Cells[n].Value, before[n].Value) << n;
            EXPECT_TRUE(SameState(StateOf(literal), StateOf(t.game)));
        }
    }
}

// The second run starts from what the first one left behind, so a cell not restored or a flag not
// reset would show up there.
TEST(SolvabilityCheck, VerdictAndRestoredBoardTwiceInARow)
{
    for (const CountCase& c : kCases) {
        SCOPED_TRACE(c.name);
        GridBoard t(c.open, c.neutral, c.changed);
        // A conflict mark is on show and taken from its pool, so the check has something to hide.
        StateOf(t.game).Window.Pictures.Place(kFirstMark, 3);
        StateOf(t.game).Window.Pictures.MarkPoolNext = kFirstMark + 1;
        const Board before = StateOf(t.game).Cells;
        for (int run = 0; run < 2; ++run) {
            Game literal = t.game;
            t.game.CheckSolvability();
            reference::CheckSolvability(literal);
            EXPECT_EQ(StateOf(t.game).Window.Label10.Caption, c.count > 0 ? "möglich" : "unmöglich");
            EXPECT_EQ(StateOf(t.game).Window.Label10.Color, c.count > 0 ? kDarkGreen : kRed);
            EXPECT_FALSE(StateOf(t.game).Window.Pictures.Images[kFirstMark].Visible);
            for (int n = 1; n <= kCellCount; ++n)
                EXPECT_EQ(StateOf(t.game).Cells[n].Value, before[n].Value) << n;
            EXPECT_TRUE(SameState(StateOf(literal), StateOf(t.game)));
        }
    }
}

TEST(SolutionCounter, CapReachedByCountingWhenSixCannotEndAnyCompletion)
{
    // Rune 6 beside the last cell keeps it out of every completion; an almost
    // empty board has far more than the cap.
    SolverGame t;
    // Without this rune a completion ending in 6 would jump to the cap, and the count itself would
    // go untested.
    StateOf(t.game).Cells[35].Value = 6;
    StateOf(t.game).Cells[1].Value = Current;
    Game literal = t.game;

    t.game.CountSolutions();
    reference::CountSolutions(literal);

    EXPECT_EQ(StateOf(t.game).SolutionCount, kSolutionCap);
    EXPECT_EQ(StateOf(t.game).Window.Panel2.Caption, "10000< Lösungswege offen");
    // The search stops with many completions unvisited, and must still clear what it filled in.
    EXPECT_EQ(StateOf(t.game).Cells[1].Value, Current);
    EXPECT_EQ(StateOf(t.game).Cells[2].Value, Empty);
    EXPECT_TRUE(SameState(StateOf(literal), StateOf(t.game)));  // the flag of the check after the 10000th
}

TEST(SolutionCounter, OnlyTheLastCurrentPositionComesBack)
{
    // The constructor makes cell 5 current; the next line adds a second Current at 20 without
    // moving CurrentCell.
    GridBoard t({5, 20, 36});
    StateOf(t.game).Cells[20].Value = Current;
    // The unary plus turns each lambda into a plain function pointer. Without it the two have
    // different types and the list could not be deduced.
    for (auto run : {+[](Game& g) { g.CheckSolvability(); }, +[](Game& g) { g.CountSolutions(); }}) {
        Game g = t.game;
        run(g);
        // Cell 5 was Current as well but comes back Empty, since only the later position, 20, is
        // restored.
        EXPECT_EQ(StateOf(g).Cells[5].Value, Empty);
        EXPECT_EQ(StateOf(g).Cells[20].Value, Current);
        EXPECT_EQ(StateOf(g).Cells[36].Value, Empty);
        EXPECT_EQ(StateOf(g).CurrentCell, 5);  // the searches never move it
    }
}

TEST(SolutionCounter, Button7WritesItsPatternAndCountsAroundIt)
{
    SolverGame t;
    // Cell 30 lies outside the pattern, so writing the pattern does not overwrite the current
    // position.
    StateOf(t.game).Cells[30].Value = Current;
    Game literal = t.game;
    const std::vector<std::pair<int, int32_t>> pattern = {
        {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {13, 3}, {14, 4}, {15, 5}, {16, 6}, {17, 1}, {18, 2}};
    // The reference gets the pattern by hand and only counts, so equal states show that the button
    // does these two things and no more.
    for (auto [n, v] : pattern) StateOf(literal).Cells[n].Value = v;
    reference::CountSolutions(literal);

    GameInternals::CountFixedPattern(t.game);

    EXPECT_TRUE(SameState(StateOf(literal), StateOf(t.game)));
    EXPECT_EQ(StateOf(t.game).Cells[30].Value, Current);
    // The 12 pattern cells alone; the Current cell does not count as occupied.
    EXPECT_EQ(CountOccupied(StateOf(t.game).Cells), 12);
    // The pattern goes into the cells only, and no rune, neutral or mystery picture is shown for
    // it.
    for (int p = FirstRunePicture(1); p <= kMystery; ++p)
        EXPECT_FALSE(StateOf(t.game).Window.Pictures.Images[p].Visible);
}

}  // namespace
}  // namespace quarvelo
