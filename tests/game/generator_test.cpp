// The generator with replayed draws: the template, the rune order, the
// mystery slot drawn again, what every puzzle has, and the difficulty loop.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/game_internal.h"
#include "game/outcome.h"
#include "game/solver_fixture.h"
#include "reference/literal_search.h"
#include "search/free_cell_search.h"

namespace quarvelo {
namespace {

using testing_support::SameState;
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
        const Picture& p = StateOf(g).Window.Pictures[FirstRunePicture(rune)];
        if (StateOf(g).Cells[n].Value == rune && n != StateOf(g).MysteryCell && p.Left == LeftOf(n) &&
            p.Top == TopOf(n))
            return n;
    }
    return 0;
}

TEST(Generator, KeptOrderBuildsTheTemplateItself)
{
    // Clue slot s for every rune shows box s of the full grid; the mystery
    // element takes rune 1's next slot. Six attempts show all 36 cells.
    OneBasedArray<int32_t, 37> grid{};
    for (int s = 0; s < 6; ++s) {
        SolverGame t;
        Queue(t.random, kKeepOrder, {0, (s + 1) % 6, s, s, s, s, s, s, 0});
        GameInternals::SetUpPuzzle(t.game);
        EXPECT_TRUE(t.random.draws.empty());
        EXPECT_EQ(t.random.bounds, (std::vector<int>{6, 5, 4, 3, 2, 1, 6, 6, 6, 6, 6, 6, 6, 6, 29}));
        for (int r = 1; r <= 6; ++r) {
            const int cell = ClueCell(t.game, r);
            ASSERT_NE(cell, 0) << r;
            EXPECT_EQ(BoxOf(cell), s + 1);
            grid[cell] = r;
        }
        grid[StateOf(t.game).MysteryCell] = StateOf(t.game).Cells[StateOf(t.game).MysteryCell].Value;
    }
    for (int k = 1; k <= 6; ++k)
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(grid[FullPattern[6 * (k - 1) + i]], k);
    const int row1[] = {1, 2, 3, 4, 5, 6};
    const int row4[] = {2, 1, 4, 3, 6, 5};
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(grid[CellAt(1, c)], row1[c - 1]);
        EXPECT_EQ(grid[CellAt(4, c)], row4[c - 1]);
    }
}

TEST(Generator, EachDrawSwapsIntoThePlaceCountedDownFromSix)
{
    // j = 1 every time: 6 and 1 swap, then 5 and 1, ... order 2 3 4 5 6 1,
    // so entry k of the template carries rune k + 1 and entry 6 rune 1.
    SolverGame t;
    Queue(t.random, {0, 0, 0, 0, 0, 0}, {5, 5, 0, 0, 0, 0, 0, 0, 0});
    GameInternals::SetUpPuzzle(t.game);
    // Box 1 holds template entries 1..6 in cells 1..6.
    for (int r = 2; r <= 6; ++r) EXPECT_EQ(ClueCell(t.game, r), r - 1);
    EXPECT_EQ(ClueCell(t.game, 1), 6);
    EXPECT_EQ(StateOf(t.game).MysteryCell, 32);  // rune 6 is entry 5; its cell in box 6
}

TEST(Generator, MysterySlotIsDrawnAgainWhileItMeetsTheClue)
{
    // Mystery rune 3 in its slot 5 (cell 29); rune 3's clue draws slot 5 too,
    // so the mystery slot is drawn again: 5 once more, then 2 (cell 10).
    SolverGame t;
    Queue(t.random, kKeepOrder, {2, 4, 0, 0, 4, 4, 1, 0, 0, 0, 7});
    GameInternals::SetUpPuzzle(t.game);
    EXPECT_TRUE(t.random.draws.empty());
    EXPECT_EQ(t.random.bounds, (std::vector<int>{6, 5, 4, 3, 2, 1, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 29}));
    EXPECT_EQ(ClueCell(t.game, 3), 29);
    EXPECT_EQ(StateOf(t.game).MysteryCell, 10);
    EXPECT_EQ(StateOf(t.game).Cells[10].Value, 3);
}

TEST(Generator, EveryAttemptLeavesAFreshPuzzle)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        SolverGame t;
        t.random.state = seed;
        Game& g = t.game;
        // What a finished game leaves behind.
        for (int n = 1; n <= kCellCount; ++n) StateOf(g).Cells[n].Value = 1 + n % 7;
        StateOf(g).Window.Pictures.Take(Neutral, 4);
        StateOf(g).Window.Pictures.Take(2, 9);
        StateOf(g).Window.Pictures.Place(kFirstMark, 3);
        StateOf(g).Window.Pictures.MarkPoolNext = kFirstMark + 1;
        StateOf(g).Window.Label1 =
            Label{"Schade...leider nicht erfolgreich gelöst!", 52, 336, 10, false, true, true, kBlack};
        StateOf(g).Window.Label1.Words = ResultText(Ending::Lost, 0, 0);
        StateOf(g).Window.Button3 = Button{"| | | |", false};
        StateOf(g).UndoArmed = true;
        StateOf(g).UndoRemaining = 2;
        StateOf(g).NeutralCount = 3;
        StateOf(g).GameActive = true;

        GameInternals::SetUpPuzzle(g);

        std::set<int32_t> clueRunes;
        int empty = 0, current = 0;
        for (int n = 1; n <= kCellCount; ++n) {
            const int32_t v = StateOf(g).Cells[n].Value;
            empty += v == Empty;
            current += v == Current;
            if (v >= 1 && v <= 6 && n != StateOf(g).MysteryCell) clueRunes.insert(v);
            if (IsOccupied(v)) {
                int32_t flag = 1;
                CheckCell(StateOf(g).Cells, n, flag);
                EXPECT_EQ(flag, 0) << n;
            }
        }
        EXPECT_EQ(CountOccupied(StateOf(g).Cells), 7);
        EXPECT_EQ(empty, 28);
        EXPECT_EQ(current, 1);
        EXPECT_EQ(StateOf(g).Cells[StateOf(g).CurrentCell].Value, Current);
        EXPECT_EQ(StateOf(g).FreeCellCount, 29);
        EXPECT_EQ(clueRunes.size(), 6u);

        const int32_t mysteryRune = StateOf(g).Cells[StateOf(g).MysteryCell].Value;
        const int clue = ClueCell(g, mysteryRune);
        EXPECT_NE(BoxOf(clue), BoxOf(StateOf(g).MysteryCell));
        EXPECT_NE(RowOf(clue), RowOf(StateOf(g).MysteryCell));
        EXPECT_NE(ColumnOf(clue), ColumnOf(StateOf(g).MysteryCell));

        for (int p = FirstRunePicture(1); p <= kMystery; ++p) {
            const bool given =
                p == kMystery || (p <= LastRunePicture(6) && (p - FirstRunePicture(1)) % 6 == 0);
            EXPECT_EQ(StateOf(g).Window.Pictures[p].Visible, given) << p;
        }
        const Picture& mystery = StateOf(g).Window.Pictures.Images[kMystery];
        EXPECT_EQ(mystery.Left, LeftOf(StateOf(g).MysteryCell));
        EXPECT_EQ(mystery.Top, TopOf(StateOf(g).MysteryCell));
        for (int r = 1; r <= 6; ++r)
            EXPECT_EQ(StateOf(g).Window.Pictures.RunePoolNext[r], FirstRunePicture(r) + 1);
        EXPECT_EQ(StateOf(g).Window.Pictures.NeutralPoolNext, kFirstNeutral);
        EXPECT_FALSE(StateOf(g).Window.Pictures.Images[kFirstMark].Visible);

        EXPECT_EQ(StateOf(g).Window.Label1.Caption, "00:00");
        EXPECT_FALSE(StateOf(g).Window.Label1.Words) << "the result would show in place of the clock";
        EXPECT_TRUE(StateOf(g).Window.Label1.Bold);
        EXPECT_FALSE(StateOf(g).Window.Label1.Italic);
        EXPECT_EQ(StateOf(g).Window.Label1.PointSize, 14);
        EXPECT_EQ(StateOf(g).Window.Label1.Left, 144);
        EXPECT_EQ(StateOf(g).Window.Label1.Top, 336);
        EXPECT_TRUE(StateOf(g).Window.Timer1Enabled);
        EXPECT_EQ(StateOf(g).ClockMinutes, 0);
        EXPECT_EQ(StateOf(g).ClockSeconds, 1);
        EXPECT_EQ(StateOf(g).Window.Button3.Caption, "| | | | |");
        EXPECT_TRUE(StateOf(g).Window.Button3.Visible);
        EXPECT_FALSE(StateOf(g).UndoArmed);
        // Set by the new-game dialog or by play, not by the generator.
        EXPECT_EQ(StateOf(g).UndoRemaining, 2);
        EXPECT_EQ(StateOf(g).NeutralCount, 3);
        EXPECT_TRUE(StateOf(g).GameActive);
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
        StateOf(real.game).Difficulty = StateOf(literal.game).Difficulty = c.difficulty;

        real.game.GeneratePuzzle();
        reference::GeneratePuzzle(literal.game);

        // Same draws, same attempts, same puzzle and verdicts: dropping a
        // hard puzzle early changes nothing that can be seen.
        EXPECT_TRUE(SameState(StateOf(literal.game), StateOf(real.game)));
        EXPECT_EQ(real.random.bounds, literal.random.bounds);
        EXPECT_EQ(StateOf(real.game).Window.Label10.Caption, "möglich");
        if (c.difficulty == 1) {
            EXPECT_EQ(StateOf(real.game).SolutionCount, kSolutionCap);
            EXPECT_EQ(StateOf(real.game).Window.Panel2.Caption, "10000< Lösungswege offen");
        }
        if (c.difficulty == 2) {
            EXPECT_EQ(StateOf(real.game).GeneratorAttempts, 1);
        }
        if (c.difficulty == 3) {
            EXPECT_LE(StateOf(real.game).SolutionCount, kHardBound);
        }
        EXPECT_EQ(CountOccupied(StateOf(real.game).Cells), 7);
    }
}

TEST(Generator, HardKeepsAPuzzleWithExactlyTheBoundOfCompletions)
{
    // Kept rune order, mystery rune 3 on slot 2, clue slots 1 0 0 2 2 5: 500 completions.
    SolverGame t;
    Queue(t.random, kKeepOrder, {2, 2, 1, 0, 0, 2, 2, 5, 0});
    StateOf(t.game).Difficulty = 3;

    t.game.GeneratePuzzle();

    EXPECT_EQ(StateOf(t.game).GeneratorAttempts, 1);
    EXPECT_EQ(StateOf(t.game).SolutionCount, kHardBound);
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
