// The copper dish experiment's tables, shared by its set-up and touch
// handling and by its step machine: the anchor points, the sprites in the
// order they are made, the frame animations, what each drag mode carries and
// where a missed tool goes back, the narrations and the cleaning counts.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>

#include "engine/actions.h"
#include "engine/animation.h"
#include "experiments/Phase6_HowtoCleanaCopperPan.h"
#include "frame/GameGlobals.h"

namespace phase6 {

using Copper = Phase6_HowtoCleanaCopperPan;
using namespace engine;

// ------------------------------------------------------------------ anchor points
// Where each tool waits in its drawer (layout canvas), the drawer, and from
// which side it slides in.
struct Anchor {
  Copper::Part button;
  Vec2 at;
  unsigned slot;
  float slideFrom;  // x offset of the slide-in start
};

inline const std::array<Anchor, 6> kAnchors = {{
    {Copper::kDishButton, {140, 525}, 1, -100},      // P0
    {Copper::kSaltBowl, {130, 350}, 2, -100},        // P1
    {Copper::kWaterButton, {130, 170}, 3, -100},     // P2
    {Copper::kVinegarButton, {885, 550}, 6, +100},   // P3
    {Copper::kSpongeButton, {885, 325}, 7, +100},    // P4
    {Copper::kPaperBoxButton, {885, 140}, 8, +100},  // P5
}};
enum Point { P0, P1, P2, P3, P4, P5 };

// ------------------------------------------------------------------ sprites
// Every sprite in the order it is made, all children of the play area.
// `point` names an anchor point, or -1 for the position given.
constexpr int kDefaultZ = 0;
struct SpriteRow {
  Copper::Part part;
  const char* image;
  int point;
  Vec2 at;
  float scale;  // 1 the layout scale, 0 hidden by scale
  int z;
  bool hidden;
  uint8_t opacity;
};

// clang-format off
inline const std::array<SpriteRow, Copper::kPartCount> kSprites = {{
    // part                      image                                        point at          scale z        hidden opacity
    {Copper::kDishButton,     "phase6_button_dish.png",                       P0, {},           1, kDefaultZ, false, 150},
    {Copper::kSaltBowl,       "phase6Salt_Bowle.png",                         P1, {},           1, 150,       false, 150},
    {Copper::kWaterButton,    "phase6_button_water.png",                      P2, {},           1, kDefaultZ, false, 150},
    {Copper::kVinegarButton,  "phase6_button_vinegar.png",                    P3, {},           1, kDefaultZ, false, 150},
    {Copper::kSpongeButton,   "phase6_button_spounge.png",                    P4, {},           1, kDefaultZ, false, 150},
    {Copper::kPaperBoxButton, "phase6_button_paper_box.png",                  P5, {},           1, kDefaultZ, false, 150},
    {Copper::kHandWithDish,   "phase6_hand_dish.png",                         P0, {},           1, kDefaultZ, true,  255},
    {Copper::kVinegarBottle,  "phase6_vinager1.png",                          -1, {130, 170},   1, kDefaultZ, true,  255},
    {Copper::kMovingSponge,   "phase6_movespounge.png",                       -1, {885, 550},   1, kDefaultZ, true,  255},
    {Copper::kHandWithWater,  "phase6_hand_water.png",                        -1, {130, 170},   1, kDefaultZ, true,  255},
    {Copper::kPaper,          "phase6_paper.png",                             P5, {},           1, 150,       true,  255},
    {Copper::kCleanDish,      "phase6_dish.png",                              -1, {521, 285},   0, 50,        true,  255},
    {Copper::kSaltedDish,     "phase6_dish2salt.png",                         -1, {521, 285},   1, 50,        true,  255},
    {Copper::kDirtyDish,      "phase6_dish1dirt.png",                         -1, {521, 285},   1, 50,        true,  255},
    {Copper::kVinegarLayer,   "phase6_dish3vinager.png",                      -1, {524, 284},   1, 50,        true,  255},
    {Copper::kMixLayerA,      "phase6_dish4vinager-with-salt-mix.png",        -1, {524, 284},   1, 150,       true,  15},
    {Copper::kWaterLayer,     "phase6_dish5water.png",                        -1, {521, 230},   0, 150,       true,  255},
    {Copper::kMixLayerB,      "phase6_dish4vinager-with-salt-mix.png",        -1, {524, 284},   1, 150,       true,  15},
    {Copper::kWetMixLayer,    "phase6_dish6water_salt_vinager_mix.png",       -1, {524, 284},   1, 150,       true,  15},
    {Copper::kSpoon,          "phase6_Spoon.png",                             -1, {205, 400},   0, 50,        false, 255},
    {Copper::kSpoonSalt1,     "Salt_For_Spoon.png",                           -1, {205, 400},   0, 55,        false, 255},
    {Copper::kSpoonSalt2,     "Salt_For_Spoon.png",                           -1, {205, 400},   0, 55,        false, 255},
    {Copper::kVinegarStream,  "phase6_flow1.png",                             -1, {566, 320},   0, 150,       false, 255},
    {Copper::kWaterStream,    "phase6_water_flow1.png",                       -1, {540, 290},   0, 150,       false, 255},
    {Copper::kFingerMarker,   "phase6_dumy.png",                              -1, {0, 0},       1, kDefaultZ, false, 255},
}};
// clang-format on

// ------------------------------------------------------------------ frame animations
struct FrameAnimation {
  const char* pattern;
  int frames;
  float delay;
};
inline const FrameAnimation kSaltPouring = {"phase6_Salt_Flow_ANimation_%d.png", 3, 0.2f};
inline const FrameAnimation kBottleTipping = {"phase6_vinager%d.png", 6, 0.35f};
inline const FrameAnimation kVinegarFlow = {"phase6_flow%d.png", 3, 0.35f};
inline const FrameAnimation kJugTipping = {"phase6_water%d.png", 5, 0.35f};
inline const FrameAnimation kWaterFlow = {"phase6_water_flow%d.png", 3, 0.2f};

inline Animate* animate(const FrameAnimation& a) {
  Animation* frames = Animation::create();
  for (int i = 1; i <= a.frames; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, a.pattern, i);
    frames->addSpriteFrameWithFileName(name);
  }
  frames->setDelayPerUnit(a.delay);
  return Animate::create(frames);
}

// ------------------------------------------------------------------ dragging
// What each drag mode carries, where it floats from the finger, how low it
// may go and what it has to meet to count. The dish's hand and the bottle
// are held no lower than their limit where they would go, so a tool that
// dips low follows the finger again as soon as it rises.
enum class Drop { kRing, kDishMiddle, kNapkinSpot };
enum class Away { kNothing, kHide, kShrink, kShrinkAndHide };  // the drawer button meanwhile
constexpr Copper::Part kNoPart = Copper::kPartCount;

struct Drag {
  Copper::Part carried;
  int carriedZ;
  Copper::Part alsoCarried;
  int alsoZ;
  Vec2 offset;      // from the finger, layout canvas
  float lowest;     // the lowest y it follows to
  bool toolLowest;  // the limit is on the carried tool's y, not the finger's
  Copper::Part button;
  Away away;
  Drop drop;
};

// clang-format off
inline const std::array<Drag, 9> kDrags = {{
    {kNoPart, 0, kNoPart, 0, {}, 0, false, kNoPart, Away::kNothing, Drop::kRing},  // 0 nothing
    // carried                   z     also carried          z    offset      lowest  tool   button                   meanwhile              drop
    {Copper::kHandWithDish,   1300, kNoPart,              0,  {0, 70},    110, true,  Copper::kDishButton,     Away::kHide,           Drop::kRing},  // 1 dish
    {Copper::kSpoon,          70,   Copper::kSpoonSalt1,  70, {-100, 0},  90,  false, kNoPart,                 Away::kNothing,        Drop::kRing},  // 2 first spoonful
    {Copper::kSpoon,          70,   Copper::kSpoonSalt2,  75, {-100, 0},  90,  false, kNoPart,                 Away::kNothing,        Drop::kRing},  // 3 second spoonful
    {Copper::kVinegarBottle,  150,  kNoPart,              0,  {0, 70},    90,  true,  Copper::kVinegarButton,  Away::kShrink,         Drop::kRing},  // 4 vinegar bottle
    {Copper::kMovingSponge,   150,  kNoPart,              0,  {0, 50},    100, false, Copper::kSpongeButton,   Away::kShrinkAndHide,  Drop::kDishMiddle},  // 5 first sponge
    {Copper::kHandWithWater,  150,  kNoPart,              0,  {0, 70},    90,  false, Copper::kWaterButton,    Away::kShrink,         Drop::kRing},  // 6 water
    {Copper::kMovingSponge,   150,  kNoPart,              0,  {0, 50},    90,  false, Copper::kSpongeButton,   Away::kShrink,         Drop::kDishMiddle},  // 7 second sponge
    {Copper::kPaper,          150,  kNoPart,              0,  {0, 100},   90,  false, kNoPart,                 Away::kNothing,        Drop::kNapkinSpot},  // 8 napkin
}};
// clang-format on

// Where a tool let go off target slides back to, and the button that
// comes back in its drawer. The spoonfuls go back to the salt bowl instead.
struct Return {
  Point to;
  Copper::Part button;
  bool stopsRubSound;
  bool offerAgain;
};
inline const std::array<Return, 9> kReturns = {{
    {P0, kNoPart, false, false},
    {P0, Copper::kDishButton, false, false},
    {P1, Copper::kSaltBowl, false, false},
    {P1, Copper::kSaltBowl, false, false},
    {P3, Copper::kVinegarButton, false, false},
    {P4, Copper::kSpongeButton, true, false},
    {P2, Copper::kWaterButton, false, false},
    {P4, Copper::kSpongeButton, true, false},
    {P5, Copper::kPaperBoxButton, true, true},
}};

inline const Rect kDishMiddle(530, 315, 2, 2);
inline const Rect kNapkinSpot(520, 320, 10, 10);
inline const Size kNapkinPatch(50, 50);
inline const Vec2 kSpoonRest(205, 400);

// ------------------------------------------------------------------ narration
struct Narration {
  const char* file;
  bool kept;  // stored as the narration effect id, so the next one stops it
};
inline const std::array<Narration, 10> kNarrations = {{
    {nullptr, false},
    {"take a copper dish .mp3", true},
    {"salt pour.mp3", false},
    {"take some salt .mp3", false},
    {"repeat the process.mp3", false},
    {"take vinager .mp3", false},
    {"vinegar pour in plate.mp3", true},
    {"water pour in plate.mp3", true},
    {"you'll obseve that the dirty copper dish is completely clean now .mp3", true},
    {"pour some vinegar in the copper dish .mp3", true},
}};
constexpr int kCleanNowNarration = 8;
constexpr float kCleanNowReadFor = 7;

inline constexpr const char* kWelcome = "let's do an interesting science experiment.mp3";
inline constexpr const char* kTakeSponge = "take a sponge .mp3";
inline constexpr const char* kTakeWater = "take water .mp3";
inline constexpr const char* kRubAgain = "take sponge and rub it over again .mp3";
inline constexpr const char* kTakeNapkin = "take a paper napkin.mp3";
inline constexpr const char* kTap = "tap button.mp3";
inline constexpr const char* kPut = "put.mp3";
inline constexpr const char* kScoop = "salt scoop.mp3";
inline constexpr const char* kSpongeRub = "sponge.mp3";
inline constexpr const char* kTissueRub = "tissue rub.mp3";

// ------------------------------------------------------------------ cleaning
constexpr int kCountedMoves = 5;  // moves on the spot per cleaning increment
constexpr int kSoaked = 240;      // a mix layer this opaque has soaked through
constexpr int kWipePassesPerNapkin = 3;
constexpr float kSpongeSoundEvery = 0.55f, kTissueSoundEvery = 0.2f;

constexpr float kPulseFactor = 0.9f, kPulseHalf = 0.5f;
constexpr float kReturnTime = 0.2f;

// Scale-to actions on the layout canvas: (1, 1) is POSX by POSY.
inline ScaleTo* scaleTo(float t, float sx, float sy) {
  return ScaleTo::create(t, sx * POSX, sy * POSY);
}
inline ScaleTo* scaleTo(float t, float s) {
  return scaleTo(t, s, s);
}

// Opacities wrap like the 8-bit values they are.
inline uint8_t wrapped(int v) {
  return static_cast<uint8_t>(v);
}

}  // namespace phase6
