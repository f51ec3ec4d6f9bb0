// The generator with replayed draws: the template, the rune order, the
// mystery slot drawn again, what every puzzle has, and the difficulty loop.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "reference/literal_search.h"
#include "solver/free_cell_search.h"
#include "solver_fixture.h"

namespace quarvelo {
namespace {

using testing_support::Observe;
using testing_support::SolverGame;

// Six draws that keep the rune order as it is (j = i every time).
const std::vector<int> kKeepOrder = {5, 4, 3, 2, 1, 0};

// Queues the rune-order draws, then the rest of one attempt's draws.
void Queue(testing_support::ScriptedRandom& random, const std::vector<int>& order,
           const std::vector<int>& rest)
{
    random.draws.assign(order.begin(), order.end());
    random.draws.insert(random.draws.end(), rest.begin(), rest.end());
}

int ClueCell(const Game& g, int rune)
{
    for (int n = 1; n <= kCellCount; ++n) {
        const Picture& p = g.Window.Images[static_cast<std::size_t>(FirstRunePicture(rune))];
        if (g.board[n].Value == rune && n != g.MysteryCell && p.Left == g.board[n].Left &&
            p.Top == g.board[n].Top)
            return n;
    }
    return 0;
}

TEST(Generator, KeptOrderBuildsTheTemplateItself)
{
    // Clue slot s for every rune shows box s of the full grid; the mystery
    // element takes rune 1's next slot. Six attempts show all 36 cells.
    std::array<int32_t, 37> grid{};
    for (int s = 0; s < 6; ++s) {
        SolverGame t;
        Queue(t.random, kKeepOrder, {0, (s + 1) % 6, s, s, s, s, s, s, 0});
        SetUpPuzzle(t.game);
        EXPECT_TRUE(t.random.draws.empty());
        EXPECT_EQ(t.random.bounds, (std::vector<int>{6, 5, 4, 3, 2, 1, 6, 6, 6, 6, 6, 6, 6, 6, 29}));
        for (int r = 1; r <= 6; ++r) {
            const int cell = ClueCell(t.game, r);
            ASSERT_NE(cell, 0) << r;
            EXPECT_EQ(BoxOf(cell), s + 1);
            grid[static_cast<std::size_t>(cell)] = r;
        }
        grid[static_cast<std::size_t>(t.game.MysteryCell)] = t.game.board[t.game.MysteryCell].Value;
    }
    for (int k = 1; k <= 6; ++k)
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(grid[static_cast<std::size_t>(FullPattern[6 * (k - 1) + i])], k);
    const int row1[] = {1, 2, 3, 4, 5, 6};
    const int row4[] = {2, 1, 4, 3, 6, 5};
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(grid[static_cast<std::size_t>(CellAt(1, c))], row1[c - 1]);
        EXPECT_EQ(grid[static_cast<std::size_t>(CellAt(4, c))], row4[c - 1]);
    }
}

TEST(Generator, EachDrawSwapsIntoThePlaceCountedDownFromSix)
{
    // j = 1 every time: 6 and 1 swap, then 5 and 1, ... order 2 3 4 5 6 1,
    // so entry k of the template carries rune k + 1 and entry 6 rune 1.
    SolverGame t;
    Queue(t.random, {0, 0, 0, 0, 0, 0}, {5, 5, 0, 0, 0, 0, 0, 0, 0});
    SetUpPuzzle(t.game);
    // Box 1 holds template entries 1..6 in cells 1..6.
    for (int r = 2; r <= 6; ++r) EXPECT_EQ(ClueCell(t.game, r), r - 1);
    EXPECT_EQ(ClueCell(t.game, 1), 6);
    EXPECT_EQ(t.game.MysteryCell, 32);  // rune 6 is entry 5; its cell in box 6
}

TEST(Generator, MysterySlotIsDrawnAgainWhileItMeetsTheClue)
{
    // Mystery rune 3 in its slot 5 (cell 29); rune 3's clue draws slot 5 too,
    // so the mystery slot is drawn again: 5 once more, then 2 (cell 10).
    SolverGame t;
    Queue(t.random, kKeepOrder, {2, 4, 0, 0, 4, 4, 1, 0, 0, 0, 7});
    SetUpPuzzle(t.game);
    EXPECT_TRUE(t.random.draws.empty());
    EXPECT_EQ(t.random.bounds, (std::vector<int>{6, 5, 4, 3, 2, 1, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 29}));
    EXPECT_EQ(ClueCell(t.game, 3), 29);
    EXPECT_EQ(t.game.MysteryCell, 10);
    EXPECT_EQ(t.game.board[10].Value, 3);
}

TEST(Generator, EveryAttemptLeavesAFreshPuzzle)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        SolverGame t;
        t.random.state = seed;
        Game& g = t.game;
        // What a finished game leaves behind.
        for (int n = 1; n <= kCellCount; ++n) g.board[n].Value = 1 + n % 7;
        g.TakePiecePicture(Neutral, 4);
        g.TakePiecePicture(2, 9);
        g.PlacePicture(kFirstMark, 3);
        g.MarkPoolNext = kFirstMark + 1;
        g.Window.Label1 =
            Label{"Schade...leider nicht erfolgreich gelöst!", 52, 336, 10, false, true, true, kBlack};
        g.Window.Button3 = Button{"| | | |", false};
        g.UndoArmed = true;
        g.UndoRemaining = 2;
        g.NeutralCount = 3;
        g.GameActive = true;

        SetUpPuzzle(g);

        std::set<int32_t> clueRunes;
        int empty = 0, current = 0;
        for (int n = 1; n <= kCellCount; ++n) {
            const int32_t v = g.board[n].Value;
            empty += v == Empty;
            current += v == Current;
            if (v >= 1 && v <= 6 && n != g.MysteryCell) clueRunes.insert(v);
            if (IsOccupied(v)) {
                int32_t flag = 1;
                CheckCell(g.board, n, flag);
                EXPECT_EQ(flag, 0) << n;
            }
        }
        EXPECT_EQ(CountOccupied(g.board), 7);
        EXPECT_EQ(empty, 28);
        EXPECT_EQ(current, 1);
        EXPECT_EQ(g.board[g.CurrentCell].Value, Current);
        EXPECT_EQ(g.FreeCellCount, 29);
        EXPECT_EQ(clueRunes.size(), 6u);

        const int32_t mysteryRune = g.board[g.MysteryCell].Value;
        const int clue = ClueCell(g, mysteryRune);
        EXPECT_NE(BoxOf(clue), BoxOf(g.MysteryCell));
        EXPECT_NE(RowOf(clue), RowOf(g.MysteryCell));
        EXPECT_NE(ColumnOf(clue), ColumnOf(g.MysteryCell));

        for (int p = FirstRunePicture(1); p <= kMystery; ++p) {
            const bool given =
                p == kMystery || (p <= LastRunePicture(6) && (p - FirstRunePicture(1)) % 6 == 0);
            EXPECT_EQ(g.Window.Images[static_cast<std::size_t>(p)].Visible, given) << p;
        }
        const Picture& mystery = g.Window.Images[kMystery];
        EXPECT_EQ(mystery.Left, g.board[g.MysteryCell].Left);
        EXPECT_EQ(mystery.Top, g.board[g.MysteryCell].Top);
        for (int r = 1; r <= 6; ++r)
            EXPECT_EQ(g.RunePoolNext[static_cast<std::size_t>(r)], FirstRunePicture(r) + 1);
        EXPECT_EQ(g.NeutralPoolNext, kFirstNeutral);
        EXPECT_FALSE(g.Window.Images[kFirstMark].Visible);

        EXPECT_EQ(g.Window.Label1.Caption, "00:00");
        EXPECT_TRUE(g.Window.Label1.Bold);
        EXPECT_FALSE(g.Window.Label1.Italic);
        EXPECT_EQ(g.Window.Label1.PointSize, 14);
        EXPECT_EQ(g.Window.Label1.Left, 144);
        EXPECT_EQ(g.Window.Label1.Top, 336);
        EXPECT_TRUE(g.Window.Timer1Enabled);
        EXPECT_EQ(g.ClockMinutes, 0);
        EXPECT_EQ(g.ClockSeconds, 1);
        EXPECT_EQ(g.Window.Button3.Caption, "| | | | |");
        EXPECT_TRUE(g.Window.Button3.Visible);
        EXPECT_FALSE(g.UndoArmed);
        // Set by the new-game dialog or by play, not by the generator.
        EXPECT_EQ(g.UndoRemaining, 2);
        EXPECT_EQ(g.NeutralCount, 3);
        EXPECT_TRUE(g.GameActive);
    }
}

TEST(Generator, DifficultyLoopMeetsItsBoundAndMatchesTheLiteralChecks)
{
    struct Case {
        int32_t difficulty;
        unsigned seed;
    };
    std::vector<Case> cases;
    for (unsigned seed : {11u, 12u, 13u, 14u, 15u})
        for (int32_t d : {1, 2, 3}) cases.push_back({d, seed});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " seed " << c.seed);
        SolverGame real, literal;
        real.random.state = literal.random.state = c.seed;
        real.game.Difficulty = literal.game.Difficulty = c.difficulty;

        real.game.Button6Click();
        reference::Button6Click(literal.game);

        // Same draws, same attempts, same puzzle and verdicts: dropping a
        // hard puzzle early changes nothing that can be seen.
        EXPECT_EQ(Observe(real.game), Observe(literal.game));
        EXPECT_EQ(real.random.bounds, literal.random.bounds);
        EXPECT_EQ(real.game.Window.Label10.Caption, "möglich");
        if (c.difficulty == 1) {
            EXPECT_EQ(real.game.SolutionCount, kSolutionCap);
            EXPECT_EQ(real.game.Window.Panel2.Caption, "10000< Lösungswege offen");
        }
        if (c.difficulty == 2) {
            EXPECT_EQ(real.game.GeneratorAttempts, 1);
        }
        if (c.difficulty == 3) {
            EXPECT_LE(real.game.SolutionCount, kHardBound);
        }
        EXPECT_EQ(CountOccupied(real.game.board), 7);
    }
}

TEST(Generator, HardKeepsAPuzzleWithExactlyTheBoundOfCompletions)
{
    // Kept rune order, mystery rune 3 on slot 2, clue slots 1 0 0 2 2 5: 500 completions.
    SolverGame t;
    Queue(t.random, kKeepOrder, {2, 2, 1, 0, 0, 2, 2, 5, 0});
    t.game.Difficulty = 3;

    t.game.Button6Click();

    EXPECT_EQ(t.game.GeneratorAttempts, 1);
    EXPECT_EQ(t.game.SolutionCount, kHardBound);
    EXPECT_TRUE(t.random.draws.empty());
}

TEST(Generator, DifficultyBounds)
{
    struct Case {
        int32_t difficulty, count;
        bool kept;
    };
    const Case cases[] = {{1, 9999, false}, {1, 10000, true}, {2, 0, true},      {2, 10000, true},
                          {3, 500, true},   {3, 501, false},  {3, 10000, false}, {3, 1, true}};
    for (const Case& c : cases)
        EXPECT_EQ(MeetsDifficulty(c.difficulty, c.count), c.kept) << c.difficulty << ' ' << c.count;
}

}  // namespace
}  // namespace quarvelo
