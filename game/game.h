// The game: its state as a value beside the two ports, and every verb a
// front end calls. A verb takes what the player chose and returns what
// happened; only the game writes its state. The verbs are spread over game/
// by subject.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "game/game_state.h"
#include "game/keyboard.h"
#include "game/outcome.h"
#include "game/ports.h"

namespace quarvelo {

class Game {
public:
    // The start state the main window's creation sets. Both ports must
    // outlive the game.
    Game(RandomSource& random, Dialogs& dialogs);
    // A game that goes on from `state` (a fixture, a tool's set-up).
    Game(RandomSource& random, Dialogs& dialogs, GameState state);

    const GameState& State() const { return state_; }

    // Where "Score.dat" and the automatic save go; set by the program start.
    std::filesystem::path ProgramDirectory;

    // ---- play ----------------------------------------------------------------
    Outcome ClickCell(int cell);  // a tile or its overlay, cell 1..36
    Outcome PlaceRune(int rune);  // rune 1..6 from the palette
    Outcome PlaceNeutral();
    // Rune 1..6 or the neutral element (7), as the palette's pictures in order.
    Outcome PlacePiece(int piece);
    Outcome Undo();
    void Tick();
    // The keys for play: an arrow moves the current position as a click on
    // the free cell that way would; undo only while its button is shown.
    Outcome MoveByKey(Direction direction);
    Outcome UndoByKey();

    // ---- puzzles ---------------------------------------------------------------
    void RequestNewGame();  // the start button and "Neues Spiel": opens the dialog
    // The dialog's confirm with the chosen difficulty (1 Einfach, 2 Klassisch,
    // 3 Schwer), which the dialog offers again next time.
    Outcome ConfirmNewGame(int difficulty);
    void SolveAndCheckEnd();
    void SolveAndShow();
    // Whether the board can still be completed; also shown on Label10.
    bool CheckSolvability();
    // The completions, capped at kSolutionCap; also shown on Panel2.
    int32_t CountSolutions();
    void GeneratePuzzle();

    // ---- files -----------------------------------------------------------------
    // Ask for a file name through the dialogs, then save or load.
    Outcome SaveGame();
    Outcome LoadGame();
    // Loads the game from `path`, as choosing it in the load dialog would.
    Outcome LoadGameFrom(const std::string& path);
    // A game kept without asking (a page that goes away), loaded back: it was
    // saved nowhere the player chose, so it still counts as unsaved.
    // `undoSteps` is what KeptUndoSteps gave when it was kept; it restores
    // the steps left and the placement undo takes back, unless it does not
    // fit the file (then the steps carry over as after any load).
    Outcome ResumeKeptGame(const std::string& path, const std::string& undoSteps = {});
    // Whether the window may close; offers to save a game in progress.
    bool MayClose();
    // Writes a game in progress as the automatic save, without asking and
    // without stopping the clock: Saved with the file, or Nothing.
    Outcome KeepGame();
    // The undo steps of the game KeepGame writes, which its file cannot
    // hold, as a short text to keep beside it, tied to the file's bytes.
    std::string KeptUndoSteps() const;
    void LoadHighScores();
    Outcome EnterHighScore(const std::string& name);
    void ShowHighScoreList();  // "Bestenliste" from the menu: the list without the name entry
    // What a screen reader calls the cell (1..36): its place and what lies
    // on it as the window shows it, never the rune behind the mysterious element.
    Text CellName(int cell) const;

private:
    friend struct GameInternals;

    RandomSource& Random() { return random_; }
    Dialogs& UserDialogs() { return dialogs_; }

    void SelectCell(int n);
    void CollectFreeCells();
    void PickNextCell();
    void CheckPlacement(int n);
    // Ends the game on a full board and fills in `outcome`'s ending.
    void CheckGameEnd(Outcome& outcome);
    void CountFixedPattern();
    // One attempt up to the checks: play state, board and pictures reset, a
    // new puzzle with its clues and mysterious element, the first current
    // position, the clock restarted.
    void SetUpPuzzle();
    // What a placement at the current cell did, read after it.
    Outcome PlacementOutcome(int piece, int cell, int32_t before) const;

    RandomSource& random_;
    Dialogs& dialogs_;
    GameState state_;
};

}  // namespace quarvelo
