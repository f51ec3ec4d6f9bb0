// The game: its state as a value beside the two ports, and every verb a
// front end calls. The verbs are spread over game/ by subject.
#pragma once

#include <cstdint>
#include <filesystem>

#include "game/game_state.h"
#include "game/keyboard.h"
#include "game/ports.h"

namespace quarvelo {

class Game {
public:
    // The start state the main window's creation sets. Both ports must
    // outlive the game.
    Game(RandomSource& random, Dialogs& dialogs);

    GameState state;
    GameState& State() { return state; }
    const GameState& State() const { return state; }

    // Where "Score.dat" and the automatic save go; set by the program start.
    std::filesystem::path ProgramDirectory;

    RandomSource& Random() { return random_; }
    Dialogs& UserDialogs() { return dialogs_; }

    // ---- play ----------------------------------------------------------------
    void ClickCell(int cell);  // a tile or its overlay, cell 1..36
    void PlaceRune(int rune);  // rune 1..6 from the palette
    void PlaceNeutral();
    void Undo();
    void Tick();
    // The keys for play: an arrow moves the current position as a click on
    // the free cell that way would; undo only while its button is shown.
    void MoveByKey(Direction direction);
    void UndoByKey();

    void SelectCell(int n);
    void CollectFreeCells();
    void PickNextCell();
    void CheckPlacement(int n);
    void CheckGameEnd();

    // ---- puzzles ---------------------------------------------------------------
    void RequestNewGame();  // the start button and "Neues Spiel": opens the dialog
    void ConfirmNewGame();  // the dialog's confirm, with the choice in state.Form4
    void SolveAndCheckEnd();
    void SolveAndShow();
    // Whether the board can still be completed; also shown on Label10.
    bool CheckSolvability();
    // The completions, capped at kSolutionCap; also shown on Panel2.
    int32_t CountSolutions();
    void GeneratePuzzle();
    void CountFixedPattern();

    // ---- files -----------------------------------------------------------------
    void SaveGame();
    void LoadGame();
    // Whether the window may close; offers to save a game in progress.
    bool MayClose();
    void LoadHighScores();
    void EnterHighScore();     // the name from state.Form3.Edit1
    void ShowHighScoreList();  // "Bestenliste" from the menu: the list without the name entry

private:
    RandomSource& random_;
    Dialogs& dialogs_;
};

}  // namespace quarvelo
