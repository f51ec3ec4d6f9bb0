// Arbitrary bytes as "Score.dat": the high-score window reads them at its
// creation, then a won game's time is entered.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "formats/score_list.h"
#include "fuzz_support.h"
#include "game/game.h"
#include "game/game_internal.h"
#include "support/scripted_ports.h"

namespace {

using namespace quarvelo;
using quarvelo::fuzzing::ReadFile;
using quarvelo::fuzzing::ScratchFolder;
using quarvelo::fuzzing::WriteFile;

struct Entry {
    int32_t Minutes;
    int32_t Seconds;
    const char* Name;
};

// The time entered; chosen by the input's length, so the fuzzer reaches all.
// A loaded game can carry any clock, hence the extremes.
constexpr std::array<Entry, 6> kEntries{{
    {1, 5, "Anna"},
    {0, 0, ""},
    {99, 59, "Jürgen Müller-Lüdenscheidt"},
    {100, 0, "Zu spät"},
    {3, 7, "€ und ☃"},
    {INT32_MIN, INT32_MAX, "Ränder"},
}};

constexpr std::size_t kListBytes = 5 * kScoreRecordSize;

// Number of characters, or -1 for text that is no well-formed UTF-8.
long Utf8Length(const std::string& text)
{
    static constexpr std::array<unsigned, 4> kLeadBits{0x7F, 0x1F, 0x0F, 0x07};
    static constexpr std::array<char32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};
    long characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80             ? 0
                          : (lead & 0xE0) == 0xC0 ? 1
                          : (lead & 0xF0) == 0xE0 ? 2
                          : (lead & 0xF8) == 0xF0 ? 3
                                                  : -1;
        if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra)) return -1;
        char32_t c = lead & kLeadBits[static_cast<std::size_t>(extra)];
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return -1;
            c = (c << 6) | (next & 0x3F);
        }
        if (c < kSmallest[static_cast<std::size_t>(extra)] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return -1;
        i += 1 + static_cast<std::size_t>(extra);
    }
    return characters;
}

// " k. mm:ss | name": the prefix of its line, a time, a well-formed name of
// at most 20 characters.
void RequireWellFormedLine(const std::string& line, int k)
{
    const std::string prefix = " " + std::to_string(k) + ". ";
    FUZZ_REQUIRE(line.compare(0, prefix.size(), prefix) == 0, "line " + std::to_string(k) + ": " + line);
    const std::size_t bar = line.find(" | ");
    FUZZ_REQUIRE(bar != std::string::npos && line.find(':', prefix.size()) < bar, "line: " + line);
    FUZZ_REQUIRE(Utf8Length(line) >= 0, "line is no UTF-8: " + line);
    FUZZ_REQUIRE(Utf8Length(line.substr(bar + 3)) <= kMaxNameLength,
                 "name longer than 20 characters: " + line);
}

// What a record stands for in the list: empty, or a name with a time. Name
// bytes past the length and the time of an empty slot carry no meaning.
std::string Meaning(const ScoreRecord& r)
{
    if (r.NameLength == 0) return "(empty)";
    return std::string(reinterpret_cast<const char*>(r.Name.data()), r.NameLength) + "@" +
           std::to_string(r.Minutes) + ":" + std::to_string(r.Seconds);
}

ScoreRecord RecordAt(const std::vector<uint8_t>& bytes, std::size_t slot)
{
    const std::size_t offset = (slot - 1) * kScoreRecordSize;
    if (offset + kScoreRecordSize > bytes.size()) return ScoreRecord{};
    return DecodeScoreRecord(std::span(bytes).subspan(offset).first<kScoreRecordSize>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using quarvelo::testing_support::ScriptedDialogs;
    using quarvelo::testing_support::ScriptedRandom;

    const std::filesystem::path file = ScratchFolder() / "Score.dat";
    WriteFile(file, data, size);
    const std::vector<uint8_t> original(data, data + size);

    ScriptedRandom random;
    ScriptedDialogs dialogs;
    Game game(random, dialogs);
    game.ProgramDirectory = ScratchFolder();

    game.LoadHighScores();
    FUZZ_REQUIRE(dialogs.messages.empty(), "a readable file was reported: " + dialogs.messages[0].text);
    FUZZ_REQUIRE(ReadFile(file) == original, "reading the list changed the file");
    for (int k = 1; k <= 5; ++k)
        RequireWellFormedLine(StateOf(game).Form3.Lines[static_cast<std::size_t>(k - 1)], k);

    // A won game: CheckGameEnd shows the entry controls, the player types a name.
    const Entry& entry = kEntries[size % kEntries.size()];
    StateOf(game).ClockMinutes = entry.Minutes;
    StateOf(game).ClockSeconds = entry.Seconds;
    StateOf(game).Form3.EntryVisible = true;
    StateOf(game).Form3.Edit1 = entry.Name;
    game.EnterHighScore(StateOf(game).Form3.Edit1);
    FUZZ_REQUIRE(dialogs.messages.empty(), "the entry was reported: " + dialogs.messages[0].text);
    FUZZ_REQUIRE(!StateOf(game).Form3.EntryVisible, "the entry controls stay after an entry");

    const std::vector<uint8_t> written = ReadFile(file);
    FUZZ_REQUIRE(written.size() == std::max(size, kListBytes),
                 "file of " + std::to_string(size) + " bytes became " + std::to_string(written.size()));
    FUZZ_REQUIRE(
        std::equal(original.begin() + static_cast<std::ptrdiff_t>(std::min(size, kListBytes)), original.end(),
                   written.begin() + static_cast<std::ptrdiff_t>(std::min(size, kListBytes))),
        "bytes after the list changed");

    // The five written records are the five read plus the new entry, less
    // exactly one; the reserved field stays in its slot.
    std::map<std::string, int> pool;
    for (std::size_t slot = 1; slot <= 5; ++slot) ++pool[Meaning(RecordAt(original, slot))];
    ScoreRecord candidate;
    candidate.Minutes = entry.Minutes;
    candidate.Seconds = entry.Seconds;
    SetScoreName(candidate, entry.Name);
    ++pool[Meaning(candidate)];
    for (std::size_t slot = 1; slot <= 5; ++slot) {
        const ScoreRecord now = RecordAt(written, slot);
        const std::string meaning = Meaning(now);
        FUZZ_REQUIRE(pool[meaning] > 0,
                     "slot " + std::to_string(slot) + " holds " + meaning + ", never entered");
        --pool[meaning];
        FUZZ_REQUIRE(now.NameLength <= kMaxNameLength, "length byte above 20 written");
        if (now.NameLength == 0)
            FUZZ_REQUIRE(now.Minutes == 0 && now.Seconds == 0, "empty slot not at 00:00");
        FUZZ_REQUIRE(now.Reserved == RecordAt(original, slot).Reserved, "reserved bytes moved");
        FUZZ_REQUIRE(StateOf(game).Form3.Lines[slot - 1] == ScoreLine(static_cast<int>(slot), now),
                     "line " + StateOf(game).Form3.Lines[slot - 1] + " shows other than the file");
    }

    FUZZ_REQUIRE(StateOf(game).Form3.Edit1 == entry.Name, "the name field lost its text");

    // The next start of the program shows what the entry showed.
    Game restarted(random, dialogs);
    restarted.ProgramDirectory = ScratchFolder();
    restarted.LoadHighScores();
    FUZZ_REQUIRE(StateOf(restarted).Form3.Lines == StateOf(game).Form3.Lines,
                 "after a restart: " + StateOf(restarted).Form3.Lines[0] + " ... instead of " +
                     StateOf(game).Form3.Lines[0]);
    FUZZ_REQUIRE(ReadFile(file) == written, "reading the list changed the file");
    return 0;
}
