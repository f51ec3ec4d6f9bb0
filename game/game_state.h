// Everything the rules read and write, as one value: tests compare whole
// states, and a copy shares nothing with the game it came from.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board/board.h"
#include "formats/score_record.h"
#include "game/window_model.h"

namespace quarvelo {

// The undo steps of the easiest difficulty, the most a game ever has.
inline constexpr int32_t kMostUndoSteps = 5;

struct GameState {
    Board Cells = MakeStartBoard();
    int32_t ConflictFlag = 0;

    int32_t CurrentCell = 1;
    OneBasedArray<int32_t, 37> FreeCells{};  // [1..FreeCellCount]
    int32_t FreeCellCount = 0;
    int32_t NeutralCount = 0;
    bool GameActive = false;
    bool GameOver = false;

    int32_t UndoValue = 0;
    int32_t UndoCell = 0;
    bool UndoArmed = false;
    int32_t UndoRemaining = 0;

    int32_t ClockMinutes = 0;
    int32_t ClockSeconds = 0;

    int32_t Difficulty = 0;
    int32_t SolutionCount = 0;
    int32_t MysteryCell = 0;
    bool UnsavedChanges = false;

    // Attempts the last run of the generator needed (for the puzzle tool).
    int32_t GeneratorAttempts = 0;

    ScoreTable Scores{};  // slots [1..6]

    // The pictures with their pool cursors live in Window.Pictures.
    MainWindowModel Window = MakeStartWindow();
    HighScoreWindowModel Form3;
    NewGameDialogModel Form4;

    // The name proposed by the save dialog: the one chosen at the last save.
    std::string LastSaveName;

    friend bool operator==(const GameState&, const GameState&) = default;
};

// The undo button and its step counter; nothing else writes their captions.
// Records the latest placement and offers it for taking back.
void ArmUndo(GameState& state, int32_t value, int cell);
void DisarmUndo(GameState& state);
// "Schritt zurück" verbleibend: with the steps left.
void ShowUndoSteps(GameState& state);

}  // namespace quarvelo
