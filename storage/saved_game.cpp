// The save and load commands and the offer to save when the window closes.
#include "storage/saved_game.h"

#include <cstdio>

#include "play/game.h"
#include "storage/file_access.h"
#include "storage/saved_game_format.h"

namespace quarvelo {

namespace {

constexpr int kFewestSavable = 7;  // a fresh puzzle: six clues and the mysterious element
constexpr int kMostSavable = 35;   // a full board is a finished game

bool HasSavableGame(const Board& board)
{
    const int occupied = CountOccupied(board);
    return occupied >= kFewestSavable && occupied <= kMostSavable;
}

SavedGameRecords RecordsOf(const Game& game)
{
    SavedGameRecords records{};
    for (int n = 1; n <= kCellCount; ++n)
        records[static_cast<std::size_t>(n)] = {game.board[n].Value, game.ClockSeconds, game.ClockMinutes,
                                                game.MysteryCell};
    return records;
}

std::optional<FileError> WriteSavedGame(const Game& game, const std::filesystem::path& path)
{
    return WriteFileAtomically(path, EncodeSavedGame(RecordsOf(game)));
}

void ConfirmSaved(Dialogs& dialogs)
{
    dialogs.ShowMessage("Spielstand angelegt", "Spiel erfolgreich gesichert.", MessageIcon::Information);
}

void ReportSaveFailure(Dialogs& dialogs, const FileError& error)
{
    dialogs.ShowMessage("Fehler", "Das Spiel konnte nicht gespeichert werden.\n\r" + error.Text,
                        MessageIcon::Warning);
}

void ReportLoadFailure(Dialogs& dialogs, const std::string& reason)
{
    dialogs.ShowMessage("Fehler", "Der Spielstand konnte nicht geladen werden.\n\r" + reason,
                        MessageIcon::Warning);
}

// The load command sets up an accepted game; nothing here can fail.
void SetUpSavedGame(Game& game, const SavedGameRecords& records)
{
    game.ResetPieces();
    game.GameOver = false;
    game.GameActive = true;
    game.UndoArmed = false;
    game.Window.Button3.Caption = "| | | | |";
    game.ClearMarks();
    for (int n = 1; n <= kCellCount; ++n) game.board[n].Value = Empty;

    for (int n = 1; n <= kCellCount; ++n) {
        const int32_t v = records[static_cast<std::size_t>(n)].Value;
        if (v >= 1 && v <= Neutral) {
            // The pools suffice: the file was checked for that.
            game.board[n].Value = v;
            game.TakePiecePicture(v, n);
        } else if (v == Current) {
            game.CurrentCell = n;
            game.board[n].Value = Current;
            game.MoveMarker(n);
        }
    }
    game.MysteryCell = records[1].MysteryCell;
    game.PlacePicture(kMystery, game.MysteryCell);
    game.ClockSeconds = records[1].ClockSeconds;
    game.ClockMinutes = records[1].ClockMinutes;

    // The file holds no undo budget: the steps the player still had carry
    // over, and the button shows only while it can take something back.
    if (game.UndoRemaining < 0) game.UndoRemaining = 0;
    const bool canUndo = game.UndoRemaining > 0;
    game.Window.Button3.Visible = canUndo;
    game.Window.Label11.Visible = canUndo;
    if (canUndo)
        game.Window.Label11.Caption = "\"Schritt zurück\" verbleibend: " + std::to_string(game.UndoRemaining);
}

// Both commands end here, also after a cancelled dialog or a message: the
// clock of a game in progress goes on. A full board is a finished game
// whose result stays in the clock label, so its clock stays stopped.
void FinishFileCommand(Game& game)
{
    const int occupied = CountOccupied(game.board);
    game.Window.Timer1Enabled = occupied < kCellCount;
    if (occupied == 0) {
        game.GameOver = true;
        game.GameActive = false;
        game.Window.Button3.Visible = false;
        game.Window.Timer1Enabled = false;
    }
}

}  // namespace

std::string AutomaticSaveName(const LocalDateTime& now)
{
    char text[96];
    std::snprintf(text, sizeof text, "Spielstand %d.%02d.%04d - %02d.%02d.%02d.ini", now.Day, now.Month,
                  now.Year, now.Hour, now.Minute, now.Second);
    return text;
}

void Game::Spielspeichern1Click()
{
    Window.Timer1Enabled = false;
    if (!HasSavableGame(board)) {
        UserDialogs().ShowMessage("Fehler", "Speichern zur Zeit nicht möglich.", MessageIcon::Information);
    } else if (const auto name = UserDialogs().AskSaveFileName(kSavedGameFilter, LastSaveName);
               name && !name->empty()) {
        LastSaveName = *name;
        // Always appended, also to a name that already ends in ".ini".
        if (const auto error = WriteSavedGame(*this, *name + ".ini")) {
            ReportSaveFailure(UserDialogs(), *error);
        } else {
            // Only a save that reached the disk makes the game safe to close.
            UnsavedChanges = false;
            ConfirmSaved(UserDialogs());
        }
    }
    FinishFileCommand(*this);
}

void Game::Spielladen1Click()
{
    Window.Timer1Enabled = false;
    if (const auto name = UserDialogs().AskOpenFileName(kSavedGameFilter); name && !name->empty()) {
        // Everything is read and checked before the board is touched, so a
        // bad file never costs the game in progress.
        const ReadResult read = ReadFileStart(*name, kSavedGameSize);
        const auto records = read.Error ? std::nullopt : DecodeSavedGame(read.Bytes);
        if (read.Error) {
            ReportLoadFailure(UserDialogs(), read.Error->Text);
        } else if (!records) {
            ReportLoadFailure(UserDialogs(), "Die Datei ist kein vollständiger Spielstand.");
        } else if (const auto defect = FindSavedGameDefect(*records)) {
            ReportLoadFailure(UserDialogs(), *defect);
        } else {
            SetUpSavedGame(*this, *records);
        }
    }
    FinishFileCommand(*this);
}

bool Game::FormCloseQuery()
{
    const bool clockWasRunning = Window.Timer1Enabled;
    Window.Timer1Enabled = false;
    if (!HasSavableGame(board) || !UnsavedChanges) return true;
    const Answer answer =
        UserDialogs().AskYesNo("Hinweis", "Sie haben ihr Spiel nicht beendet,\n\rmöchten sie es speichern?");
    if (answer == Answer::Cancel) {
        // Dismissing the question must not throw the game away: it goes on
        // as if the window had never been asked to close.
        Window.Timer1Enabled = clockWasRunning;
        return false;
    }
    if (answer == Answer::No) return true;
    if (const auto error = WriteSavedGame(*this, ProgramDirectory / AutomaticSaveName(UserDialogs().Now()))) {
        ReportSaveFailure(UserDialogs(), *error);
        // The window stays open and the game goes on, so does its clock.
        Window.Timer1Enabled = true;
        return false;
    }
    ConfirmSaved(UserDialogs());
    return true;
}

}  // namespace quarvelo
