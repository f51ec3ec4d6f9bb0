// Filling the current position from the palette.
#include "game/game.h"

namespace quarvelo {

namespace {

// Runs only while a game is under way. The current cell must not hold a
// piece: after a finished game the start dialog can be dismissed, which
// revives play on the full board, and a palette click would then paint over
// the last piece and end (and score) the same game a second time.
bool CanPlace(const GameState& s)
{
    return !s.GameOver && s.GameActive && !IsOccupied(s.board[s.CurrentCell].Value);
}

}  // namespace

void Game::PlaceRune(int rune)
{
    GameState& s = state;
    if (!CanPlace(s)) return;

    // Decide before anything changes which pool the placement will draw on:
    // a colliding rune shows a neutral picture instead of its own. A pool
    // can only run dry on a damaged saved game; then the click is ignored.
    Board trial = s.board;
    trial[s.CurrentCell].Value = rune;
    int32_t collides = 0;
    CheckCell(trial, s.CurrentCell, collides);
    PictureTable& pictures = s.Window.Pictures;
    if (!pictures.HasPicture(collides != 0 ? static_cast<int>(Neutral) : rune)) return;

    pictures.ClearMarks();
    s.board[s.CurrentCell].Value = rune;
    const int32_t neutralsBefore = s.NeutralCount;
    CheckPlacement(s.CurrentCell);
    if (s.NeutralCount == neutralsBefore) {
        pictures.Take(rune, s.CurrentCell);
        pictures.FrameLatestPlacement(s.CurrentCell);
        ArmUndo(s, rune, s.CurrentCell);
    }
    CollectFreeCells();
    PickNextCell();
    CheckGameEnd();
}

// A neutral element placed by hand is not checked against its units and
// leaves UnsavedChanges alone.
void Game::PlaceNeutral()
{
    GameState& s = state;
    PictureTable& pictures = s.Window.Pictures;
    if (!CanPlace(s) || !pictures.HasPicture(Neutral)) return;

    pictures.ClearMarks();
    s.board[s.CurrentCell].Value = Neutral;
    pictures.Take(Neutral, s.CurrentCell);
    pictures.FrameLatestPlacement(s.CurrentCell);
    ++s.NeutralCount;
    ArmUndo(s, Neutral, s.CurrentCell);
    CollectFreeCells();
    PickNextCell();
    CheckGameEnd();
}

}  // namespace quarvelo
