// Taking back the latest placement, and the controls that offer it.
#include <string>

#include "game/game.h"

namespace quarvelo {

void ArmUndo(GameState& state, int32_t value, int cell)
{
    state.UndoValue = value;
    state.UndoCell = cell;
    state.UndoArmed = true;
    state.Window.Button3.Caption = kUndoArmedCaption;
}

void DisarmUndo(GameState& state)
{
    state.UndoArmed = false;
    state.Window.Button3.Caption = kUndoIdleCaption;
}

void ShowUndoSteps(GameState& state)
{
    SetCaption(state.Window.Label11, Text(TextId::UndoStepsLeft, {NumberArg(state.UndoRemaining)}));
}

Outcome Game::Undo()
{
    GameState& s = state_;
    if (!s.UndoArmed) return {};

    --s.UndoRemaining;
    ShowUndoSteps(s);
    if (s.UndoRemaining == 0) {
        s.UndoArmed = false;
        s.Window.Button3.Visible = false;
        s.Window.Label11.Visible = false;
    }
    s.Window.Pictures.ClearMarks();

    // The current position chosen after the placement, or moved to since.
    for (int n = 1; n <= kCellCount; ++n)
        if (s.Cells[n].Value == Current) s.Cells[n].Value = Empty;
    s.CurrentCell = s.UndoCell;
    s.Cells[s.CurrentCell].Value = Current;
    s.Window.Pictures.Place(kMarker, s.CurrentCell);

    // A converted rune is taken back as the neutral element it became; its
    // rune pool never moved.
    s.Window.Pictures.GiveBack(s.UndoValue);
    if (s.UndoValue == Neutral) --s.NeutralCount;

    DisarmUndo(s);
    return UndoneTo(s.CurrentCell, s.UndoRemaining);
}

}  // namespace quarvelo
