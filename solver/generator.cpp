#include "solver/generator.h"

#include <utility>

#include "solver/free_cell_search.h"
#include "solver/search_display.h"
#include "solver/solution_counter.h"

namespace quarvelo {

namespace {

std::size_t At(int i)
{
    return static_cast<std::size_t>(i);
}

}  // namespace

void SetUpPuzzle(Game& game)
{
    game.UndoArmed = false;
    game.Window.Button3.Caption = "| | | | |";
    game.Window.Button3.Visible = true;
    game.ClearMarks();

    for (int n = 1; n <= kCellCount; ++n) game.board[n].Value = Empty;
    game.ResetPieces();

    std::array<int32_t, 7> RuneOrder{0, 1, 2, 3, 4, 5, 6};
    for (int i = 6; i >= 1; --i) {
        const int j = 1 + game.Random().Next(i);
        std::swap(RuneOrder[At(j)], RuneOrder[At(i)]);
    }

    // Each rune's six cells in ascending cell number, runes one after the other.
    std::array<int32_t, 37> gridValue{};
    for (int k = 1; k <= 6; ++k)
        for (int s = 1; s <= 6; ++s) gridValue[At(FullPattern[At(6 * (k - 1) + s)])] = RuneOrder[At(k)];
    std::array<int32_t, 37> CellsByRune{};
    std::array<int, 7> groupSize{};
    for (int n = 1; n <= kCellCount; ++n) {
        const int32_t r = gridValue[At(n)];
        CellsByRune[At(6 * (r - 1) + ++groupSize[At(r)])] = n;
    }

    const int32_t MysteryRune = 1 + game.Random().Next(6);
    int32_t MysterySlot = 6 * (MysteryRune - 1) + 1 + game.Random().Next(6);

    for (int r = 1; r <= 6; ++r) {
        const int32_t ClueSlot = 6 * (r - 1) + 1 + game.Random().Next(6);
        while (MysterySlot == ClueSlot) MysterySlot = 6 * (MysteryRune - 1) + 1 + game.Random().Next(6);
        const int cell = CellsByRune[At(ClueSlot)];
        game.board[cell].Value = r;
        game.PlacePicture(FirstRunePicture(r), cell);
    }

    const int mysteryCell = CellsByRune[At(MysterySlot)];
    game.board[mysteryCell].Value = MysteryRune;
    game.PlacePicture(kMystery, mysteryCell);
    game.MysteryCell = mysteryCell;
    // Each pool's first picture now stands on a clue.
    for (int r = 1; r <= 6; ++r) ++game.RunePoolNext[At(r)];

    game.CollectFreeCells();
    game.PickNextCell();

    game.Window.Timer1Enabled = true;
    game.ClockSeconds = 1;
    game.ClockMinutes = 0;
    Label& clock = game.Window.Label1;
    clock.Caption = "00:00";
    clock.Bold = true;
    clock.Italic = false;
    clock.PointSize = 14;
    clock.Left = 144;
    clock.Top = 336;
}

bool MeetsDifficulty(int32_t difficulty, int32_t solutionCount)
{
    if (difficulty == 1 && solutionCount < kSolutionCap) return false;
    if (difficulty == 3 && solutionCount > kHardBound) return false;
    return true;
}

void Game::Button6Click()
{
    GeneratorAttempts = 0;
    for (;;) {
        ++GeneratorAttempts;
        SetUpPuzzle(*this);

        // The solvability check and the counter in one count: a completion is
        // counted exactly when the check would find one. For "Schwer" the
        // count stops once it passes the bound; such a puzzle is dropped and
        // everything the two checks would have shown is overwritten by the
        // next attempt.
        const int32_t enough = Difficulty == 3 ? kHardBound + 1 : kSolutionCap;
        const SearchList list = BuildSearchList(board);
        const CounterResult count = CountCompletions(board, enough);
        if (count.CutShort) continue;

        ShowVerdict(Window, count.Count > 0);
        ClearMarks();
        FinishCount(*this, list, count);
        if (MeetsDifficulty(Difficulty, SolutionCount)) break;
    }
}

}  // namespace quarvelo
