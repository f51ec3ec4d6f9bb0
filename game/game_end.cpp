// The end of a game: a full board stops play and the clock, and the clock
// label becomes the result message.

#include "game/game.h"

namespace quarvelo {

void Game::CheckGameEnd(Outcome& outcome)
{
    GameState& s = state_;
    if (CountOccupied(s.board) != kCellCount) return;

    s.GameOver = true;
    outcome.Minutes = s.ClockMinutes;
    outcome.Seconds = s.ClockSeconds;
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
        outcome.End = Ending::Lost;
        SetCaption(label, ResultText(outcome.End, outcome.Minutes, outcome.Seconds));
        return;
    }
    outcome.End = Ending::Won;
    SetCaption(label, ResultText(outcome.End, outcome.Minutes, outcome.Seconds));
    s.Form3.EntryVisible = true;
    UserDialogs().ShowHighScoreModal(outcome);
}

}  // namespace quarvelo
