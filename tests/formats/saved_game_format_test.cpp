/*
 * Pins the saved-game bytes by encoding a full board, checking one record byte for byte, and
 * decoding everything back to equal records.
 */
#include "formats/saved_game_format.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace quarvelo {
namespace {

TEST(SavedGameFormat, RecordLayoutIsFourLittleEndianIntegers)
{
    SavedGameRecords records{};
    for (int n = 1; n <= kCellCount; ++n) records[n] = {n % 9, 59, 100000, 36};
    records[2].Value = -2;
    const auto bytes = EncodeSavedGame(records);
    ASSERT_EQ(bytes.size(), 576u);
    // Record 2 fills bytes 16 to 31; -2 is FE FF FF FF in two's complement, and 100000 is 0x186A0,
    // lowest byte first.
    const std::vector<std::uint8_t> second(bytes.begin() + 16, bytes.begin() + 32);
    EXPECT_EQ(second, (std::vector<std::uint8_t>{0xFE, 0xFF, 0xFF, 0xFF, 59, 0, 0, 0, 0xA0, 0x86, 0x01, 0, 36,
                                                 0, 0, 0}));
    EXPECT_EQ(DecodeSavedGame(bytes), records);
    EXPECT_FALSE(DecodeSavedGame(std::span(bytes).first(575)));
}

}  // namespace
}  // namespace quarvelo
