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
    return !s.GameOver && s.GameActive && !IsOccupied(s.Cells[s.CurrentCell].Value);
}

}  // namespace

Outcome Game::PlacementOutcome(int piece, int cell, int32_t before) const
{
    Outcome outcome;
    const int32_t now = state_.Cells[cell].Value;
    if (now == before) return outcome;
    outcome.Piece = piece;
    outcome.Cell = cell;
    if (now == piece) {
        outcome.Kind = OutcomeKind::Placed;
    } else if (now == Neutral) {
        outcome.Kind = OutcomeKind::Converted;
        // The red marks frame the clashing runes; one of them frames the cell itself.
        OneBasedArray<bool, kCellCount + 1> marked{};
        for (int mark = kFirstMark; mark <= kLastMark; ++mark)
            marked[state_.Window.Pictures.CellOf(mark)] = true;
        for (int row = 1; row <= 6; ++row)
            for (int column = 1; column <= 6; ++column) {
                const int other = CellAt(row, column);
                if (other != cell && marked[other]) outcome.Clashes.push_back(other);
            }
    }
    return outcome;
}

Outcome Game::PlacePiece(int piece)
{
    return piece == Neutral ? PlaceNeutral() : PlaceRune(piece);
}

Outcome Game::PlaceRune(int rune)
{
    GameState& s = state_;
    if (!CanPlace(s)) return {};

    // Decide before anything changes which pool the placement will draw on:
    // a colliding rune shows a neutral picture instead of its own. A pool
    // can only run dry on a damaged saved game; then the click is ignored.
    Board trial = s.Cells;
    trial[s.CurrentCell].Value = rune;
    int32_t collides = 0;
    CheckCell(trial, s.CurrentCell, collides);
    PictureTable& pictures = s.Window.Pictures;
    if (!pictures.HasPicture(collides != 0 ? static_cast<int>(Neutral) : rune)) return {};
    const int cell = s.CurrentCell;
    const int32_t before = s.Cells[cell].Value;

    pictures.ClearMarks();
    s.Cells[s.CurrentCell].Value = rune;
    const int32_t neutralsBefore = s.NeutralCount;
    CheckPlacement(s.CurrentCell);
    if (s.NeutralCount == neutralsBefore) {
        pictures.Take(rune, s.CurrentCell);
        pictures.FrameLatestPlacement(s.CurrentCell);
        ArmUndo(s, rune, s.CurrentCell);
    }
    Outcome outcome = PlacementOutcome(rune, cell, before);
    CollectFreeCells();
    PickNextCell();
    CheckGameEnd(outcome);
    return outcome;
}

// A neutral element placed by hand is not checked against its units and
// leaves UnsavedChanges alone.
Outcome Game::PlaceNeutral()
{
    GameState& s = state_;
    PictureTable& pictures = s.Window.Pictures;
    if (!CanPlace(s) || !pictures.HasPicture(Neutral)) return {};
    const int cell = s.CurrentCell;
    const int32_t before = s.Cells[cell].Value;

    pictures.ClearMarks();
    s.Cells[s.CurrentCell].Value = Neutral;
    pictures.Take(Neutral, s.CurrentCell);
    pictures.FrameLatestPlacement(s.CurrentCell);
    ++s.NeutralCount;
    ArmUndo(s, Neutral, s.CurrentCell);
    Outcome outcome = PlacementOutcome(Neutral, cell, before);
    CollectFreeCells();
    PickNextCell();
    CheckGameEnd(outcome);
    return outcome;
}

}  // namespace quarvelo
