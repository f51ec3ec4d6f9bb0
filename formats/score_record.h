// One entry of the high-score list, as it lies in "Score.dat".
#pragma once

#include <array>
#include <cstdint>

#include "board/board.h"

namespace quarvelo {

constexpr int kScoreRecordSize = 36;
constexpr int kMaxNameLength = 20;

struct ScoreRecord {
    uint8_t NameLength = 0;            // 0 marks an empty entry
    std::array<uint8_t, 20> Name{};    // Windows-1252, first NameLength bytes count
    std::array<uint8_t, 3> Padding{};  // not significant
    int32_t Minutes = 0;
    int32_t Seconds = 0;
    std::array<uint8_t, 4> Reserved{};  // written back as read
    friend bool operator==(const ScoreRecord&, const ScoreRecord&) = default;
};

// Slots 1..5 hold the list, slot 6 the candidate of an entry; slot 0 unused.
using ScoreTable = OneBasedArray<ScoreRecord, 7>;

}  // namespace quarvelo
