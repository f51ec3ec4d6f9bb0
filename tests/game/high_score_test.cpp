/*
 * Enters times into the list of best times and reads it back, using real files in a temporary
 * folder. A test typically writes Score.dat byte by byte, lets the game load it or enter a time,
 * and then compares the lines on show, the bytes in the file and the messages. A second Game on
 * the same folder shows what would survive a restart. The list is five records of 36 bytes: the
 * name length at offset 0, the name from 1, the minutes from 24 and four reserved bytes from 32.
 * What follows the first 180 bytes does not belong to the list and must be kept.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fstream>

#include "formats/score_list.h"
#include "game/game.h"
#include "game/game_internal.h"
#include "support/scripted_ports.h"
#include "support/temp_folder.h"

namespace quarvelo {
namespace {

using testing_support::ReadBytes;
using testing_support::ScriptedDialogs;
using testing_support::ScriptedRandom;
using testing_support::TempFolder;
using testing_support::WriteBytes;

const std::string kFailureCaption = "Fehler beim Lesen / Öffnen der Bestenliste";
const std::string kFailureText =
    "Bitte Überprüfen sie ob das Programm\n\rdie erforderlichen Berechtigungen besitzt.";
// The lines before any successful load. They lack the time and the bar, so they differ from an
// empty list that was read, which shows " 1. 00:00 | ".
const std::array<std::string, 5> kUntouchedLines{" 1.", " 2.", " 3.", " 4.", " 5."};

struct Entry {
    std::string name;  // "" for an empty slot
    int32_t minutes = 0;
    int32_t seconds = 0;
};

// The reserved bytes are all set to one value, so a test can tell later which slot they came from.
ScoreRecord Record(const Entry& e, std::uint8_t reserved = 0)
{
    ScoreRecord r;
    SetScoreName(r, e.name);
    r.Minutes = e.minutes;
    r.Seconds = e.seconds;
    r.Reserved.fill(reserved);
    return r;
}

// Records follow each other without a header, so three entries give 108 bytes and no entries an
// empty file.
std::vector<std::uint8_t> ListFile(const std::vector<Entry>& entries)
{
    std::vector<std::uint8_t> bytes;
    for (const Entry& e : entries) {
        const auto r = EncodeScoreRecord(Record(e));
        bytes.insert(bytes.end(), r.begin(), r.end());
    }
    return bytes;
}

class HighScoreTest : public ::testing::Test {
protected:
    // The ports are declared before the game because its initializer uses them; members are built
    // in this order and destroyed in reverse.
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    Game game{random, dialogs};
    TempFolder folder;

    HighScoreTest() { game.ProgramDirectory = folder.path(); }
    std::filesystem::path ScoreFile() const { return folder / "Score.dat"; }

    // Sets up what a won game leaves: the entry open, the name in the edit field and the time in
    // the clock counters. The time is not passed along, since EnterHighScore takes it from the
    // counters.
    Outcome EnterOutcome(const std::string& name, int32_t minutes, int32_t seconds)
    {
        StateOf(game).Form3.EntryVisible = true;
        StateOf(game).Form3.Edit1 = name;
        StateOf(game).ClockMinutes = minutes;
        StateOf(game).ClockSeconds = seconds;
        return game.EnterHighScore(StateOf(game).Form3.Edit1);
    }
    void Enter(const std::string& name, int32_t minutes, int32_t seconds)
    {
        EnterOutcome(name, minutes, seconds);
    }

    // What a freshly started program would show from the file.
    std::array<std::string, 5> LinesAtNextStart()
    {
        ScriptedDialogs otherDialogs;
        // This game has its own dialogs, so a message from the second read is caught here and does
        // not mix with those of the game under test.
        Game next(random, otherDialogs);
        next.ProgramDirectory = folder.path();
        next.LoadHighScores();
        EXPECT_TRUE(otherDialogs.messages.empty());
        return StateOf(next).Form3.Lines;
    }
};

TEST_F(HighScoreTest, RankingOfAnEntry)
{
    const Entry empty{};
    // The list in a case is the file before the entry. A slot at 0:00 counts as free and ranks
    // behind real times: with an empty slot ahead of 1:00 to 4:00, an entry of 7:00 still gets
    // place 5. A name does not protect such a slot, as Z shows. 99:59 is the longest time that
    // gets in.
    const struct {
        const char* name;
        std::vector<Entry> list;
        Entry entry;
        std::array<std::string, 5> lines;
        int rank;  // 0: not among the five
    } cases[] = {
        {"equal times can change places",
         {{"A", 2, 0}, {"B", 2, 0}, {"C", 3, 0}},
         {"X", 1, 0},
         {" 1. 01:00 | X", " 2. 02:00 | B", " 3. 02:00 | A", " 4. 03:00 | C", " 5. 00:00 | "},
         1},
        {"an equal time ranks below",
         {{"A", 2, 0}, {"B", 3, 0}},
         {"X", 2, 0},
         {" 1. 02:00 | A", " 2. 02:00 | X", " 3. 03:00 | B", " 4. 00:00 | ", " 5. 00:00 | "},
         2},
        {"a time equal to line 5 of a full list stays out",
         {{"A", 1, 0}, {"B", 2, 0}, {"C", 3, 0}, {"D", 4, 0}, {"E", 5, 0}},
         {"X", 5, 0},
         {" 1. 01:00 | A", " 2. 02:00 | B", " 3. 03:00 | C", " 4. 04:00 | D", " 5. 05:00 | E"},
         0},
        {"100 minutes are never entered",
         {{"A", 2, 0}},
         {"X", 100, 0},
         {" 1. 02:00 | A", " 2. 00:00 | ", " 3. 00:00 | ", " 4. 00:00 | ", " 5. 00:00 | "},
         0},
        {"99:59 is entered",
         {{"A", 2, 0}},
         {"X", 99, 59},
         {" 1. 02:00 | A", " 2. 99:59 | X", " 3. 00:00 | ", " 4. 00:00 | ", " 5. 00:00 | "},
         2},
        {"an empty name pushes the last line out and shows as an empty line",
         {{"A", 1, 0}, {"B", 2, 0}, {"C", 3, 0}, {"D", 4, 0}, {"E", 5, 0}},
         {"", 0, 30},
         {" 1. 00:00 | ", " 2. 01:00 | A", " 3. 02:00 | B", " 4. 03:00 | C", " 5. 04:00 | D"},
         1},
        {"a stored empty line ranks behind every time",
         {empty, {"A", 1, 0}, {"B", 2, 0}, {"C", 3, 0}, {"D", 4, 0}},
         {"X", 7, 0},
         {" 1. 01:00 | A", " 2. 02:00 | B", " 3. 03:00 | C", " 4. 04:00 | D", " 5. 07:00 | X"},
         5},
        {"a named time of 0:00 is moved on until it drops out",
         {{"Z", 0, 0}, {"A", 2, 0}},
         {"X", 3, 0},
         {" 1. 02:00 | A", " 2. 03:00 | X", " 3. 00:00 | ", " 4. 00:00 | ", " 5. 00:00 | "},
         2},
        {"the first entry into an empty file",
         {},
         {"X", 3, 5},
         {" 1. 03:05 | X", " 2. 00:00 | ", " 3. 00:00 | ", " 4. 00:00 | ", " 5. 00:00 | "},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(ScoreFile(), ListFile(c.list));
        // The dialogs are shared by all cases, so messages of an earlier one must not count here.
        dialogs.messages.clear();

        // The list on show is the last case's: the place comes from the file.
        const Outcome entered = EnterOutcome(c.entry.name, c.entry.minutes, c.entry.seconds);

        // An entry that misses the list is still Entered, with rank 0, and closes the form like
        // any other.
        EXPECT_EQ(entered.Kind, OutcomeKind::Entered);
        EXPECT_EQ(entered.Rank, c.rank);
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(StateOf(game).Form3.Lines, c.lines);
        EXPECT_FALSE(StateOf(game).Form3.EntryVisible);
        EXPECT_EQ(StateOf(game).Form3.Edit1, c.entry.name);  // kept for the next entry
        // Five records of 36 bytes are written whatever the file held before, even if it was empty
        // or the entry did not get in.
        EXPECT_EQ(ReadBytes(ScoreFile()).size(), 180u);
        EXPECT_EQ(LinesAtNextStart(), c.lines);
    }
}

// The cut counts characters of the code page, not UTF-8 bytes: "Jürgen€" is 7 characters, so 13
// more letters fit, up to "m".
TEST_F(HighScoreTest, NamesAreCutTo20CharactersInWindows1252)
{
    Enter("Jürgen€abcdefghijklmnopqrstuvwxyz", 1, 0);
    // The two characters the code page lacks become one question mark each, which makes the stored
    // name 6 bytes long.
    Enter("Zoë 日本", 2, 0);

    EXPECT_EQ(StateOf(game).Form3.Lines[0], " 1. 01:00 | Jürgen€abcdefghijklm");
    EXPECT_EQ(StateOf(game).Form3.Lines[1], " 2. 02:00 | Zoë ??");
    const auto bytes = ReadBytes(ScoreFile());
    ASSERT_EQ(bytes.size(), 180u);
    EXPECT_EQ(bytes[0], 20);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 1, bytes.begin() + 8),
              (std::vector<std::uint8_t>{'J', 0xFC, 'r', 'g', 'e', 'n', 0x80}));
    EXPECT_EQ(bytes[36], 6);
    // The second record starts at 36 with its length byte, so the third letter, "ë", is at 39.
    EXPECT_EQ(bytes[36 + 3], 0xEB);
    EXPECT_EQ(LinesAtNextStart()[0], " 1. 01:00 | Jürgen€abcdefghijklm");
}

TEST_F(HighScoreTest, AnEntryKeepsReservedFieldsInTheirSlotsAndEveryByteAfterTheList)
{
    std::vector<std::uint8_t> file;
    const Entry list[] = {{"A", 1, 0}, {"B", 2, 0}, {"C", 3, 0}, {"D", 4, 0},
                          {"E", 5, 0}, {"F", 6, 0}, {"G", 7, 0}};
    for (std::size_t k = 0; k < std::size(list); ++k) {
        // Slot 1 gets reserved bytes of 0xA1, slot 2 of 0xA2 and so on up to 0xA7.
        const auto r = EncodeScoreRecord(Record(list[k], static_cast<std::uint8_t>(0xA1 + k)));
        file.insert(file.end(), r.begin(), r.end());
    }
    // Ten bytes that form no whole record, which makes the file 7 * 36 + 10 = 262 bytes long.
    for (std::uint8_t b = 0; b < 10; ++b) file.push_back(b);
    WriteBytes(ScoreFile(), file);

    // 2:30 takes place 3 and pushes E out. E must not move on into slot 6, where F stays.
    Enter("X", 2, 30);

    const auto after = ReadBytes(ScoreFile());
    ASSERT_EQ(after.size(), file.size());
    EXPECT_TRUE(std::equal(after.begin() + 180, after.end(), file.begin() + 180));
    const char* order = "ABXCD";
    for (std::size_t slot = 0; slot < 5; ++slot) {
        const std::size_t at = 36 * slot;
        EXPECT_EQ(after[at + 1], order[slot]) << "slot " << slot + 1;
        // The reserved bytes belong to the slot and do not travel with the entry: C moves to slot
        // 4 and is stored there with 0xA4.
        EXPECT_TRUE(std::equal(after.begin() + static_cast<std::ptrdiff_t>(at + 32),
                               after.begin() + static_cast<std::ptrdiff_t>(at + 36),
                               file.begin() + static_cast<std::ptrdiff_t>(at + 32)))
            << "reserved of slot " << slot + 1;
    }
    // No temporary or backup file may remain beside the list.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"Score.dat"});
}

TEST_F(HighScoreTest, AListFileOfAnySizeIsReadAtItsStartAndKeptBeyondIt)
{
    // Sparse beyond the list, with a mark at its very end.
    constexpr off_t kSize = (100 << 20) + 7;
    WriteBytes(ScoreFile(), ListFile({{"Anna", 3, 0}}));
    // Extending the file this way leaves a gap that reads as zeros; the byte appended next brings
    // it to kSize.
    ASSERT_EQ(::truncate(ScoreFile().c_str(), kSize - 1), 0);
    {
        // The block closes the stream, so the mark is in the file before the game opens it.
        std::ofstream out(ScoreFile(), std::ios::binary | std::ios::app);
        out.put('\x5A');
    }

    game.LoadHighScores();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(StateOf(game).Form3.Lines[0], " 1. 03:00 | Anna");

    Enter("X", 2, 30);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(StateOf(game).Form3.Lines[0], " 1. 02:30 | X");
    EXPECT_EQ(std::filesystem::file_size(ScoreFile()), static_cast<std::uintmax_t>(kSize));
    std::ifstream in(ScoreFile(), std::ios::binary);
    // The last two bytes: one zero from the gap, then the mark.
    in.seekg(kSize - 2);
    EXPECT_EQ(in.get(), 0);
    EXPECT_EQ(in.get(), 0x5A);
    EXPECT_EQ(LinesAtNextStart()[1], " 2. 03:00 | Anna");
}

TEST_F(HighScoreTest, ControlCharactersInANameShowAsBlanks)
{
    // Line feed, carriage return, tab, DEL and the code page's unassigned bytes.
    const std::vector<std::uint8_t> name{'A',  '\n', 'B',  '\r', '\n', 'C',  '\t',
                                         0x7F, 0x00, 0x81, 0x9D, 'D',  0xFC, 0x80};
    auto file = ListFile({{"Zweiter", 2, 0}, {"Dritter", 3, 0}});
    // A blank record is put in front and filled by hand, so the name bytes reach the file exactly
    // as listed above.
    file.insert(file.begin(), 36, 0);
    file[0] = static_cast<std::uint8_t>(name.size());
    std::copy(name.begin(), name.end(), file.begin() + 1);
    // The lowest byte of the minutes; the other three are zero.
    file[24] = 1;  // 1 minute
    WriteBytes(ScoreFile(), file);

    game.LoadHighScores();
    // Each of the 14 bytes gives one character, so the five between C and D show as five blanks,
    // while 0xFC and 0x80 are ordinary letters and signs of the code page.
    EXPECT_EQ(StateOf(game).Form3.Lines[0], " 1. 01:00 | A B  C     Dü€");
    EXPECT_EQ(StateOf(game).Form3.Lines[1], " 2. 02:00 | Zweiter");

    Enter("X", 2, 30);
    EXPECT_EQ(StateOf(game).Form3.Lines[0], " 1. 01:00 | A B  C     Dü€");
    EXPECT_EQ(StateOf(game).Form3.Lines[2], " 3. 02:30 | X");
    const auto after = ReadBytes(ScoreFile());
    // Blanks are for display only. The entry at 2:30 rewrites the list, but the first record must
    // come back byte for byte.
    EXPECT_TRUE(std::equal(file.begin(), file.begin() + 36, after.begin()));  // the bytes stay
}

TEST_F(HighScoreTest, CreationMakesAnEmptyFileAndReadsWhatIsThere)
{
    // A missing file is no failure: it is created empty, and the lines then show five free places.
    game.LoadHighScores();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(std::filesystem::exists(ScoreFile()));
    EXPECT_TRUE(ReadBytes(ScoreFile()).empty());
    EXPECT_EQ(StateOf(game).Form3.Lines,
              (std::array<std::string, 5>{" 1. 00:00 | ", " 2. 00:00 | ", " 3. 00:00 | ", " 4. 00:00 | ",
                                          " 5. 00:00 | "}));

    // A length byte beyond the field reads as 20; a record cut short ends the list.
    auto file = ListFile({{"ABCDEFGHIJKLMNOPQRST", 4, 2}, {"Kurz", 5, 0}});
    file[0] = 200;
    // 56 bytes: the second record has its whole name but no time, so it is dropped and place 2
    // shows as free.
    file.resize(36 + 20);
    WriteBytes(ScoreFile(), file);
    game.LoadHighScores();
    EXPECT_EQ(StateOf(game).Form3.Lines[0], " 1. 04:02 | ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(StateOf(game).Form3.Lines[1], " 2. 00:00 | ");
    EXPECT_EQ(ReadBytes(ScoreFile()), file);  // reading never writes
}

TEST_F(HighScoreTest, AFreePlaceIsToldAsFreeAndAnyOtherLineAsShown)
{
    WriteBytes(ScoreFile(), ListFile({{"Anna", 3, 0}}));
    game.LoadHighScores();
    const auto& form3 = StateOf(game).Form3;
    EXPECT_EQ(form3.Lines[1], " 2. 00:00 | ");
    // A spoken line is set only where it differs from the line on show, so a taken place has none.
    EXPECT_FALSE(form3.SpokenLines[0].has_value());  // read as shown
    for (std::size_t k = 1; k < 5; ++k) {
        ASSERT_TRUE(form3.SpokenLines[k].has_value());
        EXPECT_EQ(German(*form3.SpokenLines[k]), std::to_string(k + 1) + ". frei");
    }

    // Ben takes place 1 and Anna moves to 2, so the spoken text of place 2 must be cleared again
    // and the first free place is now 3.
    Enter("Ben", 1, 0);
    EXPECT_FALSE(StateOf(game).Form3.SpokenLines[0].has_value());
    EXPECT_FALSE(StateOf(game).Form3.SpokenLines[1].has_value());
    EXPECT_EQ(German(*StateOf(game).Form3.SpokenLines[2]), "3. frei");
}

TEST_F(HighScoreTest, FileFailuresShowTheFixedMessage)
{
    // A regular file that serves as program folder, so no path below it can be opened.
    WriteBytes(folder / "datei", {1});
    std::filesystem::create_directories(folder / "ordner" / "Score.dat");
    struct Case {
        const char* name;
        std::filesystem::path programDirectory;
    };
    std::vector<Case> cases = {
        {"the program folder is a file", folder / "datei"},
        {"Score.dat is a folder", folder / "ordner"},
    };
    // Links to a pipe and to a device: neither may be replaced by a file.
    std::filesystem::create_directories(folder / "pipe");
    // Opening a pipe for reading normally waits for a writer, so this case also shows that the
    // game does not hang on it.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder / "fifo", folder / "pipe" / "Score.dat");
    cases.push_back({"Score.dat links to a pipe", folder / "pipe"});
    // Creating a device node needs privileges. Where it is refused the case is left out, and the
    // check at the end is skipped too.
    if (::mknod((folder / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
        std::filesystem::create_directories(folder / "device");
        std::filesystem::create_symlink(folder / "null", folder / "device" / "Score.dat");
        cases.push_back({"Score.dat links to a device", folder / "device"});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh dialogs for each case, so exactly two messages are expected: one from loading and
        // one from the entry.
        ScriptedDialogs failing;
        Game g(random, failing);
        g.ProgramDirectory = c.programDirectory;

        g.LoadHighScores();
        EXPECT_EQ(StateOf(g).Form3.Lines, kUntouchedLines);

        StateOf(g).Form3.EntryVisible = true;
        StateOf(g).Form3.Edit1 = "X";
        StateOf(g).ClockMinutes = 1;
        g.EnterHighScore(StateOf(g).Form3.Edit1);
        EXPECT_TRUE(StateOf(g).Form3.EntryVisible);  // the player can press again
        EXPECT_EQ(StateOf(g).Form3.Lines, kUntouchedLines);

        ASSERT_EQ(failing.messages.size(), 2u);
        for (const auto& m : failing.messages) {
            EXPECT_EQ(m.caption, kFailureCaption);
            EXPECT_EQ(m.text, kFailureText);
            EXPECT_EQ(m.icon, MessageIcon::Warning);
        }
    }
    // Writing a new file and renaming it over Score.dat would have replaced the link, and the pipe
    // would no longer be reached through it.
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "fifo"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "pipe" / "Score.dat"));
    if (std::filesystem::exists(folder / "device")) {
        EXPECT_TRUE(std::filesystem::is_character_file(folder / "null"));
    }
}

}  // namespace
}  // namespace quarvelo
