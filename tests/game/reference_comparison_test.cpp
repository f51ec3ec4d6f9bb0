// The real search against the reference search, on many boards of every
// kind the game can meet: fresh puzzles, boards in play with conflicts turned
// neutral or left standing, nearly solved grids, sparse boards, several or no
// current positions, full boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>

#include "game/game_internal.h"
#include "game/solver_fixture.h"
#include "reference/literal_search.h"
#include "search/free_cell_search.h"

namespace quarvelo {
namespace {

using testing_support::SameState;
using testing_support::SolvedValue;
using testing_support::SolverGame;

int Draw(std::mt19937& rng, int n)
{
    return static_cast<int>(rng() % static_cast<unsigned>(n));
}

void PutCurrents(Game& g, std::mt19937& rng, int howMany)
{
    for (int i = 0; i < howMany; ++i) {
        const int n = 1 + Draw(rng, kCellCount);
        if (StateOf(g).Cells[n].Value != Empty) continue;
        StateOf(g).Cells[n].Value = Current;
        StateOf(g).CurrentCell = n;
    }
}

// A generated puzzle, then some placements as a player might make them.
void PlayedPuzzle(Game& g, std::mt19937& rng, int placements)
{
    GameInternals::SetUpPuzzle(g);
    for (int i = 0; i < placements; ++i) {
        const int n = 1 + Draw(rng, kCellCount);
        if (StateOf(g).Cells[n].Value != Empty) continue;
        StateOf(g).Cells[n].Value = 1 + Draw(rng, 6);
        int32_t conflict = 0;
        CheckCell(StateOf(g).Cells, n, conflict);
        if (conflict && Draw(rng, 3) != 0) StateOf(g).Cells[n].Value = Neutral;
    }
    const int roll = Draw(rng, 8);
    if (roll == 0) StateOf(g).Cells[StateOf(g).CurrentCell].Value = Empty;  // no current position
    if (roll == 1) PutCurrents(g, rng, 2);                                  // several
}

// A solved grid with its runes renamed, some cells opened, some neutral.
void OpenedGrid(Game& g, std::mt19937& rng)
{
    std::array<int32_t, 7> rename{0, 1, 2, 3, 4, 5, 6};
    std::shuffle(rename.begin() + 1, rename.end(), rng);
    const int open = Draw(rng, 28);
    for (int n = 1; n <= kCellCount; ++n) {
        StateOf(g).Cells[n].Value = rename[static_cast<std::size_t>(SolvedValue(n))];
        if (Draw(rng, 36) < open)
            StateOf(g).Cells[n].Value = Empty;
        else if (Draw(rng, 12) == 0)
            StateOf(g).Cells[n].Value = Neutral;
    }
    PutCurrents(g, rng, Draw(rng, 3));
}

// Random values anywhere, duplicates included.
void Sparse(Game& g, std::mt19937& rng)
{
    // Fewer givens make boards whose dead ends the literal search takes
    // seconds to exhaust.
    const int density = 9 + Draw(rng, 16);
    for (int n = 1; n <= kCellCount; ++n)
        StateOf(g).Cells[n].Value = Draw(rng, 36) < density ? 1 + Draw(rng, 7) : int32_t{Empty};
    PutCurrents(g, rng, Draw(rng, 3));
}

void Full(Game& g, std::mt19937& rng)
{
    for (int n = 1; n <= kCellCount; ++n)
        StateOf(g).Cells[n].Value = Draw(rng, 5) == 0 ? 1 + Draw(rng, 7) : SolvedValue(n);
}

TEST(SearchAgainstReference, EveryUserLeavesTheSameGameOnRandomBoards)
{
    using Maker = std::function<void(Game&, std::mt19937&)>;
    const std::vector<std::pair<const char*, Maker>> makers = {
        {"puzzle", [](Game& g, std::mt19937& rng) { PlayedPuzzle(g, rng, 0); }},
        {"played", [](Game& g, std::mt19937& rng) { PlayedPuzzle(g, rng, 1 + Draw(rng, 28)); }},
        {"grid", OpenedGrid},
        {"sparse", Sparse},
        {"full", Full},
    };
    using Run = std::function<void(Game&)>;
    const std::vector<std::tuple<const char*, Run, Run>> users = {
        {"CheckSolvability", [](Game& g) { g.CheckSolvability(); }, reference::CheckSolvability},
        {"CountSolutions", [](Game& g) { g.CountSolutions(); }, reference::CountSolutions},
        {"SolveAndCheckEnd", [](Game& g) { g.SolveAndCheckEnd(); }, reference::SolveAndCheckEnd},
    };

    std::mt19937 rng(20240611);
    std::map<std::string, int> seen;  // how the counter ended, to show the mix covers every path
    for (int i = 0; i < 1000; ++i) {
        const auto& [kind, make] = makers[static_cast<std::size_t>(i) % makers.size()];
        SolverGame t;
        t.random.state = static_cast<unsigned>(i);
        make(t.game, rng);
        StateOf(t.game).ConflictFlag = Draw(rng, 2);
        StateOf(t.game).Window.Label10.Caption = "vorher";

        std::vector<Game> theirs;
        for (const auto& [name, real, literal] : users) {
            Game mine = t.game;
            theirs.push_back(t.game);
            real(mine);
            literal(theirs.back());
            ASSERT_TRUE(SameState(StateOf(theirs.back()), StateOf(mine)))
                << name << " on board " << i << " (" << kind << ")";
        }

        const int32_t count = StateOf(theirs[1]).SolutionCount;
        const SearchList list = BuildSearchList(StateOf(t.game).Cells);
        const bool firstEndsInSix =
            list.N > 0 &&
            StateOf(theirs[2]).Cells[list.CellNo[static_cast<std::size_t>(list.N - 1)]].Value == 6;
        ++seen[count == 0             ? "none"
               : count == 1           ? "one"
               : count < kSolutionCap ? "several"
               : firstEndsInSix       ? "cap, first completion ends in 6"
                                      : "cap, later"];

        // The generator's shortened count agrees wherever it gives an answer.
        const CounterResult cut = CountCompletions(StateOf(t.game).Cells, kHardBound + 1);
        if (cut.CutShort)
            EXPECT_GT(count, kHardBound) << i;
        else
            EXPECT_EQ(cut.Count, count) << i;
    }
    for (const char* ending : {"none", "one", "several", "cap, first completion ends in 6", "cap, later"}) {
        EXPECT_GE(seen[ending], 10) << ending;
    }
}

}  // namespace
}  // namespace quarvelo
