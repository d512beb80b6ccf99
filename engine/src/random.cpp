/*
 * Draws numbers from one shared state that every draw advances, so results depend on the seed and
 * the order of calls.
 */
#include "engine/random.h"

namespace engine {
namespace {
// xorshift64*: small, fast, and the same sequence on every machine.
uint64_t g_state = 0x9E3779B97F4A7C15ull;
}  // namespace

void seedRandom(uint64_t seed) {
  // Zero would stay zero through the shifts and xors, so the default seed replaces it.
  g_state = seed ? seed : 0x9E3779B97F4A7C15ull;
}

uint32_t randomU32() {
  g_state ^= g_state >> 12;
  g_state ^= g_state << 25;
  g_state ^= g_state >> 27;
  return static_cast<uint32_t>((g_state * 0x2545F4914F6CDD1Dull) >> 32);
}

int randomInt(int lo, int hi) {
  if (hi <= lo) return lo;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  return static_cast<int>(lo + static_cast<int64_t>(randomU32() % span));
}

float random01() {
  return static_cast<float>(randomU32() >> 8) / 16777216.0f;
}
float randomMinus1To1() {
  return random01() * 2.0f - 1.0f;
}

}  // namespace engine
