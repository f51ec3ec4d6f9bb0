/*
 * Searches the free cells by plain backtracking to tell whether the board can be completed, in how
 * many ways, and how. The constructor lists the free cells, repeated Pass calls try candidates
 * directly in the game's board, and a position of N + 1 marks a completion. Board and conflict
 * flag are shared with the game, so CleanUp must run before anything else needs the original
 * position.
 */
#include "reference/literal_search.h"

#include <string>

#include "game/game_internal.h"
#include "game/generator.h"

namespace quarvelo::reference {

namespace {

std::size_t At(int32_t i)
{
    return static_cast<std::size_t>(i);
}

void SetVerdict(Game& game, bool possible)
{
    StateOf(game).Window.Label10.Color = possible ? kDarkGreen : kRed;
    StateOf(game).Window.Label10.Caption = possible ? "möglich" : "unmöglich";
}

// Runs passes up to the first completion; false on exhaustion.
bool RunToCompletion(LiteralSearch& search)
{
    for (;;) {
        if (!search.Pass()) return false;
        if (search.AtCompletion()) return true;
    }
}

}  // namespace

LiteralSearch::LiteralSearch(Game& game) : game_(game)
{
    // Entries are numbered from 1, like the cells. The current position counts as free and gets
    // overwritten, so its cell is remembered.
    for (int32_t n = 1; n <= 36; ++n) {
        const int32_t v = StateOf(game_).Cells[n].Value;
        if (v == Empty || v == Current) {
            ++N;
            SearchList[At(N)] = SearchEntry{0, n};
            if (v == Current) RememberedCurrent = n;
        }
    }
}

bool LiteralSearch::Pass()
{
    // An untried entry starts at 1, and a conflict moves it to its next candidate. After Resume
    // found a fitting candidate neither holds, and the pass only steps forward.
    if (SearchList[At(SearchPos)].Candidate == 0 || StateOf(game_).ConflictFlag == 1) {
        SearchList[At(SearchPos)].Candidate += 1;
        // Candidates run from 1 to 6, so 7 means exhausted. With entry 3 failing at 6 and entry 2
        // at 4, entry 3 returns to 0, its cell is emptied, and entry 2 tries 5.
        while (SearchList[At(SearchPos)].Candidate == 7) {
            SearchList[At(SearchPos)].Candidate = 0;
            StateOf(game_).Cells[SearchList[At(SearchPos)].CellNo].Value = Empty;
            if (SearchPos == 1) return false;
            SearchPos -= 1;
            SearchList[At(SearchPos)].Candidate += 1;
        }
        const int32_t cell = SearchList[At(SearchPos)].CellNo;
        StateOf(game_).Cells[cell].Value = SearchList[At(SearchPos)].Candidate;
        CheckCell(StateOf(game_).Cells, cell, StateOf(game_).ConflictFlag);
    }
    if (StateOf(game_).ConflictFlag == 0) SearchPos += 1;
    return true;
}

void LiteralSearch::Resume()
{
    // Back from N + 1 to the last entry. If it held 3, 4 is written and checked; if that fits, the
    // next Pass reaches another completion.
    SearchPos = N;
    SearchList[At(N)].Candidate += 1;
    const int32_t cell = SearchList[At(N)].CellNo;
    StateOf(game_).Cells[cell].Value = SearchList[At(N)].Candidate;
    CheckCell(StateOf(game_).Cells, cell, StateOf(game_).ConflictFlag);
}

void LiteralSearch::CleanUp()
{
    for (int32_t i = 1; i <= N; ++i) StateOf(game_).Cells[SearchList[At(i)].CellNo].Value = Empty;
    // Must come after the loop, which empties this cell too.
    if (RememberedCurrent != 0) StateOf(game_).Cells[RememberedCurrent].Value = Current;
}

// A board without free cells has no list to run; the game counts it as its
// own single completion, so the reference search does the same.

void CheckSolvability(Game& game)
{
    LiteralSearch search(game);
    // N == 0 is tested first because Pass would work on entry 1, which was never filled.
    SetVerdict(game, search.N == 0 || RunToCompletion(search));
    search.CleanUp();
    StateOf(game).Window.Pictures.ClearMarks();
}

void CountSolutions(Game& game)
{
    LiteralSearch search(game);
    int32_t count = 0;
    bool capped = false;
    if (search.N == 0) {
        SetVerdict(game, true);
        count = 1;
    } else {
        for (;;) {
            if (!search.Pass()) break;
            if (search.AtCompletion()) {
                SetVerdict(game, true);
                count += 1;
                search.Resume();
            }
            if (count == 10000) {
                capped = true;
                break;
            }
        }
    }
    if (capped) {
        StateOf(game).Window.Panel2.Color = kDarkGreen;
        StateOf(game).Window.Panel2.Caption = std::to_string(count) + "< Lösungswege offen";
        StateOf(game).SolutionCount = count;
    } else {
        StateOf(game).SolutionCount = count;
        StateOf(game).Window.Panel2.Color = count == 0 ? kRed : kDarkGreen;
        StateOf(game).Window.Panel2.Caption = std::to_string(count) + " Lösungswege offen";
    }
    search.CleanUp();
}

void SolveAndShow(Game& game)
{
    for (int p = 48; p <= 83; ++p) StateOf(game).Window.Pictures.Images[At(p)].Visible = true;
    // Rune r owns six pictures from 42 + 6 * r on: 48 to 53 for rune 1, 78 to 83 for rune 6.
    for (int r = 1; r <= 6; ++r) StateOf(game).Window.Pictures.RunePoolNext[At(r)] = 42 + 6 * r;
    LiteralSearch search(game);
    // Without a CleanUp, the completion stays in the cells for the loop below.
    SetVerdict(game, search.N == 0 || RunToCompletion(search));
    StateOf(game).Window.Pictures.ClearMarks();
    if (StateOf(game).Window.Label10.Caption != "unmöglich" &&
        StateOf(game).Window.Label10.Caption == "möglich") {
        for (int32_t n = 1; n <= 36; ++n) {
            const int32_t r = StateOf(game).Cells[n].Value;
            if (r < 1 || r > 6) continue;
            if (StateOf(game).Window.Pictures.RunePoolNext[At(r)] > 47 + 6 * r) {
                StateOf(game).Window.Label10.Caption = "Fehler beim platzieren";
                break;
            }
            StateOf(game).Window.Pictures.Place(StateOf(game).Window.Pictures.RunePoolNext[At(r)], n);
            StateOf(game).Window.Pictures.RunePoolNext[At(r)] += 1;
        }
    }
    StateOf(game).ConflictFlag = 0;
}

void SolveAndCheckEnd(Game& game)
{
    SolveAndShow(game);
    StateOf(game).Window.Timer1Enabled = false;
    GameInternals::CheckGameEnd(game);
}

void GeneratePuzzle(Game& game)
{
    StateOf(game).GeneratorAttempts = 0;
    for (;;) {
        StateOf(game).GeneratorAttempts += 1;
        GameInternals::SetUpPuzzle(game);
        CheckSolvability(game);
        CountSolutions(game);
        // Difficulty 1 needs a count that reached the cap of 10000, difficulty 3 at most 500; 742
        // is redrawn for both.
        if (StateOf(game).Difficulty == 1 && StateOf(game).SolutionCount < 10000) continue;
        if (StateOf(game).Difficulty == 3 && StateOf(game).SolutionCount > 500) continue;
        break;
    }
}

}  // namespace quarvelo::reference
