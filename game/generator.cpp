#include "game/generator.h"

#include <utility>

#include "game/search_display.h"
#include "game/solution_counter.h"
#include "search/free_cell_search.h"

namespace quarvelo {

void Game::SetUpPuzzle()
{
    GameState& s = state_;
    PictureTable& pictures = s.Window.Pictures;
    DisarmUndo(s);
    s.Window.Button3.Visible = true;
    pictures.ClearMarks();

    for (int n = 1; n <= kCellCount; ++n) s.board[n].Value = Empty;
    pictures.ResetPieces();

    OneBasedArray<int32_t, 7> RuneOrder{0, 1, 2, 3, 4, 5, 6};
    for (int i = 6; i >= 1; --i) {
        const int j = 1 + Random().Next(i);
        std::swap(RuneOrder[j], RuneOrder[i]);
    }

    // Each rune's six cells in ascending cell number, runes one after the other.
    OneBasedArray<int32_t, 37> gridValue{};
    for (int k = 1; k <= 6; ++k)
        for (int s = 1; s <= 6; ++s) gridValue[FullPattern[6 * (k - 1) + s]] = RuneOrder[k];
    OneBasedArray<int32_t, 37> CellsByRune{};
    OneBasedArray<int, 7> groupSize{};
    for (int n = 1; n <= kCellCount; ++n) {
        const int32_t r = gridValue[n];
        CellsByRune[6 * (r - 1) + ++groupSize[r]] = n;
    }

    const int32_t MysteryRune = 1 + Random().Next(6);
    int32_t MysterySlot = 6 * (MysteryRune - 1) + 1 + Random().Next(6);

    for (int r = 1; r <= 6; ++r) {
        const int32_t ClueSlot = 6 * (r - 1) + 1 + Random().Next(6);
        while (MysterySlot == ClueSlot) MysterySlot = 6 * (MysteryRune - 1) + 1 + Random().Next(6);
        const int cell = CellsByRune[ClueSlot];
        s.board[cell].Value = r;
        pictures.Take(r, cell);  // each pool's first picture, the pools being fresh
    }

    const int mysteryCell = CellsByRune[MysterySlot];
    s.board[mysteryCell].Value = MysteryRune;
    pictures.Place(kMystery, mysteryCell);
    s.MysteryCell = mysteryCell;

    CollectFreeCells();
    PickNextCell();

    s.Window.Timer1Enabled = true;
    s.ClockSeconds = 1;
    s.ClockMinutes = 0;
    Label& clock = s.Window.Label1;
    SetCaption(clock, "00:00");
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

void Game::GeneratePuzzle()
{
    GameState& s = state_;
    s.GeneratorAttempts = 0;
    for (;;) {
        ++s.GeneratorAttempts;
        SetUpPuzzle();

        // The solvability check and the counter in one count: a completion is
        // counted exactly when the check would find one. For "Schwer" the
        // count stops once it passes the bound; such a puzzle is dropped and
        // everything the two checks would have shown is overwritten by the
        // next attempt.
        const int32_t enough = s.Difficulty == 3 ? kHardBound + 1 : kSolutionCap;
        const SearchList list = BuildSearchList(s.board);
        const CounterResult count = CountCompletions(s.board, list, enough);
        if (count.CutShort) continue;

        ShowVerdict(s.Window, count.Count > 0);
        s.Window.Pictures.ClearMarks();
        FinishCount(s, list, count);
        if (MeetsDifficulty(s.Difficulty, s.SolutionCount)) break;
    }
}

}  // namespace quarvelo
