// The high-score window's two handlers over "Score.dat" beside the program.
#include <algorithm>
#include <optional>
#include <span>

#include "formats/file_access.h"
#include "formats/score_list.h"
#include "game/game.h"

namespace quarvelo {

namespace {

constexpr std::size_t kListBytes = 5 * kScoreRecordSize;

void ReportScoreFileFailure(Dialogs& dialogs)
{
    dialogs.ShowMessage(TextId::CaptionScoreFile, TextId::ScoreFileFailure, MessageIcon::Warning);
}

// Creates the file when missing and reads the list at its start, whatever
// follows it; opened for reading and writing so that a list that could not
// take an entry is reported at once.
std::optional<std::vector<std::uint8_t>> OpenScoreFile(const std::filesystem::path& path)
{
    if (!FileExists(path) && CreateEmptyFile(path)) return std::nullopt;
    ReadResult read = ReadFileStart(path, kListBytes, OpenFor::ReadingAndWriting);
    if (read.Error) return std::nullopt;
    return std::move(read.Bytes);
}

// Slots 1..5 from the first five records; a record cut short ends the list.
void ReadList(ScoreTable& table, const std::vector<std::uint8_t>& bytes, int32_t emptyMinutes,
              int32_t emptySeconds)
{
    for (std::size_t slot = 1; slot <= 5; ++slot) {
        const std::size_t offset = (slot - 1) * kScoreRecordSize;
        if (offset + kScoreRecordSize <= bytes.size())
            table[slot] = DecodeScoreRecord(std::span(bytes).subspan(offset).first<kScoreRecordSize>());
        else
            table[slot] = ScoreRecord{};
    }
    for (std::size_t slot = 1; slot <= 5; ++slot) {
        if (!IsEmptySlot(table[slot])) continue;
        table[slot].Minutes = emptyMinutes;
        table[slot].Seconds = emptySeconds;
    }
}

void ShowList(HighScoreWindowModel& window, const ScoreTable& table)
{
    for (std::size_t k = 1; k <= 5; ++k) {
        const ScoreRecord& record = table[k];
        window.Lines[k - 1] = ScoreLine(static_cast<int>(k), record);
        // A place without a name is free.
        window.SpokenLines[k - 1] =
            IsEmptySlot(record)
                ? std::optional(Text(TextId::ScorePlaceFree, {NumberArg(static_cast<int64_t>(k))}))
                : std::nullopt;
    }
}

}  // namespace

void Game::LoadHighScores()
{
    const auto bytes = OpenScoreFile(ProgramDirectory / "Score.dat");
    if (!bytes) {
        ReportScoreFileFailure(UserDialogs());
        return;
    }
    ReadList(state_.Scores, *bytes, 0, 0);
    ShowList(state_.Form3, state_.Scores);
}

Outcome Game::EnterHighScore(const std::string& name)
{
    state_.Form3.Edit1 = name;
    const Outcome refused = RefusedWith(TextId::ScoreFileFailure);
    const std::filesystem::path path = ProgramDirectory / "Score.dat";
    auto bytes = OpenScoreFile(path);
    if (!bytes) {
        ReportScoreFileFailure(UserDialogs());
        return refused;
    }
    ScoreTable& scores = state_.Scores;
    // 99:99 ranks an empty slot behind every time under 100 minutes.
    ReadList(scores, *bytes, 99, 99);
    ScoreRecord& candidate = scores[6];
    candidate.Minutes = state_.ClockMinutes;
    candidate.Seconds = state_.ClockSeconds;
    SetScoreName(candidate, state_.Form3.Edit1);
    const ScoreRecord entry = candidate;
    OrderScoreTable(scores);
    // The place is the slot the entry moved to (an equal entry shows the
    // same line); none when it ranked behind the five.
    int rank = 0;
    for (int slot = 5; slot >= 1; --slot) {
        const ScoreRecord& r = scores[slot];
        const auto name = std::span(r.Name).first(std::min<std::size_t>(r.NameLength, r.Name.size()));
        if (r.Minutes == entry.Minutes && r.Seconds == entry.Seconds && r.NameLength == entry.NameLength &&
            std::equal(name.begin(), name.end(), entry.Name.begin()))
            rank = slot;
    }
    for (std::size_t slot = 1; slot <= 5; ++slot) {
        if (!IsEmptySlot(scores[slot])) continue;
        scores[slot].Minutes = 0;
        scores[slot].Seconds = 0;
    }

    // The file is never shortened: what follows the list stays as it is.
    bytes->resize(kListBytes);
    for (std::size_t slot = 1; slot <= 5; ++slot) {
        const auto record = EncodeScoreRecord(scores[slot]);
        std::copy(record.begin(), record.end(),
                  bytes->begin() + static_cast<std::ptrdiff_t>((slot - 1) * kScoreRecordSize));
    }
    if (ReplaceFileStart(path, *bytes)) {
        ReportScoreFileFailure(UserDialogs());
        return refused;
    }
    ShowList(state_.Form3, scores);
    state_.Form3.EntryVisible = false;
    return EnteredAt(rank);
}

void Game::ShowHighScoreList()
{
    state_.Form3.EntryVisible = false;
}

}  // namespace quarvelo
