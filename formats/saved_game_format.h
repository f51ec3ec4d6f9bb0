// The saved-game file: 36 records of 16 bytes, one for each cell, every
// record four signed 32-bit little-endian integers. The clock and the mystery
// cell are repeated in every record; readers take them from the first.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/board.h"

namespace quarvelo {

struct SavedGameRecord {
    int32_t Value = 0;
    int32_t ClockSeconds = 0;
    int32_t ClockMinutes = 0;
    int32_t MysteryCell = 0;
    friend bool operator==(const SavedGameRecord&, const SavedGameRecord&) = default;
};

constexpr std::size_t kSavedGameRecordSize = 16;
constexpr std::size_t kSavedGameSize = 36 * kSavedGameRecordSize;

// Index 1..36 like the cells; slot 0 unused.
using SavedGameRecords = OneBasedArray<SavedGameRecord, 37>;

std::vector<std::uint8_t> EncodeSavedGame(const SavedGameRecords& records);

// The first 36 records; nullopt when fewer than 576 bytes are given.
std::optional<SavedGameRecords> DecodeSavedGame(std::span<const std::uint8_t> bytes);

// Little-endian helpers, shared with the high-score file.
void PutInt32(std::uint8_t* at, int32_t value);
int32_t GetInt32(const std::uint8_t* at);

}  // namespace quarvelo
