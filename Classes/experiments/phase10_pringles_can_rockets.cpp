#include "experiments/phase10_pringles_can_rockets.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/audio.h"
#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "shell/ExperimentKit.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

using namespace engine;
using Self = phase10_pringles_can_rockets;

namespace {

// ------------------------------------------------------------------ side panels
// Each panel slides in from 100 units nearer the table's edge and waits
// dimmed (opacity 150) until its turn; a panel is taken only when lit.
struct Panel {
  const char* image;
  Vec2 point;  // before the x offset
  bool left;   // the x offset is taken off a left-hand point, added to a right-hand one
  Vec2 anchor;
  float rotation;
  unsigned slot;
  float pulse;  // slow pulse shrinks (or grows) it to this
};

// clang-format off
const std::array<Panel, Self::kPanelCount> kPanels = {{
    // image                       point        left   anchor         rotation slot pulse
    {"p10_panel_box.png",         {150, 310},  true,  {0.5f, 0},     -10,     2,   0.9f},   // the can
    {"p10_panel_ballon.png",      {885, 493},  false, {0.5f, 0},     0,       6,   0.95f},  // the balloon on its pump
    {"p10_panel_lighter.png",     {886, 327},  false, {0.5f, 0.5f},  0,       7,   1.1f},   // the lighter
}};
// clang-format on

constexpr uint8_t kDimmed = 150, kLit = 250, kTakeable = 151;
const Vec2 kPanelLabelAt(76, 56);  // on the balloon panel, in its own units
constexpr float kPanelLabelScale = 0.8f;
constexpr int kPanelLabelZ = 50;

// ------------------------------------------------------------------ table sprites
struct Piece {
  const char* image;
  Vec2 at;
  float scale;  // on the layout canvas: 1 is full size, 0 hides
  int z;
};

const char* const kBalloonFull = "p10_move_0006_1.png";
const char* const kPumpOffImage = "p10_move_0007_off.png";
const char* const kPipeImage = "p10_move_0009_pipe.png";
const char* const kLabelImage = "p10_move_0000_(H).png";
const char* const kLighterFlame1 = "p10_move_p5_lighter_flame-(7)1.png";
const char* const kLighterFlame2 = "p10_move_p5_lighter_flame-(7)2.png";
const char* const kCanFlame1 = "p10_move_flam.png";
const char* const kCanFlame2 = "p10_move_flam2.png";

// The carried balloon and the lighter start at their panels' points; they
// are placed there in createSprites.
// clang-format off
const std::array<Piece, Self::kSpriteCount> kPieces = {{
    {"p10_move_chips.png",                 {137, 310},  0, 50},  // can, stood on its lid
    {kBalloonFull,                         {0, 0},      0, 50},  // carried balloon (at P1)
    {kBalloonFull,                         {611, 325},  0, 50},  // balloon on the pump
    {kPumpOffImage,                        {611, 325},  0, 49},  // pump off
    {kPipeImage,                           {611, 325},  0, 49},  // pump pipe into the can
    {"p10_move_0008_on.png",               {611, 325},  0, 49},  // pump on (pressed)
    {"p10_move_shadow.png",                {639, 190},  0, 49},  // balloon shadow 1
    {"p10_move_shadow2.png",               {639, 190},  0, 49},  // balloon shadow 2
    {"p10_new_lighter (2).png",            {0, 0},      0, 50},  // carried lighter (at P2)
    {"p10_dummy.png",                      {616, 287},  0, 50},  // pump button: a touch area only
    {"p10_panel_refresh-icon-md.png",      {515, 110},  1, 10},  // refresh sign
    {kLighterFlame1,                       {501, 350},  1, 50},  // lighter flame
    {kCanFlame1,                           {507, 383},  1, 50},  // can flame
    {kLabelImage,                          {615, 317},  0, 50},  // balloon label
}};
// clang-format on

const Vec2 kCanAnchor(0.5f, 0);
const Vec2 kCanShadowAt(51, 25);  // in the can's own units, behind it
constexpr float kLighterTilt = 15;
const Vec2 kLighterFlameWide(501, 368);

// The carried balloon brings its pump, label and pipe along, in its own units.
struct Child {
  const char* image;
  Vec2 at;
  int z;
};
const std::array<Child, 3> kCarriedBalloonChildren = {{
    {kPumpOffImage, {80, 150}, -1},
    {kLabelImage, {81, 145}, -1},
    {kPipeImage, {80, 150}, -2},
}};

// ------------------------------------------------------------------ chips
// Groups A and D are the first picture, B the second, C the third. In the
// fall, `shifted` targets move 40 screen units right and the fall shift up,
// both unscaled; `second` is a longer move run together with the first.
struct Chip {
  Vec2 start;
  bool blasts;
  Vec2 blast;
  bool falls;
  Vec2 fall;
  float fallTime;
  bool hasSecond;
  Vec2 second;
  float secondTime;
};

// clang-format off
const std::array<Chip, Self::kChipCount> kChips = {{
    // start        blasts blast target  falls  fall target  time  second?  second       time
    {{412, 191},   false, {},           true,  {431, 159},  0.5f, false,   {},          0},     // A1
    {{455, 187},   false, {},           true,  {500, 148},  0.6f, true,    {300, 84},   1},     // A2
    {{491, 185},   false, {},           true,  {431, 148},  0.6f, true,    {431, 85},   1},     // A3
    {{527, 192},   false, {},           true,  {428, 128},  0.5f, false,   {},          0},     // A4
    {{564, 190},   false, {},           true,  {421, 159},  0.5f, false,   {},          0},     // A5
    {{442, 220},   true,  {399, 162},   true,  {455, 159},  0.5f, false,   {},          0},     // B1
    {{478, 222},   true,  {455, 165},   true,  {485, 108},  0.5f, false,   {},          0},     // B2
    {{508, 224},   true,  {491, 155},   true,  {552, 108},  0.5f, false,   {},          0},     // B3
    {{550, 220},   true,  {527, 160},   true,  {450, 148},  0.5f, false,   {},          0},     // B4
    {{493, 257},   true,  {564, 170},   true,  {560, 148},  0.5f, false,   {},          0},     // B5
    {{420, 159},   true,  {427, 172},   true,  {478, 159},  0.5f, false,   {},          0},     // C1
    {{452, 152},   true,  {506, 166},   true,  {362, 128},  0.6f, false,   {},          0},     // C2
    {{484, 152},   true,  {396, 143},   true,  {460, 116},  0.6f, false,   {},          0},     // C3
    {{528, 152},   true,  {449, 146},   true,  {421, 100},  0.6f, false,   {},          0},     // C4
    {{578, 152},   true,  {514, 135},   true,  {388, 148},  0.6f, false,   {},          0},     // C5
    {{398, 152},   true,  {428, 146},   false, {},          0,    false,   {},          0},     // D1
    {{509, 152},   true,  {478, 134},   false, {},          0,    false,   {},          0},     // D2
    {{467, 242},   true,  {539, 139},   false, {},          0,    false,   {},          0},     // D3
    {{510, 242},   true,  {564, 148},   false, {},          0,    false,   {},          0},     // D4
    {{489, 257},   true,  {590, 173},   false, {},          0,    false,   {},          0},     // D5
}};
// clang-format on

const char* chipImage(int k) {
  const int group = k / 5;  // 0 A, 1 B, 2 C, 3 D
  return group == 1 ? "p10_move_2.png" : group == 2 ? "p10_move_3.png" : "p10_move_1.png";
}

constexpr float kChipGrow = 0.6f, kChipBlast = 0.8f;
constexpr float kFallRight = 40, kFallShift = 50, kFallShiftWide = 20;

// ------------------------------------------------------------------ drags
struct Drag {
  float lowest;  // the carried sprite follows only while the finger is at least this high
  Vec2 offset;   // carried sprite from the finger
  Vec2 ring;     // round hint at the target
  float pulse;   // pulse of the panel it goes back to
};

// clang-format off
const std::array<Drag, 4> kDrags = {{
    {0,   {0, 0},  {0, 0},     0},     // no drag
    {89,  {0, 0},  {507, 176}, 0.9f},  // the can onto the table
    {109, {0, 0},  {623, 450}, 0.95f}, // the balloon beside it
    {109, {1, 40}, {263, 385}, 1.1f},  // the lighter to the hole's side
}};
// clang-format on

constexpr float kRingDelay = 0.3f;
constexpr int kCarriedLighterZ = 60;

// ------------------------------------------------------------------ places and times
const Vec2 kCanHome(137, 310), kCanPlaced(504, 160), kCanBurst(507, 176);
const Vec2 kPumpRing(620, 298), kBalloonBurst(623, 408);
const Vec2 kLighterPlaced(329, 400), kLighterAtHole(374, 377), kLighterAtHoleWide(377, 395);
const Vec2 kLighterRing(348, 375), kLighterRingWide(348, 390), kLighterBurst(227, 433);
const Vec2 kCanUp(456, 1000);
const Vec2 kFinalBurstPoint(512, 386);  // not used by the final burst
constexpr float kPumpButtonScale = 0.9f;

constexpr float kFirstAfter = 2.2f, kWelcomeAfter = 1.2f;
constexpr float kBalloonAfterCan = 1.1f;
constexpr float kPumpRingDelay = 0.5f, kPressNarrationAfter = 1;
constexpr float kEmptyingAfterPress = 0.05f, kShadowAfterPress = 3;
constexpr float kAirStopAfter = 1.5f, kLighterAfterEmptying = 4.5f;
constexpr float kLighterSlide = 3, kLighterRingDelay = 3.2f, kLighterBurstDelay = 0.2f;
constexpr float kIgniteAfterTap = 0.8f, kCanCatchesAfter = 1.2f, kFlightAfter = 3;
constexpr float kCanUpTime = 0.5f, kObserveAfter = 1.2f, kTumbleAfter = 2;
constexpr float kTumbleStep = 0.4f, kLandingAfter = 1.6f, kDoneAfter = 2;
constexpr float kBalloonFrame = 0.3f, kLighterFrame = 0.3f, kCanFrame = 0.2f;

// The can's way back down: each stretch turns it while it moves.
struct Tumble {
  float angle;
  Vec2 to;
};
const std::array<Tumble, 4> kTumble = {{{-20, {636, 500}},  //
                                        {20, {449, 390}},
                                        {40, {460, 272}},
                                        {90, {395, 217}}}};

// ------------------------------------------------------------------ sounds
const char* narration(int selector) {
  switch (selector) {
    case 1:
      return "take a chips can with a hole.mp3";
    case 3:
      return "press the pump attach to the balloon .mp3";
    case 6:
      return "you'll obseve that the can flies over like a rocket .mp3";
    default:
      return nullptr;
  }
}
constexpr int kPressNarration = 3, kObserveNarration = 6;

const char* const kTap = "tap button.mp3";
const char* const kPut = "put.mp3";
const char* const kTakeBalloon = "take a balloon filled with hydrogen gas .mp3";
const char* const kAirRelease = "air release.mp3";
const char* const kTakeLighter = "take a gas lighter .mp3";
const char* const kIgnite = "lighter ignite.mp3";
const char* const kWait = "wait for a while .mp3";
const char* const kBlast = "pringles Rockets Up blast.mp3";
const char* const kFall = "pringles Rockets down fall.mp3";

Vec2 at(Vec2 p) {
  return kit::onScreen(p);
}

Animate* frames(std::initializer_list<const char*> files, float delay) {
  Animation* a = Animation::create();
  for (const char* f : files) a->addSpriteFrameWithFileName(f);
  a->setDelayPerUnit(delay);
  return Animate::create(a);
}

unsigned play(const char* file) {
  return AudioEngine::getInstance()->playEffect(file, false);
}

}  // namespace

Scene* phase10_pringles_can_rockets::scene() {
  Scene* s = Scene::create();
  s->addChild(phase10_pringles_can_rockets::create());
  return s;
}

bool phase10_pringles_can_rockets::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  dragMode = kNoDrag;
  hintShown = lighterPlaced = flameReady = false;
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  GoogleAnalytics::sendScreen("Fizzbench_phase10_pringles_can_rockets");
  xOffset = isIphone5 ? 10.0f : 5.0f;
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));
  setTouchEnabled(true);

  playArea = PlayArea::create();
  addChild(playArea, 0);
  scheduleOnce(&Self::first, kFirstAfter);
  // Its own burst layer, above the play area's frame: the conclusion opens
  // over the whole scene.
  particleLayer = ParticleSetup::create();
  addChild(particleLayer, 70);
  narrationSelector = 1;
  scheduleOnce(&Self::soundplay, kWelcomeAfter);

  createPanels();
  createSprites();
  createChips();
  return true;
}

void phase10_pringles_can_rockets::createPanels() {
  for (int k = 0; k < kPanelCount; ++k) {
    const Panel& p = kPanels[k];
    Vec2 point = at(p.point);
    point.x += p.left ? -xOffset : xOffset;
    panelPoints[k] = point;
    Sprite* s = Sprite::create(p.image);
    s->setAnchorPoint(p.anchor);
    s->setRotation(p.rotation);
    s->setScale(LAYOUT_SCALE);
    s->setOpacity(kDimmed);
    playArea->addChild(s);
    const Vec2 start(point.x + (p.left ? -100 : 100) * POSX, point.y);
    playArea->setTool(s, start, point, p.slot);
    panels[k] = s;
  }
  panelLabel = Sprite::create(kLabelImage);
  panelLabel->setPosition(kPanelLabelAt);
  panelLabel->setScale(kPanelLabelScale);
  panelLabel->setOpacity(kDimmed);
  panels[kBalloonPanel]->addChild(panelLabel, kPanelLabelZ);
}

void phase10_pringles_can_rockets::createSprites() {
  for (int k = 0; k < kSpriteCount; ++k) {
    const Piece& p = kPieces[k];
    Sprite* s = Sprite::create(p.image);
    s->setScale(p.scale * LAYOUT_SCALE);
    s->setPosition(at(p.at));
    playArea->addChild(s, p.z);
    sprites[k] = s;
  }
  Sprite* can = sprites[kCan];
  can->setAnchorPoint(kCanAnchor);
  canShadow_ = Sprite::create("phase10_chips_shadow.png");
  canShadow_->setPosition(kCanShadowAt);
  canShadow_->setVisible(false);
  can->addChild(canShadow_, -1);

  sprites[kCarriedBalloon]->setPosition(panelPoints[kBalloonPanel]);
  for (const Child& c : kCarriedBalloonChildren) {
    Sprite* s = Sprite::create(c.image);
    s->setPosition(c.at);
    sprites[kCarriedBalloon]->addChild(s, c.z);
  }
  sprites[kCarriedLighter]->setPosition(panelPoints[kLighterPanel]);
  sprites[kCarriedLighter]->setRotation(kLighterTilt);
  sprites[kPumpButton]->setVisible(false);
  if (isIphone5) sprites[kLighterFlame]->setPosition(at(kLighterFlameWide));
  sprites[kLighterFlame]->setVisible(false);
  sprites[kCanFlame]->setVisible(false);
}

void phase10_pringles_can_rockets::createChips() {
  for (int k = 0; k < kChipCount; ++k) {
    Sprite* s = Sprite::create(chipImage(k));
    s->setScale(0);
    s->setPosition(at(kChips[k].start));
    playArea->addChild(s, 50);
    chips[k] = s;
  }
}

// ------------------------------------------------------------------ cues

void phase10_pringles_can_rockets::first() {
  Sprite* p = panels[kCanPanel];
  p->setOpacity(kLit);
  p->runAction(kit::layoutPulse(kPanels[kCanPanel].pulse, 0.8f));
}

void phase10_pringles_can_rockets::toolballon() {
  play(kTakeBalloon);
  Sprite* p = panels[kBalloonPanel];
  p->setOpacity(kLit);
  panelLabel->setOpacity(kLit);
  p->runAction(kit::layoutPulse(kPanels[kBalloonPanel].pulse, 0.8f));
}

void phase10_pringles_can_rockets::toollighter() {
  setTouchEnabled(true);
  play(kTakeLighter);
  Sprite* p = panels[kLighterPanel];
  p->setOpacity(kLit);
  p->runAction(kit::layoutPulse(kPanels[kLighterPanel].pulse, 0.8f));
}

void phase10_pringles_can_rockets::soundplay() {
  if (const char* file = narration(narrationSelector)) narrationEffectId = play(file);
}

// ------------------------------------------------------------------ touch down

void phase10_pringles_can_rockets::ccTouchesBegan(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  // A sprite shrunk to nothing is put away: its bounding box is a single
  // point, which a touch must not find.
  auto holds = [&](Sprite* s) {
    return s->getScaleX() != 0 && s->getBoundingBox().containsPoint(touchPoint);
  };
  for (int k = 0; k < kPanelCount; ++k) {
    Sprite* p = panels[k];
    if (holds(p) && p->getOpacity() >= kTakeable) {
      dragMode = k + 1;
      p->stopAllActions();
      play(kTap);
      return;
    }
  }
  if (holds(sprites[kPumpButton])) {
    pumpPressed();
  } else if (holds(sprites[kCarriedLighter]) && lighterPlaced && flameReady) {
    lighterTapped();
  }
}

// Pressed once: its touch area goes away, the gas flows and the balloon
// empties into the can.
void phase10_pringles_can_rockets::pumpPressed() {
  Sprite* button = sprites[kPumpButton];
  button->setScale(0);
  button->setPosition(kit::kParkedTool);
  setTouchEnabled(false);
  // A quick child may press before "press the pump" is due: it is not said
  // after the deed, and so the air sound keeps the id stopsound stops.
  unschedule(&Self::soundplay);
  playArea->hintAnimation->HideRoundHint();
  sprites[kPumpOn]->setScale(LAYOUT_SCALE);
  sprites[kPumpOff]->setScale(0);
  scheduleOnce(&Self::ballonanimation, kEmptyingAfterPress);
  narrationEffectId = play(kAirRelease);
  sprites[kBalloonShadow1]->setScale(0);
  scheduleOnce(&Self::shadow, kShadowAfterPress);
}

void phase10_pringles_can_rockets::ballonanimation() {
  sprites[kPumpBalloon]->runAction(
      frames({"p10_move_0005_2.png", "p10_move_0004_3.png", "p10_move_0003_4.png",
              "p10_move_0002_5.png", "p10_move_0001_6.png", "p10_anim_1.png", "p10_anim_2.png",
              "p10_anim_3.png", "p10_anim_4.png", "p10_anim_5.png"},
             kBalloonFrame));
  scheduleOnce(&Self::stopsound, kAirStopAfter);
  scheduleOnce(&Self::toollighter, kLighterAfterEmptying);
}

void phase10_pringles_can_rockets::stopsound() {
  AudioEngine::getInstance()->stopEffect(narrationEffectId);
}

void phase10_pringles_can_rockets::shadow() {
  sprites[kBalloonShadow2]->setScale(LAYOUT_SCALE);
}

void phase10_pringles_can_rockets::lighterTapped() {
  setTouchEnabled(false);
  playArea->hintAnimation->HideRoundHint();
  scheduleOnce(&Self::lighteranimation, kIgniteAfterTap);
  play(kIgnite);
}

void phase10_pringles_can_rockets::forflam() {
  flameReady = true;
  setTouchEnabled(true);
}

void phase10_pringles_can_rockets::lighteranimation() {
  Sprite* flame = sprites[kLighterFlame];
  flame->setVisible(true);
  flame->runAction(
      frames({kLighterFlame1, kLighterFlame2, kLighterFlame1, kLighterFlame2}, kLighterFrame));
  scheduleOnce(&Self::flamanimation, kCanCatchesAfter);
}

void phase10_pringles_can_rockets::flamanimation() {
  play(kWait);
  sprites[kLighterFlame]->setVisible(false);
  Sprite* flame = sprites[kCanFlame];
  flame->setVisible(true);
  flame->runAction(
      frames({kCanFlame1, kCanFlame2, kCanFlame1, kCanFlame2, kCanFlame1, kCanFlame2}, kCanFrame));
  sprites[kCarriedLighter]->setScale(0);
  scheduleOnce(&Self::result, kFlightAfter);
}

// ------------------------------------------------------------------ flight and fall

void phase10_pringles_can_rockets::result() {
  play(kBlast);
  sprites[kCanFlame]->setVisible(false);
  canShadow_->setVisible(false);
  sprites[kCan]->runAction(MoveTo::create(kCanUpTime, at(kCanUp)));
  for (int k = 0; k < kChipCount; ++k) {
    const Chip& c = kChips[k];
    FiniteTimeAction* grow = ScaleTo::create(kChipGrow, LAYOUT_SCALE);
    if (c.blasts)
      chips[k]->runAction(Sequence::create({grow, MoveTo::create(kChipBlast, at(c.blast))}));
    else
      chips[k]->runAction(grow);
  }
  narrationSelector = kObserveNarration;
  scheduleOnce(&Self::soundplay, kObserveAfter);
  scheduleOnce(&Self::result1, kTumbleAfter);
}

void phase10_pringles_can_rockets::result1() {
  std::vector<FiniteTimeAction*> stretches;
  for (const Tumble& t : kTumble)
    stretches.push_back(Spawn::create(
        {RotateTo::create(kTumbleStep, t.angle), MoveTo::create(kTumbleStep, at(t.to))}));
  sprites[kCan]->runAction(Sequence::create(stretches));
  scheduleOnce(&Self::result2, kLandingAfter);
}

void phase10_pringles_can_rockets::result2() {
  fallShift = isIphone5 ? kFallShiftWide : kFallShift;
  play(kFall);
  const Vec2 shift(kFallRight, fallShift);
  for (int k = 0; k < kChipCount; ++k) {
    const Chip& c = kChips[k];
    if (!c.falls) continue;
    std::vector<FiniteTimeAction*> together = {ScaleTo::create(kChipGrow, LAYOUT_SCALE),
                                               MoveTo::create(c.fallTime, at(c.fall) + shift)};
    if (c.hasSecond) together.push_back(MoveTo::create(c.secondTime, at(c.second) + shift));
    chips[k]->runAction(Spawn::create(together));
  }
  scheduleOnce(&Self::leveldone, kDoneAfter);
}

void phase10_pringles_can_rockets::leveldone() {
  setTouchEnabled(false);
  particleLayer->ResetParticle(true, at(kFinalBurstPoint), 0);
  playArea->settingPanal->hideSettingPanal();
}

// ------------------------------------------------------------------ drags

Sprite* phase10_pringles_can_rockets::carriedSprite() const {
  switch (dragMode) {
    case kCanDrag:
      return sprites[kCan];
    case kBalloonDrag:
      return sprites[kCarriedBalloon];
    case kLighterDrag:
      return sprites[kCarriedLighter];
    default:
      return nullptr;
  }
}

bool phase10_pringles_can_rockets::meetsRing(Sprite* carried) const {
  return carried->getBoundingBox().intersectsRect(
      playArea->hintAnimation->getRoundHint()->getBoundingBox());
}

void phase10_pringles_can_rockets::ccTouchesMoved(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  Sprite* carried = carriedSprite();
  if (!carried) return;
  const Drag& d = kDrags[dragMode];
  if (touchPoint.y >= d.lowest * POSY) {
    carried->setPosition(touchPoint.x + d.offset.x * POSX, touchPoint.y + d.offset.y * POSY);
    if (dragMode == kLighterDrag) carried->setZOrder(kCarriedLighterZ);
  }
  (dragMode == kCanDrag ? panels[kCanPanel] : carried)->stopAllActions();
  if (!hintShown) {
    hintShown = true;
    playArea->hintAnimation->RoundHint(at(d.ring), kRingDelay);
    playArea->settingPanal->hideSettingPanal();
    carried->setScale(LAYOUT_SCALE);
    panels[dragMode - 1]->setScale(0);
  }
  if (!meetsRing(carried)) return;

  const int placed = dragMode;
  dropped();
  if (placed == kCanDrag)
    canDropped();
  else if (placed == kBalloonDrag)
    balloonDropped();
  else
    lighterDropped();
}

// What every good drop does first.
void phase10_pringles_can_rockets::dropped() {
  dragMode = kReleased;
  hintShown = false;
  playArea->hintAnimation->HideRoundHint();
  playArea->settingPanal->showSettingPanal();
}

void phase10_pringles_can_rockets::canDropped() {
  canShadow_->setVisible(true);
  sprites[kCan]->setPosition(at(kCanPlaced));
  playArea->closeTool(kPanels[kCanPanel].slot);
  play(kPut);
  particleLayer->ResetParticle(false, at(kCanBurst), 0);
  scheduleOnce(&Self::toolballon, kBalloonAfterCan);
}

void phase10_pringles_can_rockets::balloonDropped() {
  sprites[kCarriedBalloon]->setScale(0);
  for (int k : {kPumpBalloon, kPumpOff, kPumpPipe, kBalloonLabel, kBalloonShadow1})
    sprites[k]->setScale(LAYOUT_SCALE);
  sprites[kPumpButton]->setScale(kPumpButtonScale * LAYOUT_SCALE);
  playArea->hintAnimation->RoundHint(at(kPumpRing), kPumpRingDelay);
  playArea->closeTool(kPanels[kBalloonPanel].slot);
  play(kPut);
  narrationSelector = kPressNarration;
  scheduleOnce(&Self::soundplay, kPressNarrationAfter);
  particleLayer->ResetParticle(false, at(kBalloonBurst), 0);
}

void phase10_pringles_can_rockets::lighterDropped() {
  lighterPlaced = true;
  playArea->closeTool(kPanels[kLighterPanel].slot);
  Sprite* lighter = sprites[kCarriedLighter];
  lighter->setPosition(at(kLighterPlaced));
  setTouchEnabled(false);
  lighter->runAction(Sequence::create(
      {MoveTo::create(kLighterSlide, at(isIphone5 ? kLighterAtHoleWide : kLighterAtHole)),
       CallFunc::create(this, &Self::forflam)}));
  playArea->hintAnimation->RoundHint(at(isIphone5 ? kLighterRingWide : kLighterRing),
                                     kLighterRingDelay);
  play(kPut);
  particleLayer->ResetParticle(false, at(kLighterBurst), kLighterBurstDelay);
}

// ------------------------------------------------------------------ release

void phase10_pringles_can_rockets::ccTouchesEnded(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  Sprite* carried = carriedSprite();
  if (!carried) return;
  const int k = dragMode - 1;
  dragMode = kReleased;
  hintShown = false;
  playArea->hintAnimation->HideRoundHint();
  playArea->settingPanal->showSettingPanal();
  carried->setPosition(k == kCanPanel ? at(kCanHome) : panelPoints[k]);
  carried->setScale(0);
  panels[k]->setScale(LAYOUT_SCALE);
  play(kPut);
  panels[k]->runAction(kit::layoutPulse(kDrags[k + 1].pulse, 0.8f));
}
