/*
 * Turns the system clock's current reading into a 64-bit seed.
 */
#include "game/random.h"

#include <chrono>

namespace quarvelo {

uint64_t SeededRandom::SeedFromTime()
{
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace quarvelo
