// Names in "Score.dat" are stored one byte a character in Windows-1252; the
// rest of the program speaks UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarvelo {

std::string Cp1252ToUtf8(std::span<const std::uint8_t> bytes);

// At most maxCharacters characters of the text; a character Windows-1252
// cannot hold, or a byte that is no valid UTF-8, becomes "?".
std::vector<std::uint8_t> Utf8ToCp1252(std::string_view text, std::size_t maxCharacters);

}  // namespace quarvelo
