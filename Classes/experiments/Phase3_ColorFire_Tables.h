// The tables of the flame experiment, as the game's design gives them:
// the tools and their drawers, the bowls and what they hold, the spots on
// the table, and the sounds by selector. Positions are on the 1024 x 768
// layout canvas, those inside a bowl in the bowl picture's own units.
#pragma once

#include <array>

#include "engine/types.h"
#include "experiments/Phase3_ColorFire.h"

namespace color_fire {

// ------------------------------------------------------------------ tools
// Dimmed icons that slide out of the drawers: the five bowls, the ethanol
// bottle and the gas lighter ("Phase3_PanelImage%d.png" with 1..7).
struct Tool {
  unsigned slot;
  engine::Vec2 from, to;
};

extern const std::array<Tool, Phase3_ColorFire::kToolCount> kTools;

constexpr int kBottleTool = 5, kLighterTool = 6;

// ------------------------------------------------------------------ bowls
// Each bowl is its back picture with the powder, the flame and the front
// inside it, in the bowl picture's own coordinates (drawn in that order, so
// the flame rises out of the powder from behind the front rim).
struct Bowl {
  float powderY;  // powder and front at (87.5, powderY)
  engine::Vec2 flame;
};

extern const std::array<Bowl, Phase3_ColorFire::kBowlCount> kBowls;

constexpr float kPowderX = 87.5f;
extern const engine::Vec2 kSecondFlame;  // bowl 1's second colour
constexpr int kSecondFlameIndex = 5;     // its place among the flames

// ------------------------------------------------------------------ spots
// 0-4: where the bowls stand; 5-9: where the bottle and the lighter are
// brought for bowls 1-5.
extern const std::array<engine::Vec2, Phase3_ColorFire::kSpotCount> kSpots;
constexpr int kFirstBottleSpot = 5;

// Where a bowl let go off target goes back to (bowl 5 shares bowl 1's drawer).
extern const std::array<engine::Vec2, Phase3_ColorFire::kBowlCount> kBowlHomes;
extern const engine::Vec2 kBottleHome, kLighterHome;

// ------------------------------------------------------------------ sounds
// Narrations by narration selector (index 0 unused).
extern const std::array<const char*, 11> kNarrations;
constexpr int kEthanolRepeat = 7, kLighterNarration = 8, kLighterRepeat = 9, kObserve = 10;

// Sounds of setSFX by effect selector: `loop` ones run until the final
// burst silences everything; `narration` ones are stopped by the next
// narration.
struct Effect {
  const char* file;
  bool loop, narration;
};
extern const std::array<Effect, 4> kEffects;
constexpr int kSpray = 1, kCrackle = 2;

}  // namespace color_fire
