// The random source the program uses: seeded once, then every draw uniform.
#pragma once

#include <cstdint>
#include <random>

#include "game/ports.h"

namespace quarvelo {

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed) : engine_(seed) {}
    int Next(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

    // A seed from the clock, for the one seeding at program start.
    static uint64_t SeedFromTime();

private:
    std::mt19937_64 engine_;
};

}  // namespace quarvelo
