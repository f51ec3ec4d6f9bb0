// Starting a game: the flags, the dialog, the difficulty it sets, dismissal.
#include <gtest/gtest.h>

#include "solver_fixture.h"

namespace quarvelo {
namespace {

using testing_support::Observe;
using testing_support::SolverGame;

// Runs the whole path from the button through the dialog to a finished puzzle, once for each radio
// choice. Choices 1, 2 and 3 give the difficulty of the same number and 5, 3 and 1 steps back.
TEST(NewGame, ConfirmedChoiceSetsDifficultyUndoStepsAndGenerates)
{
    struct Case {
        int radio;
        int32_t difficulty, undo;
        const char* label;
    };
    const Case cases[] = {
        {1, 1, 5, "\"Schritt zurück\" verbleibend: 5"},
        {2, 2, 3, "\"Schritt zurück\" verbleibend: 3"},
        {3, 3, 1, "\"Schritt zurück\" verbleibend: 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        SolverGame t;
        t.game.Window.Label11.Visible = false;  // hidden when an earlier game used up its steps
        // Set to the opposite of what is expected, so the check in the dialog proves that the
        // button cleared it.
        t.game.GameOver = true;
        t.dialogs.onNewGameDialog = [&] {
            // The flags are set before the dialog opens.
            EXPECT_TRUE(t.game.GameActive);
            EXPECT_FALSE(t.game.GameOver);
            EXPECT_TRUE(t.game.UnsavedChanges);
            t.game.Form4.SelectedRadio = c.radio;
            t.game.ConfirmNewGame();
        };

        t.game.Button1Click();

        // The checks in the handler count only if it ran; without this line a dialog that never
        // opened would skip them silently.
        EXPECT_EQ(t.dialogs.newGameDialogs, 1);
        EXPECT_EQ(t.game.Difficulty, c.difficulty);
        EXPECT_EQ(t.game.UndoRemaining, c.undo);
        EXPECT_EQ(t.game.Window.Label11.Caption, c.label);
        EXPECT_TRUE(t.game.Window.Label11.Visible);
        EXPECT_EQ(CountOccupied(t.game.board), 7);
        // The number of attempts depends on the draws, so only the lower bound is fixed.
        EXPECT_GE(t.game.GeneratorAttempts, 1);
        EXPECT_TRUE(t.game.Window.Timer1Enabled);
        EXPECT_TRUE(t.game.GameActive);
    }
}

TEST(NewGame, DismissedDialogGeneratesNothingAndKeepsTheChoice)
{
    SolverGame t;
    t.dialogs.onNewGameDialog = [&] {
        t.game.Form4.SelectedRadio = 3;
        t.game.ConfirmNewGame();
    };
    t.game.Button1Click();
    const int32_t occupiedBefore = CountOccupied(t.game.board);
    // Makes the board differ from a fresh puzzle, so a generator run by mistake could not go
    // unnoticed.
    t.game.board[t.game.CurrentCell].Value = 4;  // the game moved on
    t.game.GameOver = true;
    t.game.GameActive = false;
    t.game.UnsavedChanges = false;
    // The state to be kept. The three flags just set are the reverse of what Button1Click writes
    // before the dialog opens.
    Game afterFirst = t.game;

    int preselected = 0;
    // Only reads the preselected choice and never calls ConfirmNewGame, which is what dismissing
    // the dialog amounts to.
    t.dialogs.onNewGameDialog = [&] {
        preselected = t.game.Form4.SelectedRadio;
    };  // closed with the close box
    t.game.Button1Click();

    EXPECT_EQ(preselected, 3);
    EXPECT_EQ(occupiedBefore, 7);
    // Exactly these three flags may differ after a dismissed dialog; with them adjusted, the rest
    // of the observed state must match the copy.
    afterFirst.GameOver = false;
    afterFirst.GameActive = true;
    afterFirst.UnsavedChanges = true;
    EXPECT_EQ(Observe(t.game), Observe(afterFirst));
    // Choice 3 of the first game still holds, with its single step back.
    EXPECT_EQ(t.game.Difficulty, 3);
    EXPECT_EQ(t.game.UndoRemaining, 1);
    EXPECT_EQ(t.game.Window.Label11.Caption, "\"Schritt zurück\" verbleibend: 1");
    EXPECT_TRUE(t.game.UnsavedChanges);
}

}  // namespace
}  // namespace quarvelo
