/*
 * Converts high-score entries between memory and their 36-byte layout, ranks the table and formats
 * lines for display. Names stay in Windows-1252 inside a record: SetScoreName converts from UTF-8
 * on the way in, ScoreLine back on the way out. Ranking looks at times alone, while IsEmptySlot
 * looks at the name length alone.
 */
#include "formats/score_list.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "formats/cp1252.h"
#include "formats/saved_game_format.h"

namespace quarvelo {

std::array<std::uint8_t, kScoreRecordSize> EncodeScoreRecord(const ScoreRecord& record)
{
    std::array<std::uint8_t, kScoreRecordSize> bytes{};
    bytes[0] = record.NameLength;
    std::copy(record.Name.begin(), record.Name.end(), bytes.begin() + 1);
    std::copy(record.Padding.begin(), record.Padding.end(), bytes.begin() + 21);
    PutInt32(bytes.data() + 24, record.Minutes);
    PutInt32(bytes.data() + 28, record.Seconds);
    std::copy(record.Reserved.begin(), record.Reserved.end(), bytes.begin() + 32);
    return bytes;
}

ScoreRecord DecodeScoreRecord(std::span<const std::uint8_t, kScoreRecordSize> bytes)
{
    ScoreRecord record;
    record.NameLength = std::min<std::uint8_t>(bytes[0], kMaxNameLength);
    std::copy(bytes.begin() + 1, bytes.begin() + 21, record.Name.begin());
    std::copy(bytes.begin() + 21, bytes.begin() + 24, record.Padding.begin());
    record.Minutes = GetInt32(bytes.data() + 24);
    record.Seconds = GetInt32(bytes.data() + 28);
    std::copy(bytes.begin() + 32, bytes.end(), record.Reserved.begin());
    return record;
}

void SetScoreName(ScoreRecord& record, std::string_view utf8Name)
{
    const auto bytes = Utf8ToCp1252(utf8Name, kMaxNameLength);
    // Without clearing, "Anna" set over "Bernhard" would leave "hard" behind in the bytes that get
    // encoded.
    record.Name.fill(0);
    std::copy(bytes.begin(), bytes.end(), record.Name.begin());
    record.NameLength = static_cast<std::uint8_t>(bytes.size());
}

bool IsEmptySlot(const ScoreRecord& record)
{
    return record.NameLength == 0;
}

void OrderScoreTable(ScoreTable& table)
{
    for (std::size_t i = 1; i <= 5; ++i) {
        for (std::size_t j = i + 1; j <= 6; ++j) {
            ScoreRecord& a = table[i];
            ScoreRecord& b = table[j];
            // Seconds count only when the minutes are equal: 3:50 goes ahead of 4:10 because 3 <
            // 4, and 3:05 ahead of 3:20 by its seconds.
            const bool exchange = (b.Minutes == a.Minutes && b.Seconds < a.Seconds) ||
                                  b.Minutes < a.Minutes || (a.Minutes == 0 && a.Seconds == 0);
            if (!exchange) continue;
            // Swapping whole records would also move Padding and Reserved, which belong to the
            // slot.
            std::swap(a.NameLength, b.NameLength);
            std::swap(a.Name, b.Name);
            std::swap(a.Minutes, b.Minutes);
            std::swap(a.Seconds, b.Seconds);
        }
    }
}

std::string ScoreLine(int line, const ScoreRecord& record)
{
    char time[40];
    // The precision is a minimum, so 125 minutes print as "125"; two full-range integers still fit
    // the buffer.
    std::snprintf(time, sizeof time, "%.2d:%.2d", record.Minutes, record.Seconds);
    // A line feed in a name would break the line and push the others out of
    // view; control characters show as blanks, the file keeps its bytes.
    std::array<std::uint8_t, kMaxNameLength> shown{};
    // Limited again here, since a record that did not come from DecodeScoreRecord can carry a
    // larger length than the 20 bytes available.
    const std::size_t length = std::min<std::size_t>(record.NameLength, kMaxNameLength);
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint8_t b = record.Name[i];
        // The five values above 0x7F are the ones Windows-1252 leaves unassigned.
        const bool control =
            b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        shown[i] = control ? ' ' : b;
    }
    return " " + std::to_string(line) + ". " + time + " | " + Cp1252ToUtf8(std::span(shown).first(length));
}

}  // namespace quarvelo
