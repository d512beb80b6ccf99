// The game's one seedable source of random numbers.
#pragma once

#include <cstdint>

namespace engine {

void seedRandom(uint64_t seed);
uint32_t randomU32();
// Uniform integer in [lo, hi] (inclusive); lo when hi < lo.
int randomInt(int lo, int hi);
// Uniform in [0, 1).
float random01();
// Uniform in [-1, 1).
float randomMinus1To1();

}  // namespace engine
