// The end of a game: a full board stops play and the clock, and the clock
// label becomes the result message.
#include <string>

#include "game/game.h"

namespace quarvelo {

void Game::CheckGameEnd()
{
    GameState& s = state;
    if (CountOccupied(s.board) != kCellCount) return;

    s.GameOver = true;
    DisarmUndo(s);
    s.Window.Button3.Visible = false;
    s.Window.Timer1Enabled = false;

    Label& label = s.Window.Label1;
    label.Left = 8;
    label.Top = 336;
    label.Bold = false;
    label.Italic = true;
    label.PointSize = 10;

    // The neutral cursor counts the neutral elements on the board; one is forgiven.
    if (s.Window.Pictures.NeutralPoolNext > kFirstNeutral + 1) {
        label.Left = 52;
        label.Caption = "Schade...leider nicht erfolgreich gelöst!";
        return;
    }
    label.Caption = "Du löst das Quarvelo in " + std::to_string(s.ClockMinutes) +
                    (s.ClockMinutes == 1 ? " Minute und " : " Minuten und ") +
                    std::to_string(s.ClockSeconds) + " Sekunden.";
    s.Form3.EntryVisible = true;
    UserDialogs().ShowHighScoreModal();
}

}  // namespace quarvelo
