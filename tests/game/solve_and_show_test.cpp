// Solve and show: the first completion stays on the board with a picture on
// every rune cell; without completion only the searched cells are emptied.
#include <gtest/gtest.h>

#include <vector>

#include "game/game_internal.h"
#include "game/solver_fixture.h"
#include "reference/literal_search.h"

namespace quarvelo {
namespace {

using testing_support::SameState;
using testing_support::SolvedValue;
using testing_support::SolverGame;

// Runs SolveAndCheckEnd on whole boards and checks the values, pictures, captions and end flags it
// leaves. In most tests a copy of the game, taken just before the solve, goes through
// reference::SolveAndCheckEnd, and SameState holds the two states against each other. The boards
// cover a fresh puzzle, neutral elements, a dead end and a rune given too often. A picture is tied
// to a cell only by being visible with its corner on the cell's corner.
bool Covers(const Game& g, int picture, int cell)
{
    const Picture& p = StateOf(g).Window.Pictures[picture];
    return p.Visible && p.Left == LeftOf(cell) && p.Top == TopOf(cell);
}

TEST(SolveAndShow, FreshPuzzleEndsFullWithEveryRunePictureOnItsRune)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        SolverGame t;
        t.random.state = seed;
        GameInternals::SetUpPuzzle(t.game);
        StateOf(t.game).GameActive = true;
        // Raised by hand, so the check for 0 below passes only if the solve clears it.
        StateOf(t.game).ConflictFlag = 1;
        const int mystery = StateOf(t.game).MysteryCell;
        const int current = StateOf(t.game).CurrentCell;
        // Copied before the solve, because both runs must start from the same puzzle.
        Game literal = t.game;

        t.game.SolveAndCheckEnd();
        // Read before the reference run, so the count comes from this solve alone.
        EXPECT_EQ(t.dialogs.highScoreModals, 1);  // no neutral element: won
        reference::SolveAndCheckEnd(literal);

        EXPECT_TRUE(SameState(StateOf(literal), StateOf(t.game)));  // the first completion in search order
        EXPECT_EQ(StateOf(t.game).Window.Label10.Caption, "möglich");
        EXPECT_EQ(StateOf(t.game).ConflictFlag, 0);
        for (int r = 1; r <= 6; ++r) {
            // A cursor one past the last picture means that the rune's pool is used up.
            EXPECT_EQ(StateOf(t.game).Window.Pictures.RunePoolNext[r], LastRunePicture(r) + 1);
            for (int p = FirstRunePicture(r); p <= LastRunePicture(r); ++p) {
                int cells = 0;
                // Position alone is not enough: the cell must also hold rune r. A hidden picture,
                // or one on another rune's cell, counts 0 and fails.
                for (int n = 1; n <= kCellCount; ++n)
                    cells += Covers(t.game, p, n) && StateOf(t.game).Cells[n].Value == r;
                EXPECT_EQ(cells, 1) << "picture " << p;
            }
        }
        for (int n = 1; n <= kCellCount; ++n) {
            // A local flag, fresh for each cell, so a conflict is reported for the cell where it
            // was found and the game's own flag stays out of it.
            int32_t flag = 0;
            CheckCell(StateOf(t.game).Cells, n, flag);
            EXPECT_EQ(flag, 0) << n;
        }
        EXPECT_TRUE(Covers(t.game, kMystery, mystery));
        EXPECT_TRUE(Covers(t.game, kMarker, current));
        EXPECT_EQ(StateOf(t.game).CurrentCell, current);
        EXPECT_FALSE(StateOf(t.game).Window.Timer1Enabled);
        EXPECT_TRUE(StateOf(t.game).GameOver);
    }
}

TEST(SolveAndShow, NeutralElementsStayAndDecideTheEnd)
{
    struct Case {
        std::vector<int> neutral;
        bool won;
    };
    // Cell 9 is a given cell that loses its rune, cell 22 would otherwise be open. One neutral
    // element still wins, two lose.
    for (const Case& c : {Case{{9}, true}, Case{{9, 22}, false}}) {
        SolverGame t;
        // Every third cell is given, 12 of 36, which leaves 24 for the search and the neutral
        // elements.
        for (int n = 1; n <= kCellCount; ++n)
            StateOf(t.game).Cells[n].Value = n % 3 == 0 ? SolvedValue(n) : int32_t{Empty};
        for (int n : c.neutral) {
            StateOf(t.game).Cells[n].Value = Neutral;
            StateOf(t.game).Window.Pictures.Take(Neutral, n);
        }
        // Must follow the loop above, which has just set cell 1 to Empty because 1 % 3 is not 0.
        StateOf(t.game).Cells[1].Value = Current;

        t.game.SolveAndCheckEnd();

        // Neutral elements count as occupied, so a board that holds some can still be full.
        EXPECT_EQ(CountOccupied(StateOf(t.game).Cells), kCellCount);
        for (int n : c.neutral) EXPECT_EQ(StateOf(t.game).Cells[n].Value, Neutral);
        EXPECT_TRUE(StateOf(t.game).GameOver);
        EXPECT_EQ(t.dialogs.highScoreModals, c.won ? 1 : 0);
    }
}

TEST(SolveAndShow, WithoutCompletionOnlyTheSearchedCellsAreEmptied)
{
    struct Case {
        const char* name;
        std::vector<int> open;
        // Gets a rune that makes the board unsolvable: a 5 in cell 12 takes away the only rune
        // that would fit cell 36.
        int changedCell;
        int32_t changedTo;
        int current;
        // Empty if the search got as far as the current cell, Current if it gave up earlier and
        // never touched it.
        int32_t currentAfter;
    };
    const Case cases[] = {
        // Cells 5 and 20 are forced, 36 has no rune left: the search gets there.
        {"current reached", {5, 20, 36}, 12, 5, 36, Empty},
        // Cell 1 has no rune left: the search never gets past it.
        {"current never reached", {1, 2, 36}, 3, 1, 36, Current},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SolverGame t;
        for (int n = 1; n <= kCellCount; ++n) StateOf(t.game).Cells[n].Value = SolvedValue(n);
        StateOf(t.game).Cells[c.changedCell].Value = c.changedTo;
        for (int n : c.open) StateOf(t.game).Cells[n].Value = Empty;
        // Comes last because the current cell is also in the open list and was emptied by the line
        // before.
        StateOf(t.game).Cells[c.current].Value = Current;
        StateOf(t.game).CurrentCell = c.current;
        StateOf(t.game).Window.Pictures.Place(kMarker, c.current);
        StateOf(t.game).GameActive = true;
        StateOf(t.game).Window.Timer1Enabled = true;
        // Taken after the marker is placed, so the marker is among the pictures that must not
        // move.
        const auto picturesBefore = StateOf(t.game).Window.Pictures.Images;
        Game literal = t.game;

        t.game.SolveAndCheckEnd();
        reference::SolveAndCheckEnd(literal);

        EXPECT_TRUE(SameState(StateOf(literal), StateOf(t.game)));
        EXPECT_EQ(StateOf(t.game).Window.Label10.Caption, "unmöglich");
        EXPECT_EQ(StateOf(t.game).Window.Label10.Color, kRed);
        EXPECT_EQ(StateOf(t.game).Cells[c.current].Value, c.currentAfter);
        for (int n : c.open) {
            // The current cell may keep the value Current and was checked above.
            if (n == c.current) continue;
            EXPECT_EQ(StateOf(t.game).Cells[n].Value, Empty) << n;
        }
        // Picture numbers start at 1. Only the positions are compared here.
        for (std::size_t p = 1; p < picturesBefore.size(); ++p) {
            EXPECT_EQ(StateOf(t.game).Window.Pictures.Images[p].Left, picturesBefore[p].Left) << p;
            EXPECT_EQ(StateOf(t.game).Window.Pictures.Images[p].Top, picturesBefore[p].Top) << p;
        }
        EXPECT_FALSE(StateOf(t.game).Window.Timer1Enabled);
        // A failed search stops the clock but does not end the game.
        EXPECT_FALSE(StateOf(t.game).GameOver);
        EXPECT_EQ(StateOf(t.game).ConflictFlag, 0);
    }
}

TEST(SolveAndShow, ARuneGivenSevenTimesStopsThePicturesWithAMessage)
{
    // A damaged saved game: rune 1 a seventh time, in cell 2. The pool of
    // six pictures runs dry at the seventh 1 in cell order (cell 32).
    SolverGame t;
    for (int n = 1; n <= kCellCount; ++n) StateOf(t.game).Cells[n].Value = SolvedValue(n);
    StateOf(t.game).Cells[2].Value = 1;
    Game literal = t.game;

    t.game.SolveAndCheckEnd();
    reference::SolveAndCheckEnd(literal);

    EXPECT_TRUE(SameState(StateOf(literal), StateOf(t.game)));
    EXPECT_EQ(StateOf(t.game).Window.Label10.Caption, "Fehler beim platzieren");
    EXPECT_EQ(StateOf(t.game).Window.Label10.Color, kDarkGreen);
    // The seventh 1 finds the pool empty and leaves the cursor where the sixth put it.
    EXPECT_EQ(StateOf(t.game).Window.Pictures.RunePoolNext[1], LastRunePicture(1) + 1);
    // The sixth 1 in cell order is in cell 27 and gets the last picture.
    EXPECT_TRUE(Covers(t.game, LastRunePicture(1), 27));
    EXPECT_EQ(StateOf(t.game).Window.Pictures.RunePoolNext[6],
              LastRunePicture(6) + 1);  // all its cells come before 32
    EXPECT_EQ(StateOf(t.game).Window.Pictures.RunePoolNext[5], LastRunePicture(5));  // its cell 36 is skipped
    EXPECT_EQ(StateOf(t.game).ConflictFlag, 0);
    // Running out of pictures does not keep the game from ending, as the board is full.
    EXPECT_TRUE(StateOf(t.game).GameOver);
}

}  // namespace
}  // namespace quarvelo
