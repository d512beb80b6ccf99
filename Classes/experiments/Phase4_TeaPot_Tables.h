// The teapot experiment's tables, shared by the scene's set-up and its
// touch handling: drawer tools, picks, drops, the pressure slides and
// gushes, the lid's flight and the sounds.
#pragma once

#include <cstdio>
#include <iterator>

#include "engine/actions.h"
#include "engine/animation.h"
#include "experiments/Phase4_TeaPot.h"
#include "shell/ExperimentKit.h"

namespace phase4 {

using T = Phase4_TeaPot;
using namespace engine;

// ------------------------------------------------------------------ drawer tools
// Five dimmed icons, all handed out at the start; each lights up and pulses
// when its step comes.
struct Tool {
  unsigned slot;
  Vec2 from, to;
};
inline const Tool kTools[T::kToolCount] = {
    {1, {30, 548}, {132, 548}},   // teapot
    {2, {30, 337}, {138, 337}},   // air pump
    {6, {980, 530}, {890, 530}},  // first cup
    {7, {980, 335}, {890, 335}},  // second cup
    {8, {980, 160}, {880, 160}},  // pipe
};

// ------------------------------------------------------------------ picks
// A touch on the item of the current step takes it into the hand, held at
// `offset` from the finger, and rings the spot where it goes.
struct Pick {
  int step;
  int flag;
  Vec2 offset;
  Vec2 ring;
};
inline const Pick kPicks[] = {
    {1, T::kTeapot, {-100, 0}, {684, 419}},   {2, T::kFirstCup, {-70, 0}, {473, 374}},
    {3, T::kSecondCup, {-70, 0}, {328, 374}}, {4, T::kPump, {0, 80}, {399, 220}},
    {7, T::kWaterJug, {100, 40}, {562, 433}}, {8, T::kLid, {0, 50}, {683, 381}},
    {9, T::kPipe, {0, 100}, {707, 475}},
};

// ------------------------------------------------------------------ drops
// The item is placed while the finger still moves, as soon as the touch
// rectangle (lower-left corner at the finger) meets the target rectangle.
struct Drop {
  int step;
  int flag;
  Rect target;
  Size touch;
  int narration;  // setAudio selector, 0 none
  float narrationDelay;
  int effect;  // setSFX selector, 0 none
  float effectDelay;
  Vec2 landing;  // where the item eases to (back-out)
  float landingTime;
  float cueDelay;  // zoomInOut, 0 none
  Vec2 burst;      // small burst, (0, 0) none
  float burstDelay;
  unsigned slot;  // drawer closed, 0 none
};
// clang-format off
inline const Drop kDrops[] = {
    //  step flag            target                 touch      narr  at    sfx at    landing     time  cue   burst       at    slot
    {1, T::kTeapot,    {700, 400, 240, 150}, {50, 100}, 2, 1,    0, 0,    {686, 419}, 0.5f, 1,    {684, 419}, 0.1f, 1},
    {2, T::kFirstCup,  {477, 343, 170, 130}, {50, 100}, 0, 0,    0, 0,    {499, 378}, 0.5f, 1,    {486, 366}, 0.1f, 6},
    {3, T::kSecondCup, {327, 343, 170, 130}, {50, 100}, 4, 1,    0, 0,    {353, 378}, 0.5f, 1,    {338, 366}, 0.1f, 7},
    {4, T::kPump,      {260, 150, 350, 130}, {50, 100}, 5, 1.5f, 0, 0,    {435, 210}, 0.5f, 1.5f, {409, 204}, 0.1f, 2},
    // the jug tips over the teapot: jugSetAnim brings the next cue
    {7, T::kWaterJug,  {530, 354, 210, 140}, {50, 100}, 8, 3,    1, 1.5f, {554, 467}, 1,    0,    {},         0,    0},
    // the lid drops back on and the close-up shuts
    {8, T::kLid,       {630, 353, 140, 80},  {50, 80},  9, 3,    2, 0.9f, {684, 445}, 0.5f, 3,    {685, 380}, 0.8f, 0},
    // the pipe: the slide instruction is a follow-up narration
    {9, T::kPipe,      {600, 335, 240, 250}, {50, 80},  0, 0,    0, 0,    {707, 377}, 0.5f, 5,    {827, 320}, 0.1f, 8},
};
// clang-format on

// Where an item let go off target slides back to, before it turns back
// into its icon (the lid stays out on the panel).
inline const Vec2 kHomes[T::kFlagCount] = {
    {133, 543}, {892, 541}, {892, 327}, {128, 325}, {317, 313}, {480, 271}, {891, 134}, {},
};

// ------------------------------------------------------------------ pressure slides
// The green button may move only inside its window; past `strip` the air
// goes in. The needle turns with the finger from `needleBase`.
struct Slide {
  int step;
  float from, to;  // the button's window (layout x, exclusive)
  float strip;     // success once the 50-wide touch rectangle meets x = strip
  float needleBase;
  float home;  // the button's x after a release
  float needleHome;
  Vec2 hintFrom, hintTo;
};
inline const Slide kSlides[2] = {
    {10, 479, 535, 559, -110, 481, -115, {475, 170}, {530, 170}},
    {11, 510, 545, 589, 0, 511, 0, {520, 170}, {570, 170}},
};

// The two gushes: the second is stronger and reaches the farther cup.
struct Gush {
  float buttonX;  // the pump's own button, in the pump's picture
  float needle;
  int frames;
  float waterDelay;
  Vec2 burst;
};
inline const Gush kGushes[2] = {
    {250, 0, 7, 1.2f, {486, 407}},
    {280, 110, 8, 1.4f, {340, 407}},
};
inline const char* const kStreamFrames[2] = {"phase4_imgSetCupWaterAnim1_%d.png",
                                             "phase4_imgSetCupWaterAnim2_%d.png"};

// The lid flies off the teapot along these points.
inline const Vec2 kLidPath[10] = {{680, 413}, {657, 425}, {636, 435}, {608, 443}, {557, 443},
                                  {538, 433}, {509, 415}, {492, 402}, {486, 385}, {480, 271}};

// ------------------------------------------------------------------ sounds
inline const char* const kNarrations[15] = {
    nullptr,
    "lets do a new experiment today.mp3",
    "take 2 empty cups and place before tea pot .mp3",
    nullptr,
    "take a air pump machine .mp3",
    "tap on the tea pot .mp3",
    "open the lid of the tea pot .mp3",
    "pour some water in it .mp3",
    "now close the lid of the tea pot .mp3",
    "connect a pipe to the tea pot and air pump machine .mp3",
    nullptr,
    nullptr,
    "youll observe water gushing out and falling in the first cup .mp3",
    nullptr,
    "youll observe that the water gushes out with.mp3",
};
inline const char* const kFollowUps[4] = {
    nullptr,
    nullptr,
    "slide the green button to put air pressure in the tea pot .mp3",
    "slide the green button again to increase.mp3",
};
// setSFX: the pouring sound is cut by the next instruction like a narration.
struct Effect {
  const char* file;
  bool narration;
};
inline const Effect kEffects[5] = {
    {nullptr, false},
    {"water pour in teapot.mp3", true},
    {"teapot close.mp3", false},
    {"water pour in cup.mp3", false},
    {"take a tea pot.mp3", false},
};

inline const char* const kTap = "tap button.mp3";
inline const char* const kPut = "put.mp3";

constexpr float kBelowTable = 95;
constexpr float kRingDelay = 0.1f, kReturnTime = 0.5f, kPutBackDelay = 0.3f;
constexpr int kSlideHintRepeats = 20000;

template <size_t N>
const char* pickFrom(const char* const (&table)[N], int i) {
  return i >= 0 && i < static_cast<int>(N) ? table[i] : nullptr;
}

inline Animate* frames(const char* pattern, int first, int last, float delay) {
  Animation* a = Animation::create();
  for (int i = first; i <= last; ++i) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, i);
    a->addSpriteFrameWithFileName(name);
  }
  a->setDelayPerUnit(delay);
  return Animate::create(a);
}

inline FiniteTimeAction* easeTo(float time, Vec2 layoutPoint) {
  return EaseBackOut::create(MoveTo::create(time, kit::onScreen(layoutPoint)));
}

}  // namespace phase4
