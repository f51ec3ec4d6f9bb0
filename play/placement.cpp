// Filling the current position from the palette.
#include "play/game.h"

namespace quarvelo {

namespace {

// Runs only while a game is under way. The current cell must not hold a
// piece: after a finished game the start dialog can be dismissed, which
// revives play on the full board, and a palette click would then paint over
// the last piece and end (and score) the same game a second time.
bool CanPlace(const Game& game)
{
    return !game.GameOver && game.GameActive && !IsOccupied(game.board[game.CurrentCell].Value);
}

}  // namespace

void Game::PlaceRune(int k)
{
    if (!CanPlace(*this)) return;

    // Decide before anything changes which pool the placement will draw on:
    // a colliding rune shows a neutral picture instead of its own. A pool
    // can only run dry on a damaged saved game; then the click is ignored.
    Board trial = board;
    trial[CurrentCell].Value = k;
    int32_t collides = 0;
    CheckCell(trial, CurrentCell, collides);
    if (!PoolHasPicture(collides != 0 ? static_cast<int>(Neutral) : k)) return;

    ClearMarks();
    board[CurrentCell].Value = k;
    const int32_t neutralsBefore = NeutralCount;
    CheckPlacement(CurrentCell);
    if (NeutralCount == neutralsBefore) {
        TakePiecePicture(k, CurrentCell);
        PlacePicture(kFirstMark, CurrentCell);  // frames the latest placement
        ArmUndo(k, CurrentCell);
    }
    CollectFreeCells();
    PickNextCell();
    CheckGameEnd();
}

// A neutral element placed by hand is not checked against its units and
// leaves UnsavedChanges alone.
void Game::Image44Click()
{
    if (!CanPlace(*this) || !PoolHasPicture(Neutral)) return;

    ClearMarks();
    board[CurrentCell].Value = Neutral;
    TakePiecePicture(Neutral, CurrentCell);
    PlacePicture(kFirstMark, CurrentCell);
    ++NeutralCount;
    ArmUndo(Neutral, CurrentCell);
    CollectFreeCells();
    PickNextCell();
    CheckGameEnd();
}

}  // namespace quarvelo
