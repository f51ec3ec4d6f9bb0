// The puzzle generator: one attempt builds a puzzle; the difficulty decides
// whether another attempt follows.
#pragma once

#include <array>
#include <cstdint>

#include "game/game.h"

namespace quarvelo {

// A full valid grid: entry k of the rune order goes into the six cells listed
// for k (index 6 * (k - 1) + s, counted from 1; slot 0 unused).
inline constexpr OneBasedArray<int32_t, 37> FullPattern{
    0,                      //
    1, 8,  17, 24, 27, 34,  //
    2, 7,  18, 23, 28, 33,  //
    3, 10, 13, 20, 29, 36,  //
    4, 9,  14, 19, 30, 35,  //
    5, 12, 15, 22, 25, 32,  //
    6, 11, 16, 21, 26, 31,
};

// The highest count "Schwer" accepts.
constexpr int32_t kHardBound = 500;

// Whether the generator keeps a puzzle with this count.
bool MeetsDifficulty(int32_t difficulty, int32_t solutionCount);

}  // namespace quarvelo
