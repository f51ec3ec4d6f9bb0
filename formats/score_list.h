// The high-score list: its 36-byte records, the ranking and the list lines.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "formats/score_record.h"

namespace quarvelo {

std::array<std::uint8_t, kScoreRecordSize> EncodeScoreRecord(const ScoreRecord& record);

// A length byte above 20 is read as 20: the name field holds no more.
ScoreRecord DecodeScoreRecord(std::span<const std::uint8_t, kScoreRecordSize> bytes);

// Cut to 20 characters; characters outside Windows-1252 become "?".
void SetScoreName(ScoreRecord& record, std::string_view utf8Name);

bool IsEmptySlot(const ScoreRecord& record);

// Orders slots 1..6 by exchanges; equal times can change places through the
// third condition. Name and time move, the reserved field stays in its slot.
void OrderScoreTable(ScoreTable& table);

// " 1. 03:05 | Anna" for line 1; control characters in the name show as blanks.
std::string ScoreLine(int line, const ScoreRecord& record);

}  // namespace quarvelo
