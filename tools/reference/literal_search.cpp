#include "reference/literal_search.h"

#include <string>

#include "game/generator.h"

namespace quarvelo::reference {

namespace {

std::size_t At(int32_t i)
{
    return static_cast<std::size_t>(i);
}

void SetVerdict(Game& game, bool possible)
{
    game.state.Window.Label10.Color = possible ? kDarkGreen : kRed;
    game.state.Window.Label10.Caption = possible ? "möglich" : "unmöglich";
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
    for (int32_t n = 1; n <= 36; ++n) {
        const int32_t v = game_.state.board[n].Value;
        if (v == Empty || v == Current) {
            ++N;
            SearchList[At(N)] = SearchEntry{0, n};
            if (v == Current) RememberedCurrent = n;
        }
    }
}

bool LiteralSearch::Pass()
{
    if (SearchList[At(SearchPos)].Candidate == 0 || game_.state.ConflictFlag == 1) {
        SearchList[At(SearchPos)].Candidate += 1;
        while (SearchList[At(SearchPos)].Candidate == 7) {
            SearchList[At(SearchPos)].Candidate = 0;
            game_.state.board[SearchList[At(SearchPos)].CellNo].Value = Empty;
            if (SearchPos == 1) return false;
            SearchPos -= 1;
            SearchList[At(SearchPos)].Candidate += 1;
        }
        const int32_t cell = SearchList[At(SearchPos)].CellNo;
        game_.state.board[cell].Value = SearchList[At(SearchPos)].Candidate;
        CheckCell(game_.state.board, cell, game_.state.ConflictFlag);
    }
    if (game_.state.ConflictFlag == 0) SearchPos += 1;
    return true;
}

void LiteralSearch::Resume()
{
    SearchPos = N;
    SearchList[At(N)].Candidate += 1;
    const int32_t cell = SearchList[At(N)].CellNo;
    game_.state.board[cell].Value = SearchList[At(N)].Candidate;
    CheckCell(game_.state.board, cell, game_.state.ConflictFlag);
}

void LiteralSearch::CleanUp()
{
    for (int32_t i = 1; i <= N; ++i) game_.state.board[SearchList[At(i)].CellNo].Value = Empty;
    if (RememberedCurrent != 0) game_.state.board[RememberedCurrent].Value = Current;
}

// A board without free cells has no list to run; the game counts it as its
// own single completion, so the reference search does the same.

void CheckSolvability(Game& game)
{
    LiteralSearch search(game);
    SetVerdict(game, search.N == 0 || RunToCompletion(search));
    search.CleanUp();
    game.state.Window.Pictures.ClearMarks();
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
        game.state.Window.Panel2.Color = kDarkGreen;
        game.state.Window.Panel2.Caption = std::to_string(count) + "< Lösungswege offen";
        game.state.SolutionCount = count;
    } else {
        game.state.SolutionCount = count;
        game.state.Window.Panel2.Color = count == 0 ? kRed : kDarkGreen;
        game.state.Window.Panel2.Caption = std::to_string(count) + " Lösungswege offen";
    }
    search.CleanUp();
}

void SolveAndShow(Game& game)
{
    for (int p = 48; p <= 83; ++p) game.state.Window.Pictures.Images[At(p)].Visible = true;
    for (int r = 1; r <= 6; ++r) game.state.Window.Pictures.RunePoolNext[At(r)] = 42 + 6 * r;
    LiteralSearch search(game);
    SetVerdict(game, search.N == 0 || RunToCompletion(search));
    game.state.Window.Pictures.ClearMarks();
    if (game.state.Window.Label10.Caption != "unmöglich" && game.state.Window.Label10.Caption == "möglich") {
        for (int32_t n = 1; n <= 36; ++n) {
            const int32_t r = game.state.board[n].Value;
            if (r < 1 || r > 6) continue;
            if (game.state.Window.Pictures.RunePoolNext[At(r)] > 47 + 6 * r) {
                game.state.Window.Label10.Caption = "Fehler beim platzieren";
                break;
            }
            game.state.Window.Pictures.Place(game.state.Window.Pictures.RunePoolNext[At(r)], n);
            game.state.Window.Pictures.RunePoolNext[At(r)] += 1;
        }
    }
    game.state.ConflictFlag = 0;
}

void SolveAndCheckEnd(Game& game)
{
    SolveAndShow(game);
    game.state.Window.Timer1Enabled = false;
    game.CheckGameEnd();
}

void GeneratePuzzle(Game& game)
{
    game.state.GeneratorAttempts = 0;
    for (;;) {
        game.state.GeneratorAttempts += 1;
        SetUpPuzzle(game);
        CheckSolvability(game);
        CountSolutions(game);
        if (game.state.Difficulty == 1 && game.state.SolutionCount < 10000) continue;
        if (game.state.Difficulty == 3 && game.state.SolutionCount > 500) continue;
        break;
    }
}

}  // namespace quarvelo::reference
