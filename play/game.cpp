/*
 * Moves the main window's pictures and keeps the cursors of the piece pools behind them.
 * TakePiecePicture shows the picture at a pool's cursor, GiveBackPiecePicture reverses the latest
 * take, and ArmUndo records the placement to take back. ClearMarks and ResetPieces hide pictures
 * and rewind cursors without touching the board's values.
 */
#include "play/game.h"

namespace quarvelo {

Game::Game(RandomSource& random, Dialogs& dialogs) : random_(random), dialogs_(dialogs) {}

void Game::PlacePicture(int picture, int cell)
{
    Picture& p = Window.Images[static_cast<std::size_t>(picture)];
    p.Left = board[cell].Left;
    p.Top = board[cell].Top;
    p.Visible = true;
}

void Game::MoveMarker(int cell) { PlacePicture(kMarker, cell); }

void Game::ArmUndo(int32_t value, int cell)
{
    // Holds a single placement; the next call overwrites it.
    UndoValue = value;
    UndoCell = cell;
    UndoArmed = true;
    Window.Button3.Caption = "<<<<<";
}

bool Game::PoolHasPicture(int kind) const
{
    if (kind == Neutral) return NeutralPoolNext >= kFirstNeutral && NeutralPoolNext <= kLastNeutral;
    const int32_t next = RunePoolNext[static_cast<std::size_t>(kind)];
    return next >= FirstRunePicture(kind) && next <= LastRunePicture(kind);
}

bool Game::TakePiecePicture(int kind, int cell)
{
    if (!PoolHasPicture(kind)) return false;
    int32_t& cursor = kind == Neutral ? NeutralPoolNext : RunePoolNext[static_cast<std::size_t>(kind)];
    PlacePicture(cursor, cell);
    ++cursor;
    return true;
}

void Game::GiveBackPiecePicture(int kind)
{
    int32_t& cursor = kind == Neutral ? NeutralPoolNext : RunePoolNext[static_cast<std::size_t>(kind)];
    const int first = kind == Neutral ? kFirstNeutral : FirstRunePicture(kind);
    // At 54 rune 2 has nothing out; stepping back to 53 would hide a picture of rune 1.
    if (cursor <= first) return;  // nothing of this pool is on the board
    --cursor;
    Window.Images[static_cast<std::size_t>(cursor)].Visible = false;
}

void Game::ResetPieces()
{
    for (int p = FirstRunePicture(1); p <= kMystery; ++p) Window.Images[static_cast<std::size_t>(p)].Visible = false;
    for (int r = 1; r <= 6; ++r) RunePoolNext[static_cast<std::size_t>(r)] = FirstRunePicture(r);
    // CheckGameEnd reads this cursor as a count: one neutral element leaves 85 and can still win,
    // two leave 86 and lose.
    NeutralPoolNext = kFirstNeutral;
}

void Game::ClearMarks()
{
    // PlaceRune and Image44Click show the first mark without moving the cursor, so all eight are
    // hidden regardless of it.
    for (int p = kFirstMark; p <= kLastMark; ++p) Window.Images[static_cast<std::size_t>(p)].Visible = false;
    MarkPoolNext = kFirstMark;
    if (OverlayPoolNext > kFirstOverlay) {
        for (int n = 1; n <= kCellCount; ++n) Window.Images[static_cast<std::size_t>(OverlayOf(n))].Visible = false;
        OverlayPoolNext = kFirstOverlay;
    }
}

}  // namespace quarvelo
