/*
 * Packs the records of a saved game into a block of bytes and back, and judges whether unpacked
 * records make a playable position. Both directions use the same field offsets, so a change on one
 * side needs its twin on the other. DecodeSavedGame looks at the length alone; the values are left
 * to FindSavedGameDefect, a separate call that takes clock and mystery cell from the record of
 * cell 1.
 */
#include "storage/saved_game_format.h"

#include "board/board.h"
#include "play/window_model.h"

namespace quarvelo {

// Low byte first, whatever the machine's own order: 300 becomes 2C 01 00 00, and -1 becomes four
// FF bytes.
void PutInt32(std::uint8_t* at, int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

int32_t GetInt32(const std::uint8_t* at)
{
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(at[i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

std::vector<std::uint8_t> EncodeSavedGame(const SavedGameRecords& records)
{
    std::vector<std::uint8_t> bytes(kSavedGameSize);
    for (int n = 1; n <= kCellCount; ++n) {
        const SavedGameRecord& r = records[static_cast<std::size_t>(n)];
        // Cells count from 1 and bytes from 0, so cell 1 starts at byte 0 and cell 3 at byte 32.
        std::uint8_t* at = bytes.data() + kSavedGameRecordSize * static_cast<std::size_t>(n - 1);
        PutInt32(at, r.Value);
        PutInt32(at + 4, r.ClockSeconds);
        PutInt32(at + 8, r.ClockMinutes);
        PutInt32(at + 12, r.MysteryCell);
    }
    return bytes;
}

std::optional<SavedGameRecords> DecodeSavedGame(std::span<const std::uint8_t> bytes)
{
    // Bytes behind the last record are ignored; a shorter block is refused before anything is
    // read.
    if (bytes.size() < kSavedGameSize) return std::nullopt;
    SavedGameRecords records{};
    for (int n = 1; n <= kCellCount; ++n) {
        const std::uint8_t* at = bytes.data() + kSavedGameRecordSize * static_cast<std::size_t>(n - 1);
        records[static_cast<std::size_t>(n)] = {GetInt32(at), GetInt32(at + 4), GetInt32(at + 8),
                                                GetInt32(at + 12)};
    }
    return records;
}

std::optional<std::string> FindSavedGameDefect(const SavedGameRecords& records)
{
    const int32_t mystery = records[1].MysteryCell;
    if (mystery < 1 || mystery > kCellCount) return "Das geheimnisvolle Element steht auf keinem Feld.";

    // The clock never shows such a time, and a negative one would top the list for good.
    const int32_t seconds = records[1].ClockSeconds;
    if (seconds < 0 || seconds > 59 || records[1].ClockMinutes < 0) return "Die Spielzeit ist ungültig.";

    std::array<int, 9> count{};
    for (int n = 1; n <= kCellCount; ++n) {
        const int32_t v = records[static_cast<std::size_t>(n)].Value;
        if (v >= 1 && v <= Current) ++count[static_cast<std::size_t>(v)];
    }
    // A second current position could never be filled, and the game never ends.
    if (count[Current] > 1) return "Der Spielstand enthält mehr als eine aktuelle Position.";
    // The number of pictures a rune has is the limit for how often it may stand on the board.
    for (int rune = 1; rune <= 6; ++rune)
        if (count[static_cast<std::size_t>(rune)] > LastRunePicture(rune) - FirstRunePicture(rune) + 1)
            return "Eine Rune kommt öfter als sechsmal vor.";
    if (count[Neutral] > kLastNeutral - kFirstNeutral + 1)
        return "Der Spielstand enthält zu viele neutrale Elemente.";
    return std::nullopt;
}

}  // namespace quarvelo
