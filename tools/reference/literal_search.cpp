#include "reference/literal_search.h"

#include <string>

#include "solver/generator.h"

namespace quarvelo::reference {

namespace {

std::size_t At(int32_t i)
{
    return static_cast<std::size_t>(i);
}

void SetVerdict(Game& game, bool possible)
{
    game.Window.Label10.Color = possible ? kDarkGreen : kRed;
    game.Window.Label10.Caption = possible ? "möglich" : "unmöglich";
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
        const int32_t v = game_.board[n].Value;
        if (v == Empty || v == Current) {
            ++N;
            SearchList[At(N)] = SearchEntry{0, n};
            if (v == Current) RememberedCurrent = n;
        }
    }
}

bool LiteralSearch::Pass()
{
    if (SearchList[At(SearchPos)].Candidate == 0 || game_.ConflictFlag == 1) {
        SearchList[At(SearchPos)].Candidate += 1;
        while (SearchList[At(SearchPos)].Candidate == 7) {
            SearchList[At(SearchPos)].Candidate = 0;
            game_.board[SearchList[At(SearchPos)].CellNo].Value = Empty;
            if (SearchPos == 1) return false;
            SearchPos -= 1;
            SearchList[At(SearchPos)].Candidate += 1;
        }
        const int32_t cell = SearchList[At(SearchPos)].CellNo;
        game_.board[cell].Value = SearchList[At(SearchPos)].Candidate;
        CheckCell(game_.board, cell, game_.ConflictFlag);
    }
    if (game_.ConflictFlag == 0) SearchPos += 1;
    return true;
}

void LiteralSearch::Resume()
{
    SearchPos = N;
    SearchList[At(N)].Candidate += 1;
    const int32_t cell = SearchList[At(N)].CellNo;
    game_.board[cell].Value = SearchList[At(N)].Candidate;
    CheckCell(game_.board, cell, game_.ConflictFlag);
}

void LiteralSearch::CleanUp()
{
    for (int32_t i = 1; i <= N; ++i) game_.board[SearchList[At(i)].CellNo].Value = Empty;
    if (RememberedCurrent != 0) game_.board[RememberedCurrent].Value = Current;
}

// A board without free cells has no list to run; the game counts it as its
// own single completion, so the transcription does the same.

void Button4Click(Game& game)
{
    LiteralSearch search(game);
    SetVerdict(game, search.N == 0 || RunToCompletion(search));
    search.CleanUp();
    game.ClearMarks();
}

void Button5Click(Game& game)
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
        game.Window.Panel2.Color = kDarkGreen;
        game.Window.Panel2.Caption = std::to_string(count) + "< Lösungswege offen";
        game.SolutionCount = count;
    } else {
        game.SolutionCount = count;
        game.Window.Panel2.Color = count == 0 ? kRed : kDarkGreen;
        game.Window.Panel2.Caption = std::to_string(count) + " Lösungswege offen";
    }
    search.CleanUp();
}

void SolveAndShow(Game& game)
{
    for (int p = 48; p <= 83; ++p) game.Window.Images[At(p)].Visible = true;
    for (int r = 1; r <= 6; ++r) game.RunePoolNext[At(r)] = 42 + 6 * r;
    LiteralSearch search(game);
    SetVerdict(game, search.N == 0 || RunToCompletion(search));
    game.ClearMarks();
    if (game.Window.Label10.Caption != "unmöglich" && game.Window.Label10.Caption == "möglich") {
        for (int32_t n = 1; n <= 36; ++n) {
            const int32_t r = game.board[n].Value;
            if (r < 1 || r > 6) continue;
            if (game.RunePoolNext[At(r)] > 47 + 6 * r) {
                game.Window.Label10.Caption = "Fehler beim platzieren";
                break;
            }
            game.PlacePicture(game.RunePoolNext[At(r)], n);
            game.RunePoolNext[At(r)] += 1;
        }
    }
    game.ConflictFlag = 0;
}

void Button2Click(Game& game)
{
    SolveAndShow(game);
    game.Window.Timer1Enabled = false;
    game.CheckGameEnd();
}

void Button6Click(Game& game)
{
    game.GeneratorAttempts = 0;
    for (;;) {
        game.GeneratorAttempts += 1;
        SetUpPuzzle(game);
        Button4Click(game);
        Button5Click(game);
        if (game.Difficulty == 1 && game.SolutionCount < 10000) continue;
        if (game.Difficulty == 3 && game.SolutionCount > 500) continue;
        break;
    }
}

}  // namespace quarvelo::reference
