// The end of a game: a full board stops play and the clock, and the clock
// label becomes the result message.

#include "game/game.h"

namespace quarvelo {

void Game::CheckGameEnd(Outcome& outcome)
{
    GameState& s = state_;
    if (CountOccupied(s.Cells) != kCellCount) return;

    s.GameOver = true;
    outcome.Minutes = s.ClockMinutes;
    outcome.Seconds = s.ClockSeconds;
    DisarmUndo(s);
    s.Window.Button3.Visible = false;
    s.Window.Timer1Enabled = false;

    // The neutral cursor counts the neutral elements on the board; one is forgiven.
    if (s.Window.Pictures.NeutralPoolNext > kFirstNeutral + 1) {
        outcome.End = Ending::Lost;
        ShowResult(s.Window, false, ResultText(outcome.End, outcome.Minutes, outcome.Seconds));
        return;
    }
    outcome.End = Ending::Won;
    ShowResult(s.Window, true, ResultText(outcome.End, outcome.Minutes, outcome.Seconds));
    s.Form3.EntryVisible = true;
    UserDialogs().ShowHighScoreModal(outcome);
}

}  // namespace quarvelo
