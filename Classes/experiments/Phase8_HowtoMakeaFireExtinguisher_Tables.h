// The extinguisher experiment's numbers, pictures and sounds, as tables the
// scene's two source files share. Positions are on the 1024 x 768 layout
// canvas unless a name says otherwise.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/types.h"
#include "frame/GameGlobals.h"
#include "shell/ExperimentKit.h"

namespace phase8 {

// ------------------------------------------------------------------ side panels
// Each panel waits in its drawer; `slideFrom` is where the drawer starts it,
// in layout units from its point (left drawers from the left, right ones
// from the right).
struct PanelRow {
  const char* image;
  engine::Vec2 point;
  unsigned slot;
  float slideFrom;
};

// clang-format off
inline const std::array<PanelRow, 8> kPanels = {{
    {"phase8_panalcandle left.png",    {150, 560}, 1, -100},  // P0 candle 0
    {"phase8_panalcandle left.png",    {150, 370}, 2, -100},  // P1 candle 1
    {"phase8_panalcandle right.png",   {880, 560}, 6, +100},  // P2 candle 2
    {"phase8_panalcandle right.png",   {880, 370}, 7, +100},  // P3 candle 3
    {"phase8_panallighter.png",        {870, 130}, 8, +100},  // P4 gas lighter
    {"phase8_panaljar.png",            {150, 570}, 1, -100},  // P5 jar
    {"phase8_panalbaking-soda-1.png",  {160, 380}, 2, -100},  // P6 baking soda
    {"phase8_panalvinegar-bottle.png", {150, 180}, 3, -100},  // P7 vinegar, dragged itself
}};
// clang-format on

inline const char* const kBakingSodaOpened = "phase8_panalbaking-soda-2.png";
inline const char* const kBakingSodaScooped = "phase8_panalbaking-soda-3.png";
inline const char* const kBakingSodaClosed = "phase8_panalbaking-soda-1.png";

constexpr uint8_t kDimmed = 150;  // a panel that is not yet the child's turn

// ------------------------------------------------------------------ frame animations
struct FrameAnimation {
  std::vector<std::string> frames;
  float delay;
};

// "pattern%d" with each number in turn.
inline std::vector<std::string> numbered(const char* pattern, std::initializer_list<int> numbers) {
  std::vector<std::string> out;
  for (int n : numbers) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, n);
    out.emplace_back(name);
  }
  return out;
}

inline engine::Animate* animate(const FrameAnimation& a) {
  engine::Animation* animation = engine::Animation::create();
  for (const std::string& f : a.frames) animation->addSpriteFrameWithFileName(f);
  animation->setDelayPerUnit(a.delay);
  return engine::Animate::create(animation);
}

inline const FrameAnimation kLighterStrike{
    numbered("phase8_ligterstep (%d).png", {1, 2, 3, 4, 5, 6}), 0.2f};
inline const FrameAnimation kCandleLit{{"phase8_movecandle2.png"}, 0.35f};
inline const FrameAnimation kFirstSpoonfulFalls{
    {"phase8_move_jarsoda-in-air.png", "phase8_move_jarsoda-2.png"}, 0.2f};
inline const FrameAnimation kSecondSpoonfulFalls{
    {"phase8_move_jarsoda-in-air.png", "phase8_move_jarsoda-1.png"}, 0.2f};
inline const FrameAnimation kBottleTips{numbered("phase8_vinegar_step %d.png", {2, 3, 4, 5}), 0.3f};
inline const FrameAnimation kVinegarFalls{numbered("phase8_vinegar_fall-%d.png", {1, 2, 3}), 0.3f};
inline const FrameAnimation kJugTips{{"phase8_move_jar-over-candle.png", "phase8_jug-strait.png"},
                                     0.8f};

// ------------------------------------------------------------------ candles
// Candle i stands in the row at x 320 + 130 i; its smoke rises above it.
struct CandleRow {
  engine::Vec2 place, smoke;
  FrameAnimation flicker;  // while it burns
  FrameAnimation smoking;  // once it is put out
};

inline const char* const kFlameFrames = "phase8_moveflame-%d.png";
inline const char* const kSmoke1 = "phase8_movesmoke 1.png";
inline const char* const kSmoke2 = "phase8_movesmoke 2.png";

// clang-format off
inline const std::array<CandleRow, 4> kCandles = {{
    {{320, 215}, {320, 390}, {numbered(kFlameFrames, {1, 2, 3}), 0.2f}, {{kSmoke2, kSmoke1}, 0.8f}},
    {{450, 215}, {450, 390}, {numbered(kFlameFrames, {1, 2, 3}), 0.2f}, {{kSmoke1, kSmoke2}, 1.9f}},
    {{580, 215}, {580, 390}, {numbered(kFlameFrames, {3, 2, 1}), 0.2f}, {{kSmoke1, kSmoke2}, 1.5f}},
    {{710, 215}, {710, 390}, {numbered(kFlameFrames, {1, 2, 3}), 0.2f}, {{kSmoke2, kSmoke1}, 1.0f}},
}};
// clang-format on

// ------------------------------------------------------------------ the lighter
// Mode 4 puts the lighter on the table beside candle 3; modes 5, 6, 7 carry
// it, burning, to candles 2, 1, 0. It is placed as soon as it touches the
// thin rectangle over the wick.
struct LighterRow {
  int candle;  // lit by this drop (-1: none)
  engine::Vec2 ring;
  engine::Vec2 wick;  // lower-left corner of the 15 x 2 drop rectangle
  engine::Vec2 placed;
  engine::Vec2 burst;
  engine::Vec2 returnTo;  // a lighter let go off target (mode 4: back to its drawer)
  float flickerAfter;
};

// clang-format off
inline const std::array<LighterRow, 4> kLighterRows = {{
    {-1, {700, 318}, {700, 318}, {810, 395}, {785, 377}, {870, 130}, 0},
    { 2, {572, 318}, {572, 318}, {680, 395}, {583, 319}, {810, 395}, 0.6f},
    { 1, {440, 318}, {450, 318}, {550, 395}, {480, 319}, {680, 395}, 0.6f},
    { 0, {310, 318}, {320, 318}, {430, 395}, {310, 319}, {550, 395}, 0.4f},
}};
// clang-format on

// ------------------------------------------------------------------ the jar of gas
// Modes 12..15 tip it over candle 3, 2, 1, 0. Over candle 3 it is put down
// as soon as it touches the ring; over the others, as soon as it touches
// the small rectangle beside the flame.
struct JugRow {
  int candle;
  engine::Vec2 ring;
  engine::Vec2 flameBox;  // lower-left corner of the 10 x 5 rectangle (not for candle 3)
  engine::Vec2 placed;
  engine::Vec2 burst;
  engine::Vec2 returnTo;
  bool returnToJarSpot;  // back where the jar stood (its y gets the jar's offset)
};

// clang-format off
inline const std::array<JugRow, 4> kJugRows = {{
    {3, {847, 280}, {0, 0},     {850, 330}, {707, 302}, {515, 450}, true},
    {2, {670, 280}, {575, 295}, {700, 330}, {574, 307}, {850, 330}, false},
    {1, {530, 280}, {445, 295}, {560, 330}, {447, 307}, {700, 350}, false},
    {0, {375, 280}, {315, 295}, {440, 330}, {315, 307}, {560, 330}, false},
}};
// clang-format on

// ------------------------------------------------------------------ sounds
// Narrations by narration selector (index 0 unused).
inline const std::array<const char*, 9> kNarrations = {
    nullptr,
    "take some candles.mp3",
    "arrange them in a row .mp3",
    "take a gas lighter .mp3",
    "with the help of the gas lighter ignite the candles .mp3",
    "take a jug.mp3",
    "now put some baking soda with the help of spoon in the jar .mp3",
    "take some vinegar and add it to the baking soda .mp3",
    "wait for sometime .mp3",
};

inline const char* const kTap = "tap button.mp3";
inline const char* const kPut = "put.mp3";
inline const char* const kLighterSound = "lighter.mp3";
inline const char* const kSodaPour = "baking soda pour.mp3";
inline const char* const kSodaScoop = "baking soda scoop.mp3";
inline const char* const kVinegarPour = "vinegar pour in jar.mp3";
inline const char* const kTakeTheJug = "now take the jug near the candles.mp3";
inline const char* const kAllBlownOut = "you'll see all the candles blow of 1 by 1 .mp3";

constexpr float kPutLength = 0.18f;

// ------------------------------------------------------------------ pictures
inline const char* const kUnlitCandle = "phase8_movecandle1.png";
inline const char* const kFlameStill = "phase8_moveflame-1.png";
inline const char* const kSmokeStill = kSmoke1;
inline const char* const kLighterImage = "phase8_movelighter.png";
inline const char* const kLighterFlameStill = "phase8_ligterstep (1).png";
inline const char* const kJarGlow = "phase8_move_jar-outer-glow.png";
inline const char* const kJarBack = "phase8_move_jar-Back.png";
inline const char* const kJarFront = "phase8_move_jar-front.png";
inline const char* const kSodaInSpoon = "phase8_soda-IN-SPOON.png";
inline const char* const kJugStraight = "phase8_jug-strait.png";
inline const char* const kSpoonImage = "phase8_move_Spoon.png";
inline const char* const kPouringBottle = "phase8_vinegar_step 1.png";
inline const char* const kVinegarSurface = "phase8_move_jar_vinegar--top.png";
inline const char* const kVinegarStream = "phase8_vinegar_fall-1.png";
inline const char* const kCarriedJar = "phase8_jar-without-shadow.png";
inline const char* const kVinegarFillImage = "phase8_move_jar_vinegar-fill.png";
inline const char* const kFoamImage = "phase8_move_jarbubble.png";

// Children placed in their parent's own picture units.
inline const engine::Vec2 kFlameOnWick(35, 200);
inline const engine::Vec2 kLighterNozzle(-20, 35);

// ------------------------------------------------------------------ steps and places
constexpr int kLastCandleStep = 3, kLighterStep = 4, kIgniteStep = 5, kJarStep = 9,
              kFirstSpoonStep = 10, kSecondSpoonStep = 11, kVinegarStep = 12, kFoamStep = 13,
              kFirstJugStep = 14, kLastJugStep = 17, kFinalStep = 18;

inline const engine::Vec2 kAtBox(160, 380);    // where the spoon fills
inline const engine::Vec2 kOverJar(555, 590);  // where a full spoon tips
inline const engine::Vec2 kJarRing(515, 422);
inline const engine::Vec2 kVinegarRing(612, 470);
inline const engine::Vec2 kSpoonToBoxRing(130, 395);
inline const engine::Vec2 kSpoonburst(492, 411);
constexpr float kSayAfter = 0.02f, kRingAfter = 0.05f;
constexpr int kPulseTag = 8008;

// A layout point with the jar's offset `pos`, which is in screen units.
inline engine::Vec2 withPos(float x, float y) {
  return kit::onScreen(x, y) + engine::Vec2(0, static_cast<float>(pos));
}

// Where the spoon rests on the jar's rim, and its spoonful in it; the
// wide-screen profile lifts both.
inline engine::Vec2 spoonRest() {
  return kit::onScreen(600, isIphone5 ? 680 : 650);
}
inline engine::Vec2 spoonfulRest() {
  return kit::onScreen(500, isIphone5 ? 630 : 600);
}

// Scale through a squash and a stretch to full size: a sprite at scale 0
// pops into view.
inline engine::Sequence* squash() {
  const float s = LAYOUT_SCALE;
  return engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.1f * s, 0.9f * s),
                                   engine::ScaleTo::create(0.1f, 0.9f * s, 1.1f * s),
                                   engine::ScaleTo::create(0.1f, s, s)});
}

// The "take me next" pulse; a new one replaces the last.
inline void startPulse(engine::Node* n) {
  n->stopActionByTag(kPulseTag);
  engine::Action* a = kit::layoutPulse(0.9f, 0.5f);
  a->setTag(kPulseTag);
  n->runAction(a);
}

}  // namespace phase8
