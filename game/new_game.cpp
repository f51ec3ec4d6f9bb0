// Starting a new game: the dialog, then the difficulty and the generator.
#include "game/game.h"

namespace quarvelo {

void Game::RequestNewGame()
{
    // Set before the dialog opens, so dismissing it leaves the present board in play.
    state_.UnsavedChanges = true;
    state_.GameOver = false;
    state_.GameActive = true;
    UserDialogs().ShowNewGameDialog();
}

Outcome Game::ConfirmNewGame(int difficulty)
{
    GameState& s = state_;
    s.Form4.SelectedRadio = difficulty;
    s.Window.Label11.Visible = true;
    struct Choice {
        int32_t difficulty, undoSteps;
    };
    constexpr Choice kChoices[] = {{1, kMostUndoSteps}, {2, 3}, {3, 1}};
    for (int radio = 1; radio <= 3; ++radio) {
        // A difficulty outside 1..3 matches no radio: Difficulty and the undo steps keep their
        // earlier values, and a puzzle is still generated. GeneratePuzzle reads Difficulty, so
        // this loop has to run first.
        if (s.Form4.SelectedRadio != radio) continue;
        const Choice& c = kChoices[radio - 1];
        s.Difficulty = c.difficulty;
        s.UndoRemaining = c.undoSteps;
        ShowUndoSteps(s);
    }
    GeneratePuzzle();
    return StartedAt(difficulty);
}

}  // namespace quarvelo
