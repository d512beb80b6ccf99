// The nut experiment's tables: where each tool waits, what the hand carries,
// what stands on the table, what is said, and the times of every step.
// Points are on the 1024 x 768 layout canvas.
#pragma once

#include <array>

#include "engine/types.h"
#include "experiments/phase11_lazy_nut.h"
#include "shell/ExperimentKit.h"

namespace lazy_nut {

using Self = phase11_lazy_nut;

inline engine::Vec2 at(engine::Vec2 p) {
  return kit::onScreen(p);
}

// ------------------------------------------------------------------ drawer tools
struct Tool {
  const char* image;
  engine::Vec2 place;
  engine::Vec2 anchor;
  int z;
  unsigned slot;
  bool fromLeft;  // left drawers slide in from the left, right ones from the right
};

// clang-format off
inline const std::array<Tool, Self::kToolCount> kTools = {{
    {"p11_btn_bottle.png",   {127, 494}, {0.5f, 0},    0, 1, true},   // beaker
    {"p11_btn_ring.png",     {132, 300}, {0.5f, 0},    9, 2, true},   // ring
    {"p11_btn_nut_bolt.png", {890, 521}, {0.5f, 0.5f}, 0, 6, false},  // first nut
    {"p11_btn_nut_bolt.png", {890, 326}, {0.5f, 0.5f}, 0, 7, false},  // second nut
}};
// clang-format on

constexpr float kSlideIn = 100;     // how far from its place a tool starts
constexpr int kWideToolShift = 10;  // screen units, outwards, on the wide screens
constexpr uint8_t kIdleOpacity = 150, kOfferedOpacity = 250;

// ------------------------------------------------------------------ in the hand
inline const std::array<const char*, Self::kToolCount> kHandImages = {
    "p11_hand_bottler.png", "p11_hand_ring.png", "p11_hand_nut_bolt.png", "p11_hand_nut_bolt.png"};
constexpr int kHandZ = 50, kDraggedZ = 55;
constexpr float kLowestTouch = 89;  // below it the item stays where it was
inline const engine::Vec2 kRingGrip(1, 10), kNutGrip(1, 20), kNutGripWide(1, 80);

// Where each tool goes: its ring hint, and the small burst when it lands.
inline const std::array<engine::Vec2, Self::kToolCount> kTargets = {
    {{517, 171}, {521, 414}, {519, 579}, {519, 596}}};
inline const std::array<engine::Vec2, Self::kToolCount> kLandingBursts = {
    {{517, 171}, {526, 409}, {519, 572}, {519, 596}}};
constexpr float kHintDelay = 0.3f;

// ------------------------------------------------------------------ on the table
struct TableItem {
  const char* image;
  engine::Vec2 position;
  int z;
};

// clang-format off
inline const std::array<TableItem, Self::kTableCount> kTable = {{
    {"p11_move_shadoe.png", {520, 265}, 48},  // beaker shadow
    {"p11_move_back.png",   {520, 265}, 48},  // beaker back
    {"p11_move_water.png",  {520, 265}, 49},  // water
    {"p11_move_top.png",    {520, 265}, 50},  // beaker front
    {"p11_move_ring.png",   {520, 483}, 50},  // ring on the beaker
    {"p11_move_bolt.png",   {518, 586}, 50},  // first nut on the ring
    {"p11_move_bolt.png",   {520, 619}, 50},  // second nut on the ring
}};
// clang-format on

// The picture that closes the first trial.
constexpr const char* kOverlay = "p11_Transrant_Image_1.png";
constexpr const char* kOverlayWide = "p11_i5_tran2.png";
inline const engine::Vec2 kOverlayAt(512, 386);
constexpr int kOverlayZ = 55;
constexpr int kBurstLayerZ = 70;

// ------------------------------------------------------------------ sounds
// Narrations by narration selector (index 0 unused).
inline const std::array<const char*, 7> kNarrations = {
    nullptr,
    "take a beaker filled with water .mp3",
    "place it on the beaker .mp3",
    "place it on the ring .mp3",
    "nut fall in beaker.mp3",
    "you'll obseve that the nut falls in to the beaker .mp3",
    "you'll observe that the both the nuts fall in to the beaker .mp3",
};
constexpr const char* kTap = "tap button.mp3";
constexpr const char* kPut = "put.mp3";
constexpr const char* kTakeRing = "take a ring .mp3";
constexpr const char* kTakeNut = "take a nut .mp3";
constexpr const char* kTakeTwoNuts = "take 2 nuts .mp3";
constexpr const char* kSlideRing = "now slide the ring .mp3";
constexpr const char* kRingOut = "ring drag out.mp3";
constexpr const char* kNutTouch = "NUT TOUCH.mp3";

// ------------------------------------------------------------------ pulses and times
constexpr float kPulseHalf = 0.8f, kBeakerPulse = 0.95f, kPulse = 0.9f;
constexpr float kReleasePulseBeaker = 0.9f, kReleasePulseNut = 0.95f;
constexpr float kFirstCue = 2.2f, kNarrationDelay = 1.2f;
constexpr float kNextToolDelay = 1.5f, kSlideCueDelay = 2;
constexpr float kBurstDelay = 0.2f;

// The flick: the hand that shows it, and where the ring flies.
inline const engine::Vec2 kSlideHintFrom(468, 458), kSlideHintTo(568, 458);
constexpr float kSlideHintDelay = 0.2f;
constexpr int kSlideHintPasses = 2147483647;
inline const engine::Vec2 kRingOffRight(715, 483), kRingOffLeft(332, 483);
constexpr float kFlickTime = 0.4f, kFlickRest = 0.1f, kFallNarrationDelay = 1.5f;

// The fall of each nut into the beaker.
struct Fall {
  float delay;
  engine::Vec2 over;    // down through the ring's place
  engine::Vec2 bottom;  // lying in the water
};
inline const Fall kFirstFall = {0.1f, {518, 486}, {518, 165}};
inline const Fall kSecondFall = {0.3f, {518, 500}, {514, 178}};
constexpr float kDropTime = 0.5f, kSinkTime = 1.5f;
constexpr float kRockTime = 1, kRockAngle = 20, kLyingAngle = -90;
constexpr int kInsideBeakerZ = 48;
constexpr float kObserveDelay = 0.6f, kResultDelay = 5, kLevelDoneDelay = 4;
constexpr float kResult2Delay = 1, kSecondTrialDelay = 2;
inline const engine::Vec2 kFinalBurstAt(512, 386);

}  // namespace lazy_nut
