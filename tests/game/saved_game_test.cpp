/*
 * Exercises saving, loading, keeping and resuming a game, and the question asked on closing,
 * against real files in a temporary folder. SetUpGame puts a known board into a Game, the
 * fixture's SaveAs and Load hand a file name to the scripted dialogs and run the real code, and
 * the tests then compare file bytes, recorded messages and often the whole state. ValidRecords
 * with EncodeSavedGame builds files the game did not write itself, so that chosen fields can be
 * spoiled. One process-wide switch, renameFailure, breaks the last step of a save and has to be
 * cleared before anything else renames a file.
 */
#include "game/saved_game.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <sstream>

#include "formats/saved_game_format.h"
#include "game/game.h"
#include "game/game_internal.h"
#include "support/grids.h"
#include "support/same_state.h"
#include "support/scripted_ports.h"
#include "support/temp_folder.h"

namespace {
// When set, the rename that puts a saved file in place fails with this error.
int renameFailure = 0;
}  // namespace

// Takes the place of the C library's rename in this test program, so that
// the last step of a save can be made to fail.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the C library names them __old, __new
extern "C" int rename(const char* from, const char* to) noexcept
{
    if (renameFailure != 0) {
        // A caller of rename sees just -1 and must read errno for the cause, so the chosen error
        // goes there: EIO ends up as the read or write error text expected in
        // AFailedRenameIsAFailedSave.
        errno = renameFailure;
        return -1;
    }
    using Rename = int (*)(const char*, const char*);
    // RTLD_NEXT looks for the definition after this one in the search order, which is the C
    // library's. A lookup in the default order could find this function again and recurse without
    // end. The static keeps the result, so the lookup happens once, on the first call that is not
    // made to fail.
    static const auto real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    return real(from, to);
}

namespace quarvelo {
namespace {

using testing_support::FileSizeLimit;
using testing_support::ReadBytes;
using testing_support::SameState;
using testing_support::ScriptedDialogs;
using testing_support::ScriptedRandom;
using testing_support::SolvedValue;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// A solved board: every row, column and box holds each rune once.

// A game in progress: cells 1..filled from the solution, the next cell
// current, the mysterious element on cell 3, the clock at 12:34 and running.
void SetUpGame(Game& game, int filled)
{
    // Several tests set up the same game again and again, so the pieces taken in an earlier round
    // must go back to their pools before new ones are taken.
    StateOf(game).Window.Pictures.ResetPieces();
    for (int n = 1; n <= kCellCount; ++n) StateOf(game).Cells[n].Value = Empty;
    // With filled = 20, cells 1 to 20 get their runes, cell 21 becomes the current one and cells
    // 22 to 36 stay empty. Value and picture are set together, because a load rebuilds both and
    // the tests compare both.
    for (int n = 1; n <= filled; ++n) {
        StateOf(game).Cells[n].Value = SolvedValue(n);
        StateOf(game).Window.Pictures.Take(SolvedValue(n), n);
    }
    // A full board has no next cell; without this check filled = 36 would write to cell 37.
    // CurrentCell then keeps whatever it held before.
    if (filled < kCellCount) {
        StateOf(game).CurrentCell = filled + 1;
        StateOf(game).Cells[filled + 1].Value = Current;
        StateOf(game).Window.Pictures.Place(kMarker, filled + 1);
    }
    // The mysterious element lies on top of a cell and does not replace its value: cell 3 still
    // holds its rune when filled is 3 or more. The tests pass 6, 20 or 36.
    StateOf(game).MysteryCell = 3;
    StateOf(game).Window.Pictures.Place(kMystery, 3);
    StateOf(game).ClockMinutes = 12;
    StateOf(game).ClockSeconds = 34;
    StateOf(game).GameActive = true;
    StateOf(game).GameOver = false;
    StateOf(game).UnsavedChanges = true;
    StateOf(game).UndoRemaining = 2;
    // A load changes this caption to "| | | | |", so starting from another one lets the tests see
    // the change.
    StateOf(game).Window.Button3 = {"<<<<<", true};
    StateOf(game).Window.Timer1Enabled = true;
}

// Decodes a written file apart from the game's own loading. It throws because gtest's ASSERT
// macros cannot be used in a function that returns a value; gtest turns the exception into a
// failure of the running test.
SavedGameRecords RecordsOfFile(const std::filesystem::path& path)
{
    const auto records = DecodeSavedGame(ReadBytes(path));
    if (!records) throw std::runtime_error("not a saved game: " + path.string());
    return *records;
}

// Valid records: cells 1..filled of the solution, the next one current.
SavedGameRecords ValidRecords(int filled)
{
    // The fields are value, seconds, minutes and mysterious cell, so every record here carries the
    // clock 3:07 and cell 5. These differ from the 12:34 and cell 3 of SetUpGame, which shows
    // whether a load really took them from the file.
    SavedGameRecords r{};
    for (int n = 1; n <= kCellCount; ++n) r[n] = {n <= filled ? SolvedValue(n) : Empty, 7, 3, 5};
    // There is no check for a full board here, so filled must stay below 36. The tests use 15,
    // which makes cell 16 the current one.
    r[filled + 1].Value = Current;
    return r;
}

// Gives each test its own game, dialogs and empty folder, so message counts start at zero. The
// order of the members matters: game is built from random and dialogs, so they must be declared
// before it and outlive it.
class SavedGameTest : public ::testing::Test {
protected:
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    Game game{random, dialogs};
    TempFolder folder;

    // The name goes in without an ending and the game appends ".ini", so "spiel" is written as
    // spiel.ini. The answer stays in the dialogs until a test replaces it.
    void SaveAs(const std::filesystem::path& name)
    {
        dialogs.saveName = name.string();
        game.SaveGame();
    }
    // Unlike SaveAs, this needs the full file name with its ending.
    void Load(const std::filesystem::path& name)
    {
        dialogs.openName = name.string();
        game.LoadGame();
    }
};

// Saves, loads into a second game and saves from there. Equal bytes at the end mean that nothing
// the file holds was lost or altered on the way; the visible state is checked separately, since
// pictures and buttons are not in the file.
TEST_F(SavedGameTest, SaveLoadAndSaveAgainGiveTheSameBytes)
{
    SetUpGame(game, 20);
    SaveAs(folder / "spiel");

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, "Spielstand angelegt");
    EXPECT_EQ(dialogs.messages[0].text, "Spiel erfolgreich gesichert.");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(dialogs.filters, std::vector<std::string>{"ini files (*.ini)|*.INI"});
    EXPECT_FALSE(StateOf(game).UnsavedChanges);
    EXPECT_TRUE(StateOf(game).Window.Timer1Enabled);
    const auto saved = ReadBytes(folder / "spiel.ini");
    // 36 records of four 32-bit numbers: 36 * 16 = 576 bytes.
    ASSERT_EQ(saved.size(), 576u);
    const SavedGameRecords records = RecordsOfFile(folder / "spiel.ini");
    // Clock and mysterious cell are repeated in each record, whatever the cell holds. The three
    // records looked at are a filled cell, the current cell and an empty one.
    EXPECT_EQ(records[1], (SavedGameRecord{SolvedValue(1), 34, 12, 3}));
    EXPECT_EQ(records[21], (SavedGameRecord{Current, 34, 12, 3}));
    EXPECT_EQ(records[36], (SavedGameRecord{Empty, 34, 12, 3}));

    // Separate dialogs keep this game's messages and filters apart from those the save above has
    // already recorded.
    ScriptedDialogs otherDialogs;
    Game loaded(random, otherDialogs);
    otherDialogs.openName = (folder / "spiel.ini").string();
    loaded.LoadGame();

    EXPECT_TRUE(otherDialogs.messages.empty());
    EXPECT_EQ(otherDialogs.filters, std::vector<std::string>{"ini files (*.ini)|*.INI"});
    for (int n = 1; n <= kCellCount; ++n)
        EXPECT_EQ(StateOf(loaded).Cells[n].Value, StateOf(game).Cells[n].Value) << "cell " << n;
    EXPECT_EQ(StateOf(loaded).CurrentCell, 21);
    EXPECT_EQ(StateOf(loaded).MysteryCell, 3);
    EXPECT_EQ(StateOf(loaded).ClockMinutes, 12);
    EXPECT_EQ(StateOf(loaded).ClockSeconds, 34);
    // The pools must go on at the same piece. A loaded game whose pool started over would take a
    // piece that is already lying on the board.
    EXPECT_EQ(StateOf(loaded).Window.Pictures.RunePoolNext, StateOf(game).Window.Pictures.RunePoolNext);
    EXPECT_TRUE(StateOf(loaded).GameActive);
    EXPECT_FALSE(StateOf(loaded).GameOver);
    EXPECT_FALSE(StateOf(loaded).UndoArmed);
    EXPECT_EQ(StateOf(loaded).Window.Button3.Caption, "| | | | |");
    EXPECT_TRUE(StateOf(loaded).Window.Timer1Enabled);
    // Same pieces from the same pools on the same cells, marker and mysterious element included.
    for (int p = 1; p <= kPictureCount; ++p) {
        const auto& a = StateOf(game).Window.Pictures[p];
        const auto& b = StateOf(loaded).Window.Pictures[p];
        EXPECT_EQ(b.Visible, a.Visible) << "picture " << p;
        // Where a hidden piece lies does not show, so positions are compared for visible pieces
        // alone.
        if (a.Visible) {
            EXPECT_TRUE(a.Left == b.Left && a.Top == b.Top) << "picture " << p;
        }
    }

    otherDialogs.saveName = (folder / "wieder").string();
    loaded.SaveGame();
    // This holds because no clock tick happens between the load and the save; one second more
    // would change the records.
    EXPECT_EQ(ReadBytes(folder / "wieder.ini"), saved);
}

TEST_F(SavedGameTest, SavingAgainReplacesTheFileAndEveryNameGetsIni)
{
    SetUpGame(game, 20);
    SaveAs(folder / "spiel");
    StateOf(game).ClockMinutes = 40;
    // Writes the cells directly, leaving CurrentCell and the pictures as they were. The records
    // below follow the cell values, so the save is seen to read those.
    StateOf(game).Cells[21].Value = SolvedValue(21);
    StateOf(game).Cells[22].Value = Current;
    SaveAs(folder / "spiel");

    // The first dialog has nothing to propose. The second proposes the name given before, without
    // the appended ending; with it, accepting the proposal would lead to spiel.ini.ini.
    EXPECT_EQ(dialogs.saveProposals, (std::vector<std::string>{"", (folder / "spiel").string()}));
    ASSERT_EQ(ReadBytes(folder / "spiel.ini").size(), 576u);
    const SavedGameRecords records = RecordsOfFile(folder / "spiel.ini");
    EXPECT_EQ(records[1].ClockMinutes, 40);
    EXPECT_EQ(records[21].Value, SolvedValue(21));
    EXPECT_EQ(records[22].Value, Current);

    // The ending is appended even to a name that has it already. The two files are equal because
    // the game did not change between the saves.
    SaveAs(folder / "spiel.ini");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"spiel.ini", "spiel.ini.ini"}));
    EXPECT_EQ(ReadBytes(folder / "spiel.ini.ini"), ReadBytes(folder / "spiel.ini"));
}

TEST_F(SavedGameTest, CancellingADialogChangesNothingAndTheClockGoesOn)
{
    SetUpGame(game, 20);
    SaveAs(folder / "spiel");
    // The save above cleared the flag. Setting it again before the snapshot exposes a cancelled
    // dialog that wrongly counts as a save.
    StateOf(game).UnsavedChanges = true;
    const GameState before = StateOf(game);

    // Two ways of giving no name: a dialog closed without an answer, and an empty answer.
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        dialogs.saveName = answer;
        game.SaveGame();
        dialogs.openName = answer;
        game.LoadGame();
        EXPECT_TRUE(SameState(before, StateOf(game)));
    }
    EXPECT_EQ(dialogs.messages.size(), 1u);  // only the first, real save
    // Cancelling does not forget the earlier name: even the second cancelled dialog had it as its
    // proposal.
    EXPECT_EQ(dialogs.saveProposals.back(), (folder / "spiel").string());
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"spiel.ini"});
}

TEST_F(SavedGameTest, NothingToSaveOnAnEmptyOrAFullBoard)
{
    // Empty: the no-game state follows.
    StateOf(game).Window.Button3.Visible = true;
    // Button and clock are switched on by hand so that the checks below prove the refused save
    // turned them off.
    StateOf(game).Window.Timer1Enabled = true;
    game.SaveGame();
    EXPECT_TRUE(StateOf(game).GameOver);
    EXPECT_FALSE(StateOf(game).GameActive);
    EXPECT_FALSE(StateOf(game).Window.Button3.Visible);
    EXPECT_FALSE(StateOf(game).Window.Timer1Enabled);

    // Full: the finished game keeps its result and its stopped clock.
    SetUpGame(game, 36);
    // SetUpGame starts the clock, while a finished game has it stopped. The comparison with the
    // snapshot then catches a refused save that would start it again.
    StateOf(game).Window.Timer1Enabled = false;
    StateOf(game).Window.Label1.Caption = "Gewonnen";
    const GameState finished = StateOf(game);
    game.SaveGame();
    EXPECT_TRUE(SameState(finished, StateOf(game)));

    // Six pieces are not yet a game either.
    SetUpGame(game, 6);
    StateOf(game).MysteryCell = 30;  // on an empty cell, so only six cells count
    game.SaveGame();

    // One message for each of the three refused saves, since the list is not cleared in between.
    ASSERT_EQ(dialogs.messages.size(), 3u);
    for (const auto& m : dialogs.messages) {
        EXPECT_EQ(m.caption, "Fehler");
        EXPECT_EQ(m.text, "Speichern zur Zeit nicht möglich.");
        EXPECT_EQ(m.icon, MessageIcon::Information);
    }
    EXPECT_TRUE(dialogs.saveProposals.empty());  // no dialog was opened
    EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(SavedGameTest, AFailedSaveKeepsUnsavedChangesAndTheEarlierFile)
{
    SetUpGame(game, 20);
    SaveAs(folder / "spiel");
    const auto earlier = ReadBytes(folder / "spiel.ini");
    StateOf(game).UnsavedChanges = true;
    // The changed minutes make a new file differ from the earlier one, so the byte comparison
    // below would notice a replacement.
    StateOf(game).ClockMinutes = 50;

    {
        // A limit of 100 lies below the 576 bytes of a save, so the write breaks off partway. The
        // block confines the limit to this one save.
        FileSizeLimit diskFull(100);
        SaveAs(folder / "spiel");
    }

    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].caption, "Fehler");
    // rfind with position 0 tests whether the text begins with this sentence. The reason after it
    // is left open here.
    EXPECT_EQ(dialogs.messages[1].text.rfind("Das Spiel konnte nicht gespeichert werden.\n\r", 0), 0u);
    EXPECT_EQ(dialogs.messages[1].icon, MessageIcon::Warning);
    EXPECT_TRUE(StateOf(game).UnsavedChanges);
    EXPECT_TRUE(StateOf(game).Window.Timer1Enabled);
    EXPECT_EQ(ReadBytes(folder / "spiel.ini"), earlier);
    // One entry in the folder also means that the broken save left no half-written file behind.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"spiel.ini"});

    // A save that did not change the flag does not set it either.
    StateOf(game).UnsavedChanges = false;
    SaveAs(folder / "missing-folder" / "spiel");
    EXPECT_FALSE(StateOf(game).UnsavedChanges);
    EXPECT_EQ(dialogs.messages.size(), 3u);
}

TEST_F(SavedGameTest, AFailedRenameIsAFailedSave)
{
    SetUpGame(game, 20);
    SaveAs(folder / "spiel");
    const auto earlier = ReadBytes(folder / "spiel.ini");
    StateOf(game).UnsavedChanges = true;
    StateOf(game).ClockMinutes = 50;

    // The switch is set for a single save and cleared before the first check. A failing ASSERT
    // leaves the test at once, and a switch still set would then break the saves of later tests in
    // this process.
    renameFailure = EIO;
    SaveAs(folder / "spiel");
    renameFailure = 0;

    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text,
              "Das Spiel konnte nicht gespeichert werden.\n\rBeim Lesen oder Schreiben des "
              "Datenträgers ist ein Fehler aufgetreten.");
    EXPECT_EQ(dialogs.messages[1].icon, MessageIcon::Warning);
    EXPECT_TRUE(StateOf(game).UnsavedChanges);
    EXPECT_EQ(ReadBytes(folder / "spiel.ini"), earlier);
    // The data had been written in full when the rename failed, so the file waiting under another
    // name must be removed as well.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"spiel.ini"});
}

TEST_F(SavedGameTest, AReadOnlyFileIsNotReplaced)
{
    SetUpGame(game, 20);
    SaveAs(folder / "spiel");
    const auto earlier = ReadBytes(folder / "spiel.ini");
    StateOf(game).UnsavedChanges = true;
    StateOf(game).ClockMinutes = 50;
    // Under POSIX a rename asks for write permission on the folder, not on the file it replaces.
    // Read-only mode therefore does not stop the last step of a save by itself, and the refusal
    // has to come from the game.
    ASSERT_EQ(::chmod((folder / "spiel.ini").c_str(), 0444), 0);

    // Root may write any file, so the save runs as an ordinary user who owns
    // the folder and the read-only file.
    const pid_t child = ::fork();
    // Giving up root cannot be undone, so it happens in a child process. The child works on copies
    // of game and dialogs and reports through its exit code alone: 0 for refused as expected, 1
    // for anything else, 2 if it could not change user. _exit skips destructors, that of
    // TempFolder included, and keeps the child from running the remaining tests.
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The order counts: chown needs root, and the group must be changed before the user,
        // because after setuid the process may no longer change its group. Started as an ordinary
        // user, the whole chain is skipped.
        if (::geteuid() == 0 && (::chown(folder.path().c_str(), kNobody, kNobody) != 0 ||
                                 ::chown((folder / "spiel.ini").c_str(), kNobody, kNobody) != 0 ||
                                 ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(2);
        SaveAs(folder / "spiel");
        // The child's copy of the list already holds the message of the first save, so the refusal
        // is the second one.
        const bool refused = dialogs.messages.size() == 2 &&
                             dialogs.messages[1].text ==
                                 "Das Spiel konnte nicht gespeichert werden.\n\rDer "
                                 "Zugriff wurde verweigert." &&
                             StateOf(game).UnsavedChanges;
        ::_exit(refused ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);

    // WEXITSTATUS has a meaning only after a normal exit, hence the order of the two tests. A
    // child ended by a signal fails here too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadBytes(folder / "spiel.ini"), earlier);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"spiel.ini"});
}

TEST_F(SavedGameTest, DamagedFilesAreRefusedAndTheGameGoesOn)
{
    // A folder whose name looks like that of a saved game: the path exists, but there is no file
    // content to read.
    std::filesystem::create_directory(folder / "ordner.ini");
    const auto valid = EncodeSavedGame(ValidRecords(15));
    // Starts from a game that would load, with cells 1 to 15 filled and cell 16 current, so that a
    // refusal can be put down to the change made.
    const auto withRecords = [](const std::function<void(SavedGameRecords&)>& change) {
        SavedGameRecords r = ValidRecords(15);
        change(r);
        return EncodeSavedGame(r);
    };
    struct Case {
        std::string name;
        std::optional<std::vector<std::uint8_t>> content;  // nullopt: no file written
    };
    std::vector<Case> cases = {
        {"missing.ini", std::nullopt},
        {"ordner.ini", std::nullopt},
        {"empty.ini", std::vector<std::uint8_t>{}},
        {"short.ini", std::vector<std::uint8_t>(valid.begin(), valid.end() - 1)},
        {"mystery0.ini", withRecords([](auto& r) { r[1].MysteryCell = 0; })},
        {"mystery37.ini", withRecords([](auto& r) { r[1].MysteryCell = 37; })},
        {"mysteryNegative.ini", withRecords([](auto& r) { r[1].MysteryCell = -1; })},
        // A clock that never shows such a time, and a second current position.
        {"forgedClock.ini", withRecords([](auto& r) {
             r[1].ClockMinutes = -99999;
             r[1].ClockSeconds = -59;
         })},
        {"seconds60.ini", withRecords([](auto& r) { r[1].ClockSeconds = 60; })},
        {"secondsNegative.ini", withRecords([](auto& r) { r[1].ClockSeconds = -1; })},
        {"minutesNegative.ini", withRecords([](auto& r) { r[1].ClockMinutes = -1; })},
        {"twoCurrent.ini", withRecords([](auto& r) { r[30].Value = Current; })},
        {"threeCurrent.ini", withRecords([](auto& r) { r[30].Value = r[31].Value = Current; })},
        {"thirtyNeutrals.ini", withRecords([](auto& r) {
             // One more than the neutral pool holds: in the next test 28 neutral elements leave
             // exactly one, which makes 29. The current cell 16 is overwritten as well.
             for (int n = 1; n <= 30; ++n) r[n].Value = Neutral;
         })},
        // More free cells than neutral elements left to fill them: such a game
        // could stall with every key doing nothing.
        {"neutralsAndOneFree.ini", withRecords([](auto& r) {
             // The 29 neutral elements use up the pool, cells 30 to 35 take runes 1 to 6 (30 - 29
             // = 1, 35 - 29 = 6), and cell 36 is still free. 29 + 1 = 30 is one over the 29
             // available.
             for (int n = 1; n <= 29; ++n) r[n].Value = Neutral;
             for (int n = 30; n <= 35; ++n) r[n].Value = n - 29;
             r[36].Value = Current;
         })},
        {"fewNeutralsManyFree.ini", withRecords([](auto& r) {
             // The same limit from the other side: one neutral element lies on the board and cells
             // 8 to 36 are free, the current one included. 1 + 29 = 30, again one over 29.
             for (int n = 1; n <= kCellCount; ++n) r[n].Value = Empty;
             r[1].Value = Neutral;
             r[2].Value = 1;
             r[3].Value = 2;
             r[4].Value = 3;
             r[5].Value = 4;
             r[6].Value = 5;
             r[7].Value = 6;
             r[8].Value = Current;
         })},
        {"oneRuneOnly.ini", withRecords([](auto& r) {
             // Leaves a single piece and no current cell. A board with no piece at all is
             // accepted, as the next test shows.
             for (int n = 2; n <= kCellCount; ++n) r[n].Value = Empty;
         })},
    };
    // Exactly seven copies of each rune in turn, one more than its pool holds.
    for (int32_t rune = 1; rune <= 6; ++rune) {
        cases.push_back({"seven" + std::to_string(rune) + ".ini", withRecords([rune](auto& r) {
                             // Counts the copies already among cells 1 to 15 and adds the rest
                             // from cell 20 on. A rune found there twice gets cells 20 to 24. Even
                             // with no copy to start from, the loop would end at cell 26, well
                             // inside the board.
                             int copies = 0;
                             for (int n = 1; n <= kCellCount; ++n) copies += r[n].Value == rune;
                             for (int n = 20; copies < 7; ++n, ++copies) r[n].Value = rune;
                         })});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.content) WriteBytes(folder / c.name, *c.content);
        // A fresh game and an empty message list for each case, so that neither a state changed by
        // one file nor its message can hide the result of the next.
        SetUpGame(game, 20);
        dialogs.messages.clear();
        const GameState before = StateOf(game);

        Load(folder / c.name);

        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].caption, "Fehler");
        EXPECT_EQ(dialogs.messages[0].text.rfind("Der Spielstand konnte nicht geladen werden.\n\r", 0), 0u);
        // The opening sentence with its line break is 45 bytes long, so a longer text has
        // something after it.
        EXPECT_GT(dialogs.messages[0].text.size(), 45u);  // with a reason
        EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);
        EXPECT_TRUE(SameState(before, StateOf(game)));
    }
}

TEST_F(SavedGameTest, OddButReadableFilesAreAccepted)
{
    // Each case changes a valid file, may append bytes to it, and checks the loaded game itself,
    // since the outcome differs from case to case.
    const struct {
        const char* name;
        std::function<void(SavedGameRecords&)> change;
        std::size_t extraBytes;
        std::function<void(const Game&)> check;
    } cases[] = {
        {"values outside 0..8 leave the cell empty",
         [](auto& r) {
             r[2].Value = -1;
             r[4].Value = 9;
             r[6].Value = 1000;
         },
         0,
         [](const Game& g) {
             for (int n : {2, 4, 6}) EXPECT_EQ(StateOf(g).Cells[n].Value, Empty) << n;
             EXPECT_EQ(StateOf(g).Cells[1].Value, SolvedValue(1));
             // Fifteen filled cells less the three spoiled ones make 12; the current cell 16 does
             // not count as occupied.
             EXPECT_EQ(CountOccupied(StateOf(g).Cells), 12);
         }},
        {"the clock at the ends of its range",
         [](auto& r) {
             // 59 is the last second accepted, 60 being refused in the test above. The minutes
             // have no limit but that of their field.
             r[1].ClockSeconds = 59;
             r[1].ClockMinutes = INT32_MAX;
         },
         0,
         [](const Game& g) {
             EXPECT_EQ(StateOf(g).ClockSeconds, 59);
             EXPECT_EQ(StateOf(g).ClockMinutes, INT32_MAX);
         }},
        {"a clock at zero",
         [](auto& r) {
             r[1].ClockSeconds = 0;
             r[1].ClockMinutes = 0;
         },
         0, [](const Game& g) { EXPECT_EQ(StateOf(g).ClockSeconds + StateOf(g).ClockMinutes, 0); }},
        {"without a current cell the marker stays", [](auto& r) { r[16].Value = Empty; }, 0,
         [](const Game& g) {
             // With no current cell in the file, cell 21 stays current from the game that was
             // running before the load.
             EXPECT_EQ(StateOf(g).CurrentCell, 21);
             EXPECT_EQ(StateOf(g).Window.Pictures.Images[kMarker].Left, LeftOf(21));
         }},
        {"a longer file is read up to its 36th record; copies after record 1 are ignored",
         [](auto& r) {
             // Records 2 to 36 now say 1 second, 2 minutes and cell 9, while record 1 keeps 7, 3
             // and 5. The checks below thus tell which record was read.
             for (int n = 2; n <= kCellCount; ++n) r[n] = {r[n].Value, 1, 2, 9};
         },
         100,
         [](const Game& g) {
             EXPECT_EQ(StateOf(g).ClockMinutes, 3);
             EXPECT_EQ(StateOf(g).ClockSeconds, 7);
             EXPECT_EQ(StateOf(g).MysteryCell, 5);
             EXPECT_TRUE(StateOf(g).Window.Pictures.Images[kMystery].Visible);
             EXPECT_EQ(StateOf(g).Window.Pictures.Images[kMystery].Left, LeftOf(5));
             EXPECT_EQ(StateOf(g).Window.Pictures.Images[kMystery].Top, TopOf(5));
             EXPECT_TRUE(StateOf(g).Window.Timer1Enabled);
         }},
        {"six of one rune, and neutral elements with free cells as many as the neutral pool holds",
         [](auto& r) {
             // 28 neutral elements and the one free cell 36 make 29, exactly what the pool holds.
             // One more of either is refused in the test above.
             for (int n = 1; n <= 28; ++n) r[n].Value = Neutral;
             r[29].Value = 3;
             for (int n = 30; n <= 35; ++n) r[n].Value = 2;
             r[36].Value = Current;
         },
         0,
         [](const Game& g) {
             EXPECT_EQ(StateOf(g).Window.Pictures.NeutralPoolNext, kLastNeutral);  // one left for cell 36
             // The next piece lies one past the last of its pool, which means that all six copies
             // of rune 2 are in use.
             EXPECT_EQ(StateOf(g).Window.Pictures.RunePoolNext[2], LastRunePicture(2) + 1);
             // Pieces are taken in cell order: the 28th neutral piece, the last but one of its
             // pool, lies on cell 28, and the sixth piece of rune 2 on cell 35.
             EXPECT_EQ(StateOf(g).Window.Pictures.Images[kLastNeutral - 1].Left, LeftOf(28));
             EXPECT_EQ(StateOf(g).Window.Pictures.Images[LastRunePicture(2)].Top, TopOf(35));
         }},
        {"a full board keeps the clock stopped",
         [](auto& r) {
             for (int n = 1; n <= kCellCount; ++n) r[n].Value = SolvedValue(n);
         },
         0, [](const Game& g) { EXPECT_FALSE(StateOf(g).Window.Timer1Enabled); }},
        {"an empty board ends in the no-game state",
         [](auto& r) {
             for (int n = 1; n <= kCellCount; ++n) r[n].Value = Empty;
         },
         0,
         [](const Game& g) {
             EXPECT_TRUE(StateOf(g).GameOver);
             EXPECT_FALSE(StateOf(g).GameActive);
             EXPECT_FALSE(StateOf(g).Window.Button3.Visible);
             EXPECT_FALSE(StateOf(g).Window.Timer1Enabled);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavedGameRecords records = ValidRecords(15);
        c.change(records);
        auto bytes = EncodeSavedGame(records);
        bytes.insert(bytes.end(), c.extraBytes, 0x5A);
        WriteBytes(folder / "odd.ini", bytes);
        // The earlier game must differ from the file, whose current cell is 16; otherwise a value
        // left over could pass for a loaded one.
        SetUpGame(game, 20);  // current cell 21
        dialogs.messages.clear();

        Load(folder / "odd.ini");

        EXPECT_TRUE(dialogs.messages.empty());
        c.check(game);
    }
}

TEST_F(SavedGameTest, ALoadedGameKeepsTheUndoStepsLeftAndNeverANegativeCount)
{
    WriteBytes(folder / "g.ini", EncodeSavedGame(ValidRecords(15)));
    // The records have no field for the undo steps, so the count comes from the game running
    // before the load. A negative count becomes 0, and at 0 button and label are hidden.
    const struct {
        int32_t before;
        int32_t after;
        bool shown;
    } cases[] = {{2, 2, true}, {0, 0, false}, {-3, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        SetUpGame(game, 20);
        StateOf(game).UndoArmed = true;
        StateOf(game).UndoRemaining = c.before;
        // The label starts with an outdated 9, so the 2 expected below must have been written by
        // the load.
        StateOf(game).Window.Label11 = {
            "\"Schritt zurück\" verbleibend: 9", 448, 304, 8, false, false, true, kBlack};

        Load(folder / "g.ini");

        EXPECT_EQ(StateOf(game).UndoRemaining, c.after);
        EXPECT_FALSE(StateOf(game).UndoArmed);
        EXPECT_EQ(StateOf(game).Window.Button3.Caption, "| | | | |");
        EXPECT_EQ(StateOf(game).Window.Button3.Visible, c.shown);
        EXPECT_EQ(StateOf(game).Window.Label11.Visible, c.shown);
        if (c.shown) {
            EXPECT_EQ(StateOf(game).Window.Label11.Caption, "\"Schritt zurück\" verbleibend: 2");
        }
    }
}

TEST_F(SavedGameTest, AFileThatIsPlainlyNoSavedGameIsCalledSo)
{
    // The signature and first header bytes of a PNG file, filled up with noise to 616 bytes. All
    // three foreign files are longer than the 576 bytes of a saved game, so length cannot be the
    // reason for refusing them.
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                     0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    std::vector<std::uint8_t> noise;
    uint32_t seed = 12345;
    // A linear congruential generator with a fixed start gives the same bytes on every run; the
    // unsigned arithmetic wraps at 2^32. The top eight bits are used because the low bits of such
    // a generator repeat after short periods.
    while (noise.size() < 700)
        noise.push_back(static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 24));
    png.insert(png.end(), noise.begin(), noise.begin() + 600);
    const std::string text(600, 'A');
    const auto mystery0 = [] {
        SavedGameRecords r = ValidRecords(15);
        r[1].MysteryCell = 0;
        return EncodeSavedGame(r);
    }();
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"a picture", png, "Die Datei ist kein Spielstand von Quarvelo."},
        {"random bytes", noise, "Die Datei ist kein Spielstand von Quarvelo."},
        {"a text", std::vector<std::uint8_t>(text.begin(), text.end()),
         "Die Datei ist kein Spielstand von Quarvelo."},
        // A saved game with one defect keeps its own reason.
        {"a save with no mysterious element", mystery0, "Das geheimnisvolle Element steht auf keinem Feld."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(folder / "fremd.ini", c.bytes);
        SetUpGame(game, 20);
        dialogs.messages.clear();
        const GameState before = StateOf(game);

        Load(folder / "fremd.ini");

        ASSERT_EQ(dialogs.messages.size(), 1u);
        // The whole text is compared here, as the point is which reason is given and not merely
        // that there is one.
        EXPECT_EQ(dialogs.messages[0].text,
                  std::string("Der Spielstand konnte nicht geladen werden.\n\r") + c.reason);
        EXPECT_TRUE(SameState(before, StateOf(game)));
    }
}

// A game kept with 4 steps left and rune 5 on cell 5 placed last, taken up by a fresh game.
class KeptUndoTest : public SavedGameTest {
protected:
    ScriptedRandom freshRandom;
    ScriptedDialogs freshDialogs;
    Game fresh{freshRandom, freshDialogs};
    std::string kept;

    void SetUp() override
    {
        // KeepGame opens no dialog; it writes into this folder.
        game.ProgramDirectory = folder.path();
        SetUpGame(game, 20);
        StateOf(game).UndoRemaining = 4;
        // Records rune and cell of the last placement. This and the step count do not go into the
        // file; KeptUndoSteps hands them over as separate text, so the tests must ask for it while
        // this game is unchanged.
        ArmUndo(StateOf(game), SolvedValue(5), 5);
        kept = game.KeepGame().File;
        ASSERT_FALSE(kept.empty());
    }
};

TEST_F(KeptUndoTest, AResumedGameKeepsItsUndoStepsAndTheLastPlacement)
{
    fresh.ResumeKeptGame(kept, game.KeptUndoSteps());

    // A reference, not a copy, so the checks after Undo below see the changed state.
    const GameState& s = StateOf(fresh);
    EXPECT_EQ(s.UndoRemaining, 4);
    EXPECT_TRUE(s.UndoArmed);
    EXPECT_TRUE(s.Window.Button3.Visible);
    EXPECT_EQ(s.Window.Button3.Caption, "<<<<<");
    EXPECT_TRUE(s.Window.Label11.Visible);
    EXPECT_EQ(s.Window.Label11.Caption, "\"Schritt zurück\" verbleibend: 4");
    EXPECT_TRUE(s.UnsavedChanges);

    // Cell 5 is the one emptied, and 4 - 1 = 3 steps are left.
    EXPECT_EQ(fresh.Undo(), UndoneTo(5, 3));
    // Undo took the piece from cell 5 and left every other copy of its rune in place.
    const int rune = SolvedValue(5);
    EXPECT_EQ(s.Cells[5].Value, Current);
    for (int p = FirstRunePicture(rune); p <= LastRunePicture(rune); ++p)
        EXPECT_FALSE(s.Window.Pictures[p].Visible && s.Window.Pictures[p].Cell == 5) << p;
    int shown = 0;
    for (int p = FirstRunePicture(rune); p <= LastRunePicture(rune); ++p)
        shown += s.Window.Pictures[p].Visible;
    int onBoard = 0;
    for (int n = 1; n <= kCellCount; ++n) onBoard += s.Cells[n].Value == rune;
    // As many visible pieces of this rune as cells holding it: undo neither left a stray piece nor
    // hid one belonging to another cell.
    EXPECT_EQ(shown, onBoard);
}

TEST_F(KeptUndoTest, UndoStepsThatDoNotFitTheFileAreLeftOut)
{
    const std::string steps = game.KeptUndoSteps();
    // The text is a row of numbers with blanks between them: steps left, armed or not, rune, cell,
    // fingerprint. What follows the last blank is the fingerprint, which ties the steps to their
    // file.
    const std::string fingerprint = steps.substr(steps.rfind(' ') + 1);
    // Most cases spoil one part of an otherwise fitting text. The number beyond its field is 2^32
    // plus the right rune: cut to 32 bits it would equal that rune and be taken, so it must be
    // refused before it is narrowed.
    const struct {
        const char* name;
        std::string steps;
    } cases[] = {
        {"nothing kept", ""},
        {"not a number", "vier"},
        {"another file's", "4 1 " + std::to_string(SolvedValue(5)) + " 5 1"},
        {"more steps than any game has", "9 1 " + std::to_string(SolvedValue(5)) + " 5 " + fingerprint},
        {"a piece that is not on its cell", "4 1 7 5 " + fingerprint},
        {"the mysterious element", "4 1 " + std::to_string(SolvedValue(3)) + " 3 " + fingerprint},
        {"armed without a step", "0 1 " + std::to_string(SolvedValue(5)) + " 5 " + fingerprint},
        {"something after", steps + " 1"},
        {"a number beyond its field",
         "4 1 " + std::to_string((1LL << 32) + SolvedValue(5)) + " 5 " + fingerprint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game other{freshRandom, freshDialogs};
        other.ResumeKeptGame(kept, c.steps);
        // Unfit undo steps do not cost the player the game: the board is resumed in full and just
        // the undo starts at zero.
        EXPECT_EQ(StateOf(other).Cells, StateOf(game).Cells);
        EXPECT_EQ(StateOf(other).UndoRemaining, 0);
        EXPECT_FALSE(StateOf(other).UndoArmed);
        EXPECT_FALSE(StateOf(other).Window.Button3.Visible);
    }
    EXPECT_TRUE(freshDialogs.messages.empty());
}

TEST(AutomaticSaveName, DayWithoutLeadingZeroTheRestWithTwoDigits)
{
    // The fields run year, month, day, hour, minute, second. Day 7 stays "7", while month 1
    // becomes "01" and 9:05:03 becomes "09.05.03".
    EXPECT_EQ(AutomaticSaveName({2024, 1, 7, 9, 5, 3}), "Spielstand 7.01.2024 - 09.05.03.ini");
    EXPECT_EQ(AutomaticSaveName({1999, 12, 31, 23, 59, 58}), "Spielstand 31.12.1999 - 23.59.58.ini");
}

TEST_F(SavedGameTest, CloseQueryAsksOnlyForAnUnsavedGameInProgress)
{
    const struct {
        const char* name;
        int filled;
        bool unsaved;
    } quiet[] = {{"saved", 20, false}, {"full board", 36, true}, {"six pieces", 6, true}};
    for (const auto& c : quiet) {
        SCOPED_TRACE(c.name);
        SetUpGame(game, c.filled);
        // As in the save test, the mysterious element moves to an empty cell so that only six
        // cells count.
        if (c.filled == 6) StateOf(game).MysteryCell = 30;
        StateOf(game).UnsavedChanges = c.unsaved;
        EXPECT_TRUE(game.MayClose());
        // A close that goes ahead stops the clock even when nothing was asked.
        EXPECT_FALSE(StateOf(game).Window.Timer1Enabled);
    }
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_TRUE(dialogs.messages.empty());

    SetUpGame(game, 20);
    // Answering no lets the window close and writes no file. It differs from dismissing the
    // question, which keeps the window open.
    dialogs.answerYes = false;
    EXPECT_TRUE(game.MayClose());
    EXPECT_EQ(
        dialogs.questions,
        std::vector<std::string>{"Hinweis|Sie haben ihr Spiel nicht beendet,\n\rmöchten sie es speichern?"});
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(SavedGameTest, ADismissedCloseQueryKeepsTheGameAndItsClock)
{
    // Both clock states are tried because a dismissed question must bring back the state from
    // before; simply starting the clock would be wrong for one that stood still.
    for (const bool clockRunning : {true, false}) {
        SCOPED_TRACE(clockRunning);
        SetUpGame(game, 20);
        StateOf(game).Window.Timer1Enabled = clockRunning;
        const GameState before = StateOf(game);
        dialogs.dismiss = true;

        EXPECT_FALSE(game.MayClose());
        EXPECT_TRUE(StateOf(game) == before) << "as if the close had never been asked";
    }
    EXPECT_EQ(dialogs.questions.size(), 2u);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(SavedGameTest, CloseQueryYesSavesBesideTheProgramWhateverTheCurrentFolder)
{
    TempFolder elsewhere;
    std::filesystem::create_directory(folder / "programm");
    game.ProgramDirectory = folder / "programm";
    SetUpGame(game, 20);
    const auto previous = std::filesystem::current_path();
    // The current folder belongs to the whole process. It is moved away to show that the save goes
    // by ProgramDirectory, and it is put back before the first check, because a failing ASSERT
    // would otherwise leave later tests in a folder that is gone.
    std::filesystem::current_path(elsewhere.path());

    const bool canClose = game.MayClose();

    std::filesystem::current_path(previous);
    EXPECT_TRUE(canClose);
    EXPECT_TRUE(elsewhere.Entries().empty());
    const auto file = folder / "programm" / "Spielstand 7.01.2024 - 09.05.03.ini";
    ASSERT_EQ(ReadBytes(file).size(), 576u);
    EXPECT_EQ(RecordsOfFile(file)[21].Value, Current);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, "Spielstand angelegt");
    EXPECT_EQ(dialogs.messages[0].text, "Spiel erfolgreich gesichert.");
    EXPECT_TRUE(StateOf(game).UnsavedChanges);  // the automatic save leaves it
}

TEST_F(SavedGameTest, AFailedAutomaticSaveKeepsTheWindowOpenAndAsksAgain)
{
    WriteBytes(folder / "datei", {1});
    // No file can be created beneath a regular file, not even by root, so this save fails whoever
    // runs the test.
    game.ProgramDirectory = folder / "datei";  // a file where the folder should be
    SetUpGame(game, 20);

    EXPECT_FALSE(game.MayClose());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, "Fehler");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(StateOf(game).UnsavedChanges);
    EXPECT_TRUE(StateOf(game).Window.Timer1Enabled);  // the game goes on

    // The failed save left the game unsaved and in progress, so closing again asks again and does
    // not slip through.
    EXPECT_FALSE(game.MayClose());
    EXPECT_EQ(dialogs.questions.size(), 2u);
}

// A page that goes away keeps its game without asking and without stopping
// the clock, so that a page brought back goes on as it was; the kept game
// loaded back still counts as unsaved.
TEST_F(SavedGameTest, KeepingAGameWritesTheAutomaticSaveWithoutAsking)
{
    game.ProgramDirectory = folder.path();
    dialogs.now = {2024, 1, 7, 9, 5, 3};
    SetUpGame(game, 20);
    StateOf(game).UnsavedChanges = true;
    StateOf(game).Window.Timer1Enabled = true;

    const Outcome kept = game.KeepGame();
    // The outcome is the sole report here: no question and no message appears, so the caller
    // learns the path from File.
    ASSERT_EQ(kept.Kind, OutcomeKind::Saved);
    EXPECT_EQ(kept.File, (folder / "Spielstand 7.01.2024 - 09.05.03.ini").string());
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(StateOf(game).Window.Timer1Enabled);

    // A new game takes up the file without any undo text, which suffices for the board; the
    // unsaved flag is set by the resuming itself, as the file does not hold it.
    Game next{random, dialogs};
    EXPECT_EQ(next.ResumeKeptGame(kept.File).Kind, OutcomeKind::Loaded);
    EXPECT_EQ(next.State().Cells, game.State().Cells);
    EXPECT_TRUE(next.State().UnsavedChanges);

    StateOf(game).UnsavedChanges = false;
    EXPECT_EQ(game.KeepGame().Kind, OutcomeKind::Nothing) << "nothing new to keep";
}

}  // namespace
}  // namespace quarvelo
