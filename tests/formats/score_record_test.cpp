/*
 * Checks the 36-byte score record and the text conversion behind its names. Records are encoded,
 * decoded and rendered as list lines; names go from UTF-8 to single bytes and back, and the
 * conversion is then compared with the system's iconv.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "formats/cp1252.h"
#include "formats/score_list.h"

namespace quarvelo {
namespace {

TEST(ScoreRecordBytes, LayoutLengthCapAndLine)
{
    ScoreRecord anna;
    SetScoreName(anna, "Anna");
    anna.Minutes = 3;
    anna.Seconds = 5;
    anna.Reserved = {1, 2, 3, 4};
    const auto bytes = EncodeScoreRecord(anna);
    std::array<std::uint8_t, 36> expected{4, 'A', 'n', 'n', 'a'};
    expected[24] = 3;
    expected[28] = 5;
    expected[32] = 1, expected[33] = 2, expected[34] = 3, expected[35] = 4;
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(ScoreLine(1, DecodeScoreRecord(bytes)), " 1. 03:05 | Anna");

    std::array<std::uint8_t, 36> damaged{};
    damaged.fill('x');
    damaged[0] = 0xFF;
    // The length byte 255 must be cut to 20. The other fields decode from 'x' bytes too, so only
    // the end of the line is compared.
    const ScoreRecord capped = DecodeScoreRecord(damaged);
    EXPECT_EQ(capped.NameLength, 20);
    EXPECT_TRUE(ScoreLine(1, capped).ends_with(" | " + std::string(20, 'x'))) << ScoreLine(1, capped);

    // Two digits are a minimum width for minutes, not a cap, and an empty name still leaves the
    // separator.
    ScoreRecord empty;
    empty.Minutes = 123;
    empty.Seconds = 7;
    EXPECT_EQ(ScoreLine(5, empty), " 5. 123:07 | ");
}

TEST(Cp1252, NamesConvertBothWaysAndUnknownCharactersBecomeQuestionMarks)
{
    const struct {
        std::string utf8;
        std::vector<std::uint8_t> cp1252;
        std::string back;
    } cases[] = {
        {"Jürgen€", {'J', 0xFC, 'r', 'g', 'e', 'n', 0x80}, "Jürgen€"},
        {"Œ‰ž™Ÿ", {0x8C, 0x89, 0x9E, 0x99, 0x9F}, "Œ‰ž™Ÿ"},
        {"Zoë 日本", {'Z', 'o', 0xEB, ' ', '?', '?'}, "Zoë ??"},
        {"a😀b", {'a', '?', 'b'}, "a?b"},
        {"x\xFFy\xE2\x82", {'x', '?', 'y', '?', '?'}, "x?y??"},  // not UTF-8
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.back);
        // A valid character without a CP1252 byte gives one '?', even the four-byte emoji, while
        // the cut-off sequence E2 82 gives one per byte.
        const auto bytes = Utf8ToCp1252(c.utf8, 20);
        EXPECT_EQ(bytes, c.cp1252);
        EXPECT_EQ(Cp1252ToUtf8(bytes), c.back);
    }
    // The limit counts converted bytes: each ä takes two in UTF-8 but one here, so 20 still fit.
    EXPECT_EQ(Utf8ToCp1252("ääääääääääääääääääääää", 20).size(), 20u);
}

TEST(Cp1252, TableAgreesWithIconv)
{
    iconv_t cd = iconv_open("UTF-8", "WINDOWS-1252");
    if (cd == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "iconv knows no WINDOWS-1252 here";
    int compared = 0;
    for (int b = 1; b < 256; ++b) {
        char in[1] = {static_cast<char>(b)};
        char out[8] = {};
        char* inPtr = in;
        char* outPtr = out;
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof out;
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
            continue;  // unassigned
        const std::uint8_t byte = static_cast<std::uint8_t>(b);
        const std::string utf8(out, static_cast<std::size_t>(outPtr - out));
        EXPECT_EQ(Cp1252ToUtf8(std::span(&byte, 1)), utf8) << "byte " << b;
        EXPECT_EQ(Utf8ToCp1252(utf8, 20), std::vector<std::uint8_t>{byte}) << "byte " << b;
        ++compared;
    }
    iconv_close(cd);
    // Of the 255 bytes tried, CP1252 leaves five unassigned, so 250 must remain; otherwise skipped
    // bytes could let the loop pass having compared little.
    EXPECT_GE(compared, 250);
}

}  // namespace
}  // namespace quarvelo
