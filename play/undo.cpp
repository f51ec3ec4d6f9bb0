// Taking back the latest placement.
#include <string>

#include "play/game.h"

namespace quarvelo {

void Game::Button3Click()
{
    if (!UndoArmed) return;

    --UndoRemaining;
    Window.Label11.Caption = "\"Schritt zurück\" verbleibend: " + std::to_string(UndoRemaining);
    if (UndoRemaining == 0) {
        UndoArmed = false;
        Window.Button3.Visible = false;
        Window.Label11.Visible = false;
    }
    ClearMarks();

    // The current position chosen after the placement, or moved to since.
    for (int n = 1; n <= kCellCount; ++n)
        if (board[n].Value == Current) board[n].Value = Empty;
    CurrentCell = UndoCell;
    board[CurrentCell].Value = Current;
    MoveMarker(CurrentCell);

    // A converted rune is taken back as the neutral element it became; its
    // rune pool never moved.
    GiveBackPiecePicture(UndoValue);
    if (UndoValue == Neutral) --NeutralCount;

    UndoArmed = false;
    Window.Button3.Caption = "| | | | |";
}

}  // namespace quarvelo
