#pragma once

#include <cstdint>
#include <string>

namespace quarvelo {

// "mm:ss" with at least two digits of minutes: 3 min 42 s -> "03:42".
std::string FormatClock(int32_t minutes, int32_t seconds);

}  // namespace quarvelo
