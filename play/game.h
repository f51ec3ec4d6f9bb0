// The whole game state of the main window and every handler that changes it.
// The handlers are spread over play/, solver/ and storage/ by subject.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "board/board.h"
#include "play/ports.h"
#include "play/window_model.h"
#include "storage/score_record.h"

namespace quarvelo {

class Game {
public:
    // The start state the main window's creation sets. Both ports must
    // outlive the game.
    Game(RandomSource& random, Dialogs& dialogs);

    // ---- state -----------------------------------------------------------
    Board board = MakeStartBoard();
    int32_t ConflictFlag = 0;

    std::array<int32_t, 7> RunePoolNext{0, 48, 54, 60, 66, 72, 78};  // [1..6]
    int32_t NeutralPoolNext = 84;
    int32_t MarkPoolNext = 156;
    int32_t OverlayPoolNext = 114;

    int32_t CurrentCell = 1;
    std::array<int32_t, 37> FreeCells{};  // [1..FreeCellCount]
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

    MainWindowModel Window = MakeStartWindow();
    HighScoreWindowModel Form3;
    NewGameDialogModel Form4;

    // Where "Score.dat" and the automatic save go; set by the program start.
    std::filesystem::path ProgramDirectory;
    // The name proposed by the save dialog: the one chosen at the last save.
    std::string LastSaveName;

    RandomSource& Random() { return random_; }
    Dialogs& UserDialogs() { return dialogs_; }

    // ---- pictures (pools and highlights) ----------------------------------
    void PlacePicture(int picture, int cell);
    // Hands out the next picture of a rune's pool (rune 1..6) or of the
    // neutral pool (7) onto `cell`. False, and nothing changes, when the
    // pool is used up.
    bool TakePiecePicture(int kind, int cell);
    // Takes back the last picture handed out by that pool.
    void GiveBackPiecePicture(int kind);
    bool PoolHasPicture(int kind) const;
    // Hides all piece pictures and the mysterious element; pools start afresh.
    void ResetPieces();
    void ClearMarks();
    void MoveMarker(int cell);
    // Records the latest placement for the undo button.
    void ArmUndo(int32_t value, int cell);

    // ---- play --------------------------------------------------------------
    void TileClick(int cell);  // Image1Click .. Image36Click and the overlays
    void SelectCell(int n);
    void PlaceRune(int k);  // Image37Click, Image39Click .. Image43Click
    void Image44Click();
    void CollectFreeCells();
    void PickNextCell();
    void CheckPlacement(int n);
    void CheckGameEnd();
    void Button3Click();
    void Timer1Timer();

    // ---- puzzles -------------------------------------------------------------
    void Button1Click();      // start button and "Neues Spiel"
    void ConfirmNewGame();    // TForm4.Button1Click
    void Button2Click();      // solve and show, then end-of-game test
    void SolveAndShow();
    void Button4Click();      // solvability check
    void Button5Click();      // solution counter
    void Button6Click();      // puzzle generator
    void Button7Click();      // counter over a fixed pattern

    // ---- files -------------------------------------------------------------
    void Spielspeichern1Click();
    void Spielladen1Click();
    // Returns CanClose.
    bool FormCloseQuery();
    void HighScoreFormCreate();           // TForm3.FormCreate
    void EnterHighScore();                // TForm3.Button1Click, name from Form3.Edit1

private:
    RandomSource& random_;
    Dialogs& dialogs_;
};

}  // namespace quarvelo
