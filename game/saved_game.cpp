// The save and load commands and the offer to save when the window closes.
#include "game/saved_game.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include "formats/file_access.h"
#include "formats/saved_game_format.h"
#include "game/game.h"

namespace quarvelo {

namespace {

constexpr int kFewestSavable = 7;  // a fresh puzzle: six clues and the mysterious element
constexpr int kMostSavable = 35;   // a full board is a finished game

bool HasSavableGame(const Board& board)
{
    const int occupied = CountOccupied(board);
    return occupied >= kFewestSavable && occupied <= kMostSavable;
}

SavedGameRecords RecordsOf(const GameState& game)
{
    SavedGameRecords records{};
    for (int n = 1; n <= kCellCount; ++n)
        records[n] = {game.Cells[n].Value, game.ClockSeconds, game.ClockMinutes, game.MysteryCell};
    return records;
}

std::optional<FileError> WriteSavedGame(const GameState& game, const std::filesystem::path& path)
{
    return WriteFileAtomically(path, EncodeSavedGame(RecordsOf(game)));
}

void ConfirmSaved(Dialogs& dialogs)
{
    dialogs.ShowMessage(TextId::CaptionSaved, TextId::GameSaved, MessageIcon::Information);
}

// Each report returns the text it showed.
Text ReportSaveFailure(Dialogs& dialogs, const FileError& error)
{
    Text text(TextId::SaveFailed, {StringArg(error.Text)});
    dialogs.ShowMessage(TextId::CaptionError, text, MessageIcon::Warning);
    return text;
}

Text ReportLoadFailure(Dialogs& dialogs, TextArg reason)
{
    Text text(TextId::LoadFailed, {std::move(reason)});
    dialogs.ShowMessage(TextId::CaptionError, text, MessageIcon::Warning);
    return text;
}

// The load command sets up an accepted game; nothing here can fail.
// `lastPlaced` (0: none) takes its picture last, so undo takes back that one.
void SetUpSavedGame(GameState& game, const SavedGameRecords& records, int lastPlaced = 0)
{
    PictureTable& pictures = game.Window.Pictures;
    pictures.ResetPieces();
    game.GameOver = false;
    game.GameActive = true;
    DisarmUndo(game);
    pictures.ClearMarks();
    for (int n = 1; n <= kCellCount; ++n) game.Cells[n].Value = Empty;

    for (int k = 1; k <= kCellCount; ++k) {
        // The cells in order, with `lastPlaced` moved to the end.
        const int n = lastPlaced == 0 ? k : (k == kCellCount ? lastPlaced : (k < lastPlaced ? k : k + 1));
        const int32_t v = records[n].Value;
        if (v >= 1 && v <= Neutral) {
            // The pools suffice: the file was checked for that.
            game.Cells[n].Value = v;
            pictures.Take(v, n);
        } else if (v == Current) {
            game.CurrentCell = n;
            game.Cells[n].Value = Current;
            pictures.Place(kMarker, n);
        }
    }
    game.MysteryCell = records[1].MysteryCell;
    pictures.Place(kMystery, game.MysteryCell);
    game.ClockSeconds = records[1].ClockSeconds;
    game.ClockMinutes = records[1].ClockMinutes;

    // The file holds no undo budget: the steps the player still had carry
    // over, and the button shows only while it can take something back.
    if (game.UndoRemaining < 0) game.UndoRemaining = 0;
    const bool canUndo = game.UndoRemaining > 0;
    game.Window.Button3.Visible = canUndo;
    game.Window.Label11.Visible = canUndo;
    if (canUndo) ShowUndoSteps(game);
}

// Both commands end here, also after a cancelled dialog or a message: the
// clock of a game in progress goes on. A full board is a finished game
// whose result stays in the clock label, so its clock stays stopped.
void FinishFileCommand(GameState& game)
{
    const int occupied = CountOccupied(game.Cells);
    game.Window.Timer1Enabled = occupied < kCellCount;
    if (occupied == 0) {
        game.GameOver = true;
        game.GameActive = false;
        game.Window.Button3.Visible = false;
        game.Window.Timer1Enabled = false;
    }
}

// FNV-1a: ties the kept undo steps to the bytes of the file kept with them.
uint32_t Fingerprint(std::span<const std::uint8_t> bytes)
{
    uint32_t hash = 2166136261u;
    for (const std::uint8_t b : bytes) hash = (hash ^ b) * 16777619u;
    return hash;
}

struct KeptUndo {
    bool Fits = false;  // the steps belong to the file and its board
    int32_t StepsLeft = 0;
    bool Armed = false;
    int32_t Value = 0;
    int32_t Cell = 0;
};

// The kept steps' five whole numbers, between blanks, nothing else. Read
// without streams: they would bring the locales, nearly half the page's
// WebAssembly.
std::optional<std::array<std::int64_t, 5>> KeptNumbers(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\n\r\v\f";
    std::array<std::int64_t, 5> numbers{};
    std::size_t at = 0;
    for (std::int64_t& number : numbers) {
        at = std::min(text.find_first_not_of(kBlanks, at), text.size());
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
        if (error != std::errc()) return std::nullopt;
        at = static_cast<std::size_t>(end - text.data());
    }
    if (text.find_first_not_of(kBlanks, at) != std::string_view::npos) return std::nullopt;
    return numbers;
}

// The kept steps, fitting when they belong to `bytes` and its board.
KeptUndo ReadKeptUndo(const std::string& text, std::span<const std::uint8_t> bytes,
                      const SavedGameRecords& records)
{
    const auto numbers = KeptNumbers(text);
    if (!numbers) return {};
    const auto [stepsLeft, armed, value, cell, fingerprint] = *numbers;
    constexpr auto kLeast = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMost = std::numeric_limits<std::int32_t>::max();
    if (value < kLeast || value > kMost || cell < kLeast || cell > kMost) return {};
    if (fingerprint < 0 || fingerprint > std::numeric_limits<std::uint32_t>::max() ||
        fingerprint != Fingerprint(bytes.first(kSavedGameSize)))
        return {};
    if (stepsLeft < 0 || stepsLeft > kMostUndoSteps || (armed != 0 && armed != 1)) return {};
    KeptUndo undo;
    undo.StepsLeft = static_cast<std::int32_t>(stepsLeft);
    undo.Value = static_cast<std::int32_t>(value);
    undo.Cell = static_cast<std::int32_t>(cell);
    undo.Armed = armed == 1;
    // Undo takes back a piece that stands on its cell, never the mysterious element.
    undo.Fits =
        !undo.Armed || (undo.StepsLeft > 0 && undo.Cell >= 1 && undo.Cell <= kCellCount && undo.Value >= 1 &&
                        undo.Value <= Neutral && records[undo.Cell].Value == undo.Value &&
                        undo.Cell != records[1].MysteryCell);
    return undo;
}

// A saved game's records hold cell values; in a file where most do not, the
// file is something else altogether (a picture, a text, random bytes).
bool LooksLikeSavedGame(const SavedGameRecords& records)
{
    int cellValues = 0;
    for (int n = 1; n <= kCellCount; ++n)
        cellValues += records[n].Value >= Empty && records[n].Value <= Current;
    return 2 * cellValues > kCellCount;
}

Outcome LoadInto(GameState& game, Dialogs& dialogs, const std::string& path, const std::string* undoSteps)
{
    game.Window.Timer1Enabled = false;
    // Everything is read and checked before the board is touched, so a bad
    // file never costs the game in progress.
    const ReadResult read = ReadFileStart(path, kSavedGameSize);
    const auto records = read.Error ? std::nullopt : DecodeSavedGame(read.Bytes);
    std::optional<TextArg> reason;
    if (read.Error)
        reason = StringArg(read.Error->Text);
    else if (!records)
        reason = TextArgOf(TextId::NotASavedGame);
    else if (const auto defect = FindSavedGameDefect(*records))
        reason = TextArgOf(*defect);
    Outcome outcome;
    if (reason) {
        outcome = RefusedWith(ReportLoadFailure(dialogs, std::move(*reason)));
    } else {
        const KeptUndo undo = undoSteps ? ReadKeptUndo(*undoSteps, read.Bytes, *records) : KeptUndo{};
        SetUpSavedGame(game, *records, undo.Fits && undo.Armed ? undo.Cell : 0);
        if (undo.Fits) {
            game.UndoRemaining = undo.StepsLeft;
            const bool canUndo = undo.StepsLeft > 0;
            game.Window.Button3.Visible = canUndo;
            game.Window.Label11.Visible = canUndo;
            ShowUndoSteps(game);
            if (undo.Armed) ArmUndo(game, undo.Value, undo.Cell);
        }
        outcome = LoadedFrom(path);
    }
    FinishFileCommand(game);
    return outcome;
}

}  // namespace

std::string AutomaticSaveName(const LocalDateTime& now)
{
    char text[96];
    std::snprintf(text, sizeof text, "Spielstand %d.%02d.%04d - %02d.%02d.%02d.ini", now.Day, now.Month,
                  now.Year, now.Hour, now.Minute, now.Second);
    return text;
}

Outcome Game::SaveGame()
{
    Outcome outcome;
    state_.Window.Timer1Enabled = false;
    if (!HasSavableGame(state_.Cells)) {
        UserDialogs().ShowMessage(TextId::CaptionError, TextId::CannotSaveNow, MessageIcon::Information);
        outcome = RefusedWith(TextId::CannotSaveNow);
    } else if (const auto name = UserDialogs().AskSaveFileName(kSavedGameFilter, state_.LastSaveName);
               name && !name->empty()) {
        state_.LastSaveName = *name;
        // Always appended, also to a name that already ends in ".ini".
        const std::string file = *name + ".ini";
        if (const auto error = WriteSavedGame(state_, file)) {
            outcome = RefusedWith(ReportSaveFailure(UserDialogs(), *error));
        } else {
            // Only a save that reached the disk makes the game safe to close.
            state_.UnsavedChanges = false;
            ConfirmSaved(UserDialogs());
            outcome = SavedTo(file);
        }
    }
    FinishFileCommand(state_);
    return outcome;
}

Outcome Game::LoadGame()
{
    state_.Window.Timer1Enabled = false;
    const auto name = UserDialogs().AskOpenFileName(kSavedGameFilter);
    if (name && !name->empty()) return LoadGameFrom(*name);
    FinishFileCommand(state_);
    return {};
}

Outcome Game::LoadGameFrom(const std::string& path)
{
    return LoadInto(state_, UserDialogs(), path, nullptr);
}

Outcome Game::ResumeKeptGame(const std::string& path, const std::string& undoSteps)
{
    Outcome outcome = LoadInto(state_, UserDialogs(), path, &undoSteps);
    if (state_.GameActive && !state_.GameOver) state_.UnsavedChanges = true;
    return outcome;
}

bool Game::MayClose()
{
    const bool clockWasRunning = state_.Window.Timer1Enabled;
    state_.Window.Timer1Enabled = false;
    if (!HasSavableGame(state_.Cells) || !state_.UnsavedChanges) return true;
    const Answer answer = UserDialogs().AskYesNo(TextId::CaptionNotice, TextId::SaveBeforeClosing);
    if (answer == Answer::Cancel) {
        // Dismissing the question must not throw the game away: it goes on
        // as if the window had never been asked to close.
        state_.Window.Timer1Enabled = clockWasRunning;
        return false;
    }
    if (answer == Answer::No) return true;
    if (const auto error =
            WriteSavedGame(state_, ProgramDirectory / AutomaticSaveName(UserDialogs().Now()))) {
        ReportSaveFailure(UserDialogs(), *error);
        // The window stays open and the game goes on, so does its clock.
        state_.Window.Timer1Enabled = true;
        return false;
    }
    ConfirmSaved(UserDialogs());
    return true;
}

Outcome Game::KeepGame()
{
    if (!HasSavableGame(state_.Cells) || !state_.UnsavedChanges) return {};
    const std::filesystem::path path = ProgramDirectory / AutomaticSaveName(UserDialogs().Now());
    if (WriteSavedGame(state_, path)) return {};
    return SavedTo(path.string());
}

std::string Game::KeptUndoSteps() const
{
    const GameState& s = state_;
    return std::to_string(s.UndoRemaining) + " " + (s.UndoArmed ? "1" : "0") + " " +
           std::to_string(s.UndoValue) + " " + std::to_string(s.UndoCell) + " " +
           std::to_string(Fingerprint(EncodeSavedGame(RecordsOf(s))));
}

std::optional<Text> FindSavedGameDefect(const SavedGameRecords& records)
{
    if (!LooksLikeSavedGame(records)) return TextId::NotAQuarveloFile;
    const int32_t mystery = records[1].MysteryCell;
    if (mystery < 1 || mystery > kCellCount) return TextId::MysteryOnNoCell;

    // The clock never shows such a time, and a negative one would top the list for good.
    const int32_t seconds = records[1].ClockSeconds;
    if (seconds < 0 || seconds > 59 || records[1].ClockMinutes < 0) return TextId::ClockInvalid;

    OneBasedArray<int, 9> count{};
    for (int n = 1; n <= kCellCount; ++n) {
        const int32_t v = records[n].Value;
        if (v >= 1 && v <= Current) ++count[v];
    }
    // A second current position could never be filled, and the game never ends.
    if (count[Current] > 1) return TextId::MoreThanOneCurrent;
    for (int rune = 1; rune <= 6; ++rune)
        if (count[rune] > LastRunePicture(rune) - FirstRunePicture(rune) + 1) return TextId::RuneTooOften;
    if (count[Neutral] > kLastNeutral - kFirstNeutral + 1) return TextId::TooManyNeutrals;
    // Every free cell may still end as a neutral element: only a game whose
    // free cells the neutral pool can cover can always be played to its end.
    // Play itself never gets beyond that; an empty board is no game at all.
    int occupied = 0;
    for (int v = 1; v <= Neutral; ++v) occupied += count[v];
    if (occupied > 0 && count[Neutral] + (kCellCount - occupied) > kLastNeutral - kFirstNeutral + 1)
        return TextId::TooManyNeutralsAndFreeCells;
    return std::nullopt;
}

}  // namespace quarvelo
