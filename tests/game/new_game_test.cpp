// Starting a game: the flags, the dialog, the difficulty it sets, dismissal.
#include <gtest/gtest.h>

#include "game/game_internal.h"
#include "game/solver_fixture.h"

namespace quarvelo {
namespace {

using testing_support::SameState;
using testing_support::SolverGame;

// Confirmation happens inside RequestNewGame: the dialog callback picks a radio button and calls
// ConfirmNewGame before the request returns. Each case gets a fresh game, so nothing carries over
// between difficulties.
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
        StateOf(t.game).Window.Label11.Visible = false;  // hidden when an earlier game used up its steps
        // Starts as true so that the callback's check for false shows the request itself cleared
        // it.
        StateOf(t.game).GameOver = true;
        t.dialogs.onNewGameDialog = [&] {
            // The flags are set before the dialog opens.
            EXPECT_TRUE(StateOf(t.game).GameActive);
            EXPECT_FALSE(StateOf(t.game).GameOver);
            EXPECT_TRUE(StateOf(t.game).UnsavedChanges);
            StateOf(t.game).Form4.SelectedRadio = c.radio;
            t.game.ConfirmNewGame(StateOf(t.game).Form4.SelectedRadio);
        };

        t.game.RequestNewGame();

        // Also shows that the callback ran; otherwise its flag checks would be skipped unnoticed.
        EXPECT_EQ(t.dialogs.newGameDialogs, 1);
        EXPECT_EQ(StateOf(t.game).Difficulty, c.difficulty);
        EXPECT_EQ(StateOf(t.game).UndoRemaining, c.undo);
        EXPECT_EQ(StateOf(t.game).Window.Label11.Caption, c.label);
        EXPECT_TRUE(StateOf(t.game).Window.Label11.Visible);
        EXPECT_EQ(CountOccupied(StateOf(t.game).Cells), 7);
        // Only a lower bound, so the test does not depend on how many attempts a board takes.
        EXPECT_GE(StateOf(t.game).GeneratorAttempts, 1);
        EXPECT_TRUE(StateOf(t.game).Window.Timer1Enabled);
        EXPECT_TRUE(StateOf(t.game).GameActive);
    }
}

TEST(NewGame, DismissedDialogGeneratesNothingAndKeepsTheChoice)
{
    SolverGame t;
    t.dialogs.onNewGameDialog = [&] {
        StateOf(t.game).Form4.SelectedRadio = 3;
        t.game.ConfirmNewGame(StateOf(t.game).Form4.SelectedRadio);
    };
    t.game.RequestNewGame();
    const int32_t occupiedBefore = CountOccupied(StateOf(t.game).Cells);
    // Makes the board differ from a newly generated one, so regenerating it would fail the state
    // comparison below.
    StateOf(t.game).Cells[StateOf(t.game).CurrentCell].Value = 4;  // the game moved on
    StateOf(t.game).GameOver = true;
    StateOf(t.game).GameActive = false;
    StateOf(t.game).UnsavedChanges = false;
    // Copied after the edits above, as the baseline for the dismissed request.
    Game afterFirst = t.game;

    int preselected = 0;
    // Replaces the confirming callback. Not calling ConfirmNewGame is what makes this a dismissal,
    // and preselected stays 0 if the dialog never opens.
    t.dialogs.onNewGameDialog = [&] {
        preselected = StateOf(t.game).Form4.SelectedRadio;
    };  // closed with the close box
    t.game.RequestNewGame();

    EXPECT_EQ(preselected, 3);
    EXPECT_EQ(occupiedBefore, 7);
    // A dismissed request still changes these three flags. With them adjusted in the baseline, the
    // full comparison shows that nothing else moved.
    StateOf(afterFirst).GameOver = false;
    StateOf(afterFirst).GameActive = true;
    StateOf(afterFirst).UnsavedChanges = true;
    EXPECT_TRUE(SameState(StateOf(afterFirst), StateOf(t.game)));
    // Still the values from the first confirmation: choice 3 gives difficulty 3 and one undo step.
    EXPECT_EQ(StateOf(t.game).Difficulty, 3);
    EXPECT_EQ(StateOf(t.game).UndoRemaining, 1);
    EXPECT_EQ(StateOf(t.game).Window.Label11.Caption, "\"Schritt zurück\" verbleibend: 1");
    EXPECT_TRUE(StateOf(t.game).UnsavedChanges);
}

}  // namespace
}  // namespace quarvelo
