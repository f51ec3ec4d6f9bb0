// The solvability check and the solution counter on hand-made boards: no
// completion, exactly one, several through neutral elements, the cap rule,
// the cap by count, several current positions, no free cell.
#include <gtest/gtest.h>

#include <vector>

#include "reference/literal_search.h"
#include "solver/free_cell_search.h"
#include "solver_fixture.h"

namespace quarvelo {
namespace {

using testing_support::GridValue;
using testing_support::Observe;
using testing_support::SolverGame;

// The solved grid with `open` cells freed (the first one current),
// `neutral` cells turned neutral and `changed` cells given another rune.
struct GridBoard : SolverGame {
    // The order of the loops decides when a cell is listed twice: `changed` overrides `neutral`,
    // and `open` overrides both. With no open cell there is no current position either, and
    // CurrentCell keeps the value it had.
    GridBoard(const std::vector<int>& open, const std::vector<int>& neutral = {},
              const std::vector<std::pair<int, int32_t>>& changed = {})
    {
        for (int n = 1; n <= kCellCount; ++n) game.board[n].Value = GridValue(n);
        for (int n : neutral) game.board[n].Value = Neutral;
        for (auto [n, v] : changed) game.board[n].Value = v;
        for (int n : open) game.board[n].Value = Empty;
        if (!open.empty()) {
            game.CurrentCell = open.front();
            game.board[open.front()].Value = Current;
        }
        // A marker text: if it is still there after a run, the label was not written.
        game.Window.Label10.Caption = "vorher";
    }
};

// One board and what both buttons must make of it. The counter test uses all fields, the
// solvability test only whether `count` is above zero.
struct CountCase {
    const char* name;
    std::vector<int> open;
    std::vector<int> neutral;
    std::vector<std::pair<int, int32_t>> changed;
    int32_t count;
    const char* panel;
    int32_t flagAfter;  // -1: as before the run
};

// A count of 10000 need not mean that many completions. With only cells 5 and 31 open there are at
// most 36 fillings, yet 10000 is expected, because a completion with rune 6 in the last free cell
// sends the counter on to the cap. Those cases also leave the flag at 0, the others with free
// cells at 1.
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
        // Both starting values are needed to show that a run with free cells sets the flag by
        // itself, whereas the board without free cells leaves it as it was.
        for (const int32_t flagBefore : {0, 1}) {
            SCOPED_TRACE(c.name);
            GridBoard t(c.open, c.neutral, c.changed);
            t.game.ConflictFlag = flagBefore;
            const Board before = t.game.board;
            // Copied before the run, so that both versions start from the same state and Observe
            // can compare them afterwards.
            Game literal = t.game;

            t.game.Button5Click();
            reference::Button5Click(literal);

            EXPECT_EQ(t.game.SolutionCount, c.count);
            EXPECT_EQ(t.game.Window.Panel2.Caption, c.panel);
            EXPECT_EQ(t.game.Window.Panel2.Color, c.count == 0 ? kRed : kDarkGreen);
            // The counter writes this label only when it finds a completion; with none the marker
            // text has to survive. The solvability check, in contrast, writes a verdict either
            // way.
            EXPECT_EQ(t.game.Window.Label10.Caption, c.count == 0 ? "vorher" : "möglich");
            if (c.count > 0) {
                EXPECT_EQ(t.game.Window.Label10.Color, kDarkGreen);
            }
            EXPECT_EQ(t.game.ConflictFlag, c.flagAfter < 0 ? flagBefore : c.flagAfter);
            for (int n = 1; n <= kCellCount; ++n) EXPECT_EQ(t.game.board[n].Value, before[n].Value) << n;
            EXPECT_EQ(Observe(t.game), Observe(literal));
        }
    }
}

TEST(SolvabilityCheck, VerdictAndRestoredBoardTwiceInARow)
{
    for (const CountCase& c : kCases) {
        SCOPED_TRACE(c.name);
        GridBoard t(c.open, c.neutral, c.changed);
        // Puts a mark on the board with the pool moved on to match, because the check has to take
        // old marks away.
        t.game.PlacePicture(kFirstMark, 3);
        t.game.MarkPoolNext = kFirstMark + 1;
        const Board before = t.game.board;
        // The second run starts from what the first one left, not from a fresh board, so a cell,
        // flag or label left in a wrong state would show up here.
        for (int run = 0; run < 2; ++run) {
            Game literal = t.game;
            t.game.Button4Click();
            reference::Button4Click(literal);
            EXPECT_EQ(t.game.Window.Label10.Caption, c.count > 0 ? "möglich" : "unmöglich");
            EXPECT_EQ(t.game.Window.Label10.Color, c.count > 0 ? kDarkGreen : kRed);
            EXPECT_FALSE(t.game.Window.Images[kFirstMark].Visible);
            for (int n = 1; n <= kCellCount; ++n) EXPECT_EQ(t.game.board[n].Value, before[n].Value) << n;
            EXPECT_EQ(Observe(t.game), Observe(literal));
        }
    }
}

TEST(SolutionCounter, CapReachedByCountingWhenSixCannotEndAnyCompletion)
{
    // Rune 6 beside the last cell keeps it out of every completion; an almost
    // empty board has far more than the cap.
    SolverGame t;
    // Keeps 6 out of cell 36, the last free one, so the jump to the cap that a final 6 causes
    // cannot happen and 10000 has to be reached one by one.
    t.game.board[35].Value = 6;
    t.game.board[1].Value = Current;
    Game literal = t.game;

    t.game.Button5Click();
    reference::Button5Click(literal);

    EXPECT_EQ(t.game.SolutionCount, kSolutionCap);
    EXPECT_EQ(t.game.Window.Panel2.Caption, "10000< Lösungswege offen");
    EXPECT_EQ(t.game.board[1].Value, Current);
    // The search is cut off in the middle of its work, so the cells it had filled must still be
    // emptied.
    EXPECT_EQ(t.game.board[2].Value, Empty);
    EXPECT_EQ(Observe(t.game), Observe(literal));  // the flag of the check after the 10000th
}

TEST(SolutionCounter, OnlyTheLastCurrentPositionComesBack)
{
    GridBoard t({5, 20, 36});
    // Cell 5 is already current, so the board now has two such cells. The searches put back only
    // the later one, cell 20, and cell 5 comes back Empty although CurrentCell still names it.
    t.game.board[20].Value = Current;
    for (auto run : {&Game::Button4Click, &Game::Button5Click}) {
        // Each button gets its own copy, as the first run would already have removed one of the
        // two current positions.
        Game g = t.game;
        (g.*run)();
        EXPECT_EQ(g.board[5].Value, Empty);
        EXPECT_EQ(g.board[20].Value, Current);
        EXPECT_EQ(g.board[36].Value, Empty);
        EXPECT_EQ(g.CurrentCell, 5);  // the searches never move it
    }
}

TEST(SolutionCounter, Button7WritesItsPatternAndCountsAroundIt)
{
    SolverGame t;
    t.game.board[30].Value = Current;
    Game literal = t.game;
    // Fills cells 1 to 6 and 13 to 18, 12 in all. Cell 30 lies outside them, so the current
    // position must survive.
    const std::vector<std::pair<int, int32_t>> pattern = {
        {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {13, 3}, {14, 4}, {15, 5}, {16, 6}, {17, 1}, {18, 2}};
    // The expected result is built by hand: the pattern first, then the plain count. Button7Click
    // must come to the same state in one call.
    for (auto [n, v] : pattern) literal.board[n].Value = v;
    reference::Button5Click(literal);

    t.game.Button7Click();

    EXPECT_EQ(Observe(t.game), Observe(literal));
    EXPECT_EQ(t.game.board[30].Value, Current);
    EXPECT_EQ(CountOccupied(t.game.board), 12);
    // The pattern goes into the board values alone, so none of its runes may show a picture.
    for (int p = FirstRunePicture(1); p <= kMystery; ++p) EXPECT_FALSE(t.game.Window.Images[p].Visible);
}

}  // namespace
}  // namespace quarvelo
