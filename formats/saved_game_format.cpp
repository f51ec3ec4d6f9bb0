/*
 * Converts the 36 cell records to and from a flat 576-byte image, with one pair of integer helpers
 * fixing the byte order whatever the host uses. Encoding and decoding walk the same offsets, so a
 * change to one must be mirrored in the other.
 */
#include "formats/saved_game_format.h"

#include "board/board.h"

namespace quarvelo {

void PutInt32(std::uint8_t* at, int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

int32_t GetInt32(const std::uint8_t* at)
{
    uint32_t bits = 0;
    // Widened before the shift: a byte promotes to signed int, where 0x80 << 24 would not fit.
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(at[i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

std::vector<std::uint8_t> EncodeSavedGame(const SavedGameRecords& records)
{
    std::vector<std::uint8_t> bytes(kSavedGameSize);
    for (int n = 1; n <= kCellCount; ++n) {
        const SavedGameRecord& r = records[n];
        // Records count from 1, bytes from 0: record 2 starts at offset 16.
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
    if (bytes.size() < kSavedGameSize) return std::nullopt;
    SavedGameRecords records{};
    for (int n = 1; n <= kCellCount; ++n) {
        const std::uint8_t* at = bytes.data() + kSavedGameRecordSize * static_cast<std::size_t>(n - 1);
        records[n] = {GetInt32(at), GetInt32(at + 4), GetInt32(at + 8), GetInt32(at + 12)};
    }
    return records;
}

}  // namespace quarvelo
