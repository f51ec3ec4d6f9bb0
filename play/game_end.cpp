// The end of a game: a full board stops play and the clock, and the clock
// label becomes the result message.
#include <string>

#include "play/game.h"

namespace quarvelo {

void Game::CheckGameEnd()
{
    if (CountOccupied(board) != kCellCount) return;

    GameOver = true;
    UndoArmed = false;
    Window.Button3.Caption = "| | | | |";
    Window.Button3.Visible = false;
    Window.Timer1Enabled = false;

    Label& label = Window.Label1;
    label.Left = 8;
    label.Top = 336;
    label.Bold = false;
    label.Italic = true;
    label.PointSize = 10;

    // The neutral cursor counts the neutral elements on the board; one is forgiven.
    if (NeutralPoolNext > kFirstNeutral + 1) {
        label.Left = 52;
        label.Caption = "Schade...leider nicht erfolgreich gelöst!";
        return;
    }
    label.Caption = "Du löst das Quarvelo in " + std::to_string(ClockMinutes) +
                    (ClockMinutes == 1 ? " Minute und " : " Minuten und ") + std::to_string(ClockSeconds) +
                    " Sekunden.";
    Form3.EntryVisible = true;
    UserDialogs().ShowHighScoreModal();
}

}  // namespace quarvelo
