// Starting a game: the flags, the dialog, the difficulty it sets, dismissal.
#include <gtest/gtest.h>

#include "game/solver_fixture.h"

namespace quarvelo {
namespace {

using testing_support::SameState;
using testing_support::SolverGame;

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
        t.game.state.Window.Label11.Visible = false;  // hidden when an earlier game used up its steps
        t.game.state.GameOver = true;
        t.dialogs.onNewGameDialog = [&] {
            // The flags are set before the dialog opens.
            EXPECT_TRUE(t.game.state.GameActive);
            EXPECT_FALSE(t.game.state.GameOver);
            EXPECT_TRUE(t.game.state.UnsavedChanges);
            t.game.state.Form4.SelectedRadio = c.radio;
            t.game.ConfirmNewGame();
        };

        t.game.RequestNewGame();

        EXPECT_EQ(t.dialogs.newGameDialogs, 1);
        EXPECT_EQ(t.game.state.Difficulty, c.difficulty);
        EXPECT_EQ(t.game.state.UndoRemaining, c.undo);
        EXPECT_EQ(t.game.state.Window.Label11.Caption, c.label);
        EXPECT_TRUE(t.game.state.Window.Label11.Visible);
        EXPECT_EQ(CountOccupied(t.game.state.board), 7);
        EXPECT_GE(t.game.state.GeneratorAttempts, 1);
        EXPECT_TRUE(t.game.state.Window.Timer1Enabled);
        EXPECT_TRUE(t.game.state.GameActive);
    }
}

TEST(NewGame, DismissedDialogGeneratesNothingAndKeepsTheChoice)
{
    SolverGame t;
    t.dialogs.onNewGameDialog = [&] {
        t.game.state.Form4.SelectedRadio = 3;
        t.game.ConfirmNewGame();
    };
    t.game.RequestNewGame();
    const int32_t occupiedBefore = CountOccupied(t.game.state.board);
    t.game.state.board[t.game.state.CurrentCell].Value = 4;  // the game moved on
    t.game.state.GameOver = true;
    t.game.state.GameActive = false;
    t.game.state.UnsavedChanges = false;
    Game afterFirst = t.game;

    int preselected = 0;
    t.dialogs.onNewGameDialog = [&] {
        preselected = t.game.state.Form4.SelectedRadio;
    };  // closed with the close box
    t.game.RequestNewGame();

    EXPECT_EQ(preselected, 3);
    EXPECT_EQ(occupiedBefore, 7);
    afterFirst.state.GameOver = false;
    afterFirst.state.GameActive = true;
    afterFirst.state.UnsavedChanges = true;
    EXPECT_TRUE(SameState(afterFirst.state, t.game.state));
    EXPECT_EQ(t.game.state.Difficulty, 3);
    EXPECT_EQ(t.game.state.UndoRemaining, 1);
    EXPECT_EQ(t.game.state.Window.Label11.Caption, "\"Schritt zurück\" verbleibend: 1");
    EXPECT_TRUE(t.game.state.UnsavedChanges);
}

}  // namespace
}  // namespace quarvelo
