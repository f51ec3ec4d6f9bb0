// Starting a new game: the dialog, then the difficulty and the generator.
#include <string>

#include "play/game.h"

namespace quarvelo {

void Game::Button1Click()
{
    UnsavedChanges = true;
    GameOver = false;
    GameActive = true;
    UserDialogs().ShowNewGameDialog();
}

void Game::ConfirmNewGame()
{
    Window.Label11.Visible = true;
    struct Choice {
        int32_t difficulty, undoSteps;
    };
    constexpr Choice kChoices[] = {{1, 5}, {2, 3}, {3, 1}};
    // Radio 3 reads kChoices[2]: difficulty 3 with one undo step. A selection outside 1..3 matches
    // nothing and keeps the previous difficulty and undo budget.
    for (int radio = 1; radio <= 3; ++radio) {
        if (Form4.SelectedRadio != radio) continue;
        const Choice& c = kChoices[radio - 1];
        Difficulty = c.difficulty;
        UndoRemaining = c.undoSteps;
        Window.Label11.Caption = "\"Schritt zurück\" verbleibend: " + std::to_string(c.undoSteps);
    }
    // Must come last: the generator's loop reads Difficulty to accept or drop each puzzle.
    Button6Click();
}

}  // namespace quarvelo
