#include "experiments/Phase5_HowToCurveALightBeam.h"

#include <array>
#include <cstdio>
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

using Scene5 = Phase5_HowToCurveALightBeam;

namespace {

// ------------------------------------------------------------------ tools
// Each tool waits dimmed in its drawer; the bottle and the jug carry a soft
// shadow of their own (a child a little to the left, behind them).
struct Tool {
  const char* image;
  const char* shadow;  // nullptr: none
  float shadowY;       // in the tool's own coordinates
  Vec2 anchor;
  unsigned slot;
  Vec2 from, to;
};

// clang-format off
const std::array<Tool, Scene5::kToolCount> kTools = {{
    // image                  shadow                        shadow y  anchor         slot  from        to
    {"Phase5_Bottle.png",    "Phase5_Bottle_Sedow.png",    84,       {0.5f, 0.22f}, 1,    {40, 525},  {140, 520}},
    {"Phase5_Water_Jug.png", "Phase5_Water_Jug_Sedow.png", 60,       {0.5f, 0.22f}, 2,    {25, 320},  {128, 320}},
    {"Phase5_Lazer.png",     nullptr,                      0,        {0.6f, 0.5f},  3,    {30, 135},  {133, 135}},
}};
// clang-format on

// ------------------------------------------------------------------ other sprites
const Vec2 kBottleAt(512, 364), kCapOnBottle(512, 612.55f), kCapBeside(312, 612.55f);
const Vec2 kPouringJugAt(644.84f, 678.45f), kDarknessAt(512, 384), kLaserOnTable(335.28f, 495.71f);
const Vec2 kHeldAnchor(0.5f, -0.1f), kCentre(0.5f, 0.5f);
constexpr int kHandZ = 505, kTableZ = 500, kWaterZ = 499, kDarkZ = 510, kLitZ = 511;
constexpr float kDarknessScale = 10;

// The laser's track up and down the bottle's left side.
constexpr float kTrackX = 335.28f;
constexpr std::array<float, Scene5::kTrackPoints> kTrackY = {
    197.23f, 235.17f, 278.13f, 317.04f, 354.98f, 399.89f, 437.83f, 475.76f,
    516.7f,  556.59f, 570.61f, 586.58f, 602.55f, 623.54f, 640.49f, 661.4f};
// Down from P7 to the bottom, up to the top, down to P8; then again.
constexpr std::array<int, 30> kTrackOrder = {7,  6,  5,  4,  3,  2,  1,  0,  1,  2,
                                             3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                             13, 14, 15, 14, 13, 12, 11, 10, 9,  8};
constexpr int kFirstShortMove = 10;  // P10..P15 are close together: quicker moves
constexpr float kLongMove = 0.4f, kShortMove = 0.2f;
constexpr int kFirstBeam = 7, kLastBeam = 16, kSlowBeamBelow = 11;
constexpr float kSlowBeam = 0.38f, kFastBeam = 0.18f;

// ------------------------------------------------------------------ drags
// Step s = flag + 1. The held sprite follows the finger at `offset`; its
// drop rectangle (the picture's own size, lower-left corner at
// (touch.x - width / 2, touch.y + 20)) must meet a small square at `target`.
struct Drag {
  Vec2 ring;  // where the ring shows on picking
  Vec2 offset;
  Vec2 target;
  Vec2 home;  // where a tool let go off target goes back to
};

const std::array<Drag, Scene5::kDragFlagCount> kDrags = {{
    // ring            offset    target                home
    {{512, 384}, {0, 0}, {474.06f, 342.98f}, {140, 520}},
    {{312, 612.55f}, {0, 70}, {310.31f, 566.64f}, {512, 612.55f}},
    {{694, 643}, {0, 30}, {695.69f, 635.46f}, {128, 320}},
    {{512, 612.55f}, {0, 70}, {509.89f, 606.52f}, {312, 612.55f}},
    {{300, 485}, {0, 80}, {298.32f, 480.79f}, {133, 135}},
}};
constexpr float kDropAbove = 20, kTargetSide = 20;
constexpr float kBelowTable = 95;  // moves lower than this are ignored

// ------------------------------------------------------------------ the pour
constexpr int kJugFrames = 6, kWaterFrames = 5;
constexpr float kJugFrameTime = 0.5f, kWaterFrameTime = 0.18f;
const std::array<Vec2, 3> kStreamSteps = {
    {{582.85f, 645.43f}, {552.83f, 647.46f}, {525.97f, 634.51f}}};

// ------------------------------------------------------------------ times
constexpr float kStartingVocal = 3, kFirstTouchOn = 2;
constexpr float kRingDelay = 0.1f, kBurstDelay = 0.1f, kReturnTime = 0.5f;
constexpr float kPulseFactor = 0.9f, kPulseHalf = 0.3f;
constexpr unsigned kLongPulseTimes = 10000000;
constexpr float kNextToolAfter = 2, kLaserPulseAfter = 3.5f, kFirstJugReady = 2;
constexpr float kLaserRunsFor = 10;

const Vec2 kSwitchBurst(365.27f, 486.71f);

const char* kTap = "tap button.mp3";
const char* kPut = "put.mp3";

float layoutScale() {
  return LAYOUT_SCALE;
}

// Scale down to 0.9 and back around the layout scale. (The kit's pulse
// returns to POSX by POSY; every sprite here has the one layout scale.)
Sequence* pulseOnce() {
  return Sequence::create({ScaleTo::create(kPulseHalf, kPulseFactor * layoutScale()),
                           ScaleTo::create(kPulseHalf, layoutScale())});
}
RepeatForever* pulse() {
  return RepeatForever::create(pulseOnce());
}

Animation* frames(const char* pattern, int count, float delay) {
  Animation* a = Animation::create();
  for (int i = 1; i <= count; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, i);
    a->addSpriteFrameWithFileName(name);
  }
  a->setDelayPerUnit(delay);
  return a;
}

std::string beamImage(int index) {
  char name[64];
  std::snprintf(name, sizeof name, "Phase5_Lazer_Light_Part_%d.png", index);
  return name;
}

void play(const char* file) {
  AudioEngine::getInstance()->playEffect(file, false);
}

}  // namespace

Scene* Phase5_HowToCurveALightBeam::scene() {
  Scene* s = Scene::create();
  s->addChild(Phase5_HowToCurveALightBeam::create());
  return s;
}

bool Phase5_HowToCurveALightBeam::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  setTouchEnabled(false);
  scheduleOnce(&Scene5::startingVocal, kStartingVocal);
  play("let's do a new science experiment today.mp3");
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  GoogleAnalytics::sendScreen("Fizzbench_Phase5_HowToCurveALightBeam");
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));

  playArea = PlayArea::create();
  addChild(playArea);
  createTools();
  createSprites();
  stepCounter = 1;
  return true;
}

void Phase5_HowToCurveALightBeam::createTools() {
  for (int k = 0; k < kToolCount; ++k) {
    const Tool& t = kTools[k];
    Sprite* s = Sprite::create(t.image);
    s->setScale(layoutScale());
    s->setAnchorPoint(t.anchor);
    s->setOpacity(150);
    s->setPosition(kit::kParkedTool);
    playArea->addChild(s, 100);
    if (t.shadow) {
      Sprite* shadow = Sprite::create(t.shadow);
      shadow->setPosition(s->getContentSize().width / 2 - 5, t.shadowY);
      s->addChild(shadow, -1);
    }
    tools[k] = s;
    playArea->setTool(s, kit::onScreen(t.from), kit::onScreen(t.to), t.slot);
  }
}

Sprite* Phase5_HowToCurveALightBeam::addSprite(const char* image, Vec2 anchor, Vec2 at, int z,
                                               uint8_t opacity) {
  Sprite* s = image ? Sprite::create(image) : Sprite::create();
  s->setScale(layoutScale());
  s->setAnchorPoint(anchor);
  s->setPosition(at);
  s->setOpacity(opacity);
  playArea->addChild(s, z);
  return s;
}

void Phase5_HowToCurveALightBeam::createSprites() {
  const Vec2 parked = kit::kParkedTool;
  bottleInHand = addSprite("Phase5_Bottle_Big_Size.png", kHeldAnchor, parked, kHandZ, 255);
  jugInHand = addSprite("Phase5_Water_Jug1.png", kHeldAnchor, parked, kHandZ, 255);
  jugInHand->setScaleX(-layoutScale());  // held with its spout towards the bottle
  laser = addSprite("Phase5_Lazer_Off.png", kCentre, parked, kHandZ, 255);
  bottle = addSprite("Phase5_Bottle_BIG.png", kCentre, kit::onScreen(kBottleAt), kTableZ, 0);
  bottleShadow =
      addSprite("Phase5_Bottle_Sedow_BIG.png", kCentre, kit::onScreen(kBottleAt), kTableZ, 0);
  cap = addSprite("Phase5_Bottle_Cap_BIG.png", kCentre, kit::onScreen(kCapOnBottle), kTableZ, 0);
  water = addSprite(nullptr, kCentre, kit::onScreen(kBottleAt), kWaterZ, 0);
  pouringJug = addSprite("Phase5_Water_Jug_Animation_1.png", kCentre, kit::onScreen(kPouringJugAt),
                         kTableZ, 0);
  darkness =
      addSprite("Phase5_Transtranprant_Image.png", kCentre, kit::onScreen(kDarknessAt), kDarkZ, 0);
  darkness->setScale(kDarknessScale * layoutScale());
  beam = addSprite(beamImage(8).c_str(), kCentre, kit::onScreen(kBottleAt), kDarkZ, 0);
}

// ------------------------------------------------------------------ cues and sounds

void Phase5_HowToCurveALightBeam::startingVocal() {
  scheduleOnce(&Scene5::reSetTouch, kFirstTouchOn);
  tools[kBottleTool]->setOpacity(255);
  tools[kBottleTool]->runAction(pulse());
  play("take an empty bottle .mp3");
}

void Phase5_HowToCurveALightBeam::reSetTouch() {
  setTouchEnabled(true);
  readyFlag = true;
}

void Phase5_HowToCurveALightBeam::setPutSound() {
  busyLock = false;
  play(kPut);
}

// ------------------------------------------------------------------ touches

void Phase5_HowToCurveALightBeam::ccTouchesBegan(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  pick();
}

// Every test stands on its own and needs the busy lock clear; the first
// that takes something sets the lock, so one touch takes one thing.
void Phase5_HowToCurveALightBeam::pick() {
  HintAnimation* hints = playArea->hintAnimation;
  SettingPanal* settings = playArea->settingPanal;
  auto touched = [this](Node* n) { return n->getBoundingBox().containsPoint(touchPoint); };
  auto takeTool = [&](int k, int flag, Sprite* held) {
    play(kTap);
    settings->hideSettingPanal();
    dragFlags[flag] = true;
    busyLock = true;
    tools[k]->setPosition(kit::kParkedTool);
    held->stopAllActions();
    held->setPosition(touchPoint);
    hints->RoundHint(kit::onScreen(kDrags[flag].ring), kRingDelay);
  };

  if (!busyLock && stepCounter == 1 && touched(tools[kBottleTool]))
    takeTool(kBottleTool, kBottle, bottleInHand);

  if (!busyLock && stepCounter == 2 && touched(cap)) {
    play(kTap);
    play("bottle open.mp3");
    settings->hideSettingPanal();
    dragFlags[kCapOff] = true;
    busyLock = true;
    hints->RoundHint(kit::onScreen(kDrags[kCapOff].ring), kRingDelay);
  }

  if (!busyLock && stepCounter == 3 && touched(tools[kJugTool])) {
    // The jug cannot be poured in the first two seconds it is held.
    if (!firstJugPickDone) {
      firstJugPickDone = true;
      readyFlag = false;
      scheduleOnce(&Scene5::reSetTouch, kFirstJugReady);
    }
    takeTool(kJugTool, kJug, jugInHand);
  }

  if (!busyLock && stepCounter == 4 && touched(cap)) {
    play(kTap);
    settings->hideSettingPanal();
    dragFlags[kCapOn] = true;
    busyLock = true;
    cap->stopAllActions();
    cap->setScale(layoutScale());
    hints->RoundHint(kit::onScreen(kDrags[kCapOn].ring), kRingDelay);
  }

  if (!busyLock && stepCounter == 5 && touched(tools[kLaserTool]))
    takeTool(kLaserTool, kLaser, laser);

  if (!busyLock && stepCounter == kSwitchOn && touched(laser)) switchOn();

  if (!busyLock && pourArmed && touched(pouringJug)) {
    play(kTap);
    pouringJug->stopAllActions();
    pouringJug->setScale(layoutScale());
    pourArmed = false;
    jugAnimation();
  }
}

Sprite* Phase5_HowToCurveALightBeam::heldSprite(int flag) const {
  switch (flag) {
    case kBottle:
      return bottleInHand;
    case kJug:
      return jugInHand;
    case kLaser:
      return laser;
    default:
      return cap;
  }
}

void Phase5_HowToCurveALightBeam::ccTouchesMoved(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  if (touchPoint.y < kBelowTable * POSY) return;
  for (int flag = 0; flag < kDragFlagCount; ++flag) {
    if (!dragFlags[flag]) continue;
    const Drag& d = kDrags[flag];
    Sprite* held = heldSprite(flag);
    held->setPosition(touchPoint + kit::onScreen(d.offset));

    // The picture's own size, whatever it is drawn at.
    const Size size = held->getContentSize();
    const Rect dropRect(touchPoint.x - size.width / 2, touchPoint.y + kDropAbove * POSY, size.width,
                        size.height);
    const float side = kTargetSide * layoutScale();
    const Vec2 target = kit::onScreen(d.target);
    if (!dropRect.intersectsRect(Rect(target.x, target.y, side, side))) continue;
    if (flag == kJug && !readyFlag) continue;  // keeps following the finger
    drop(flag);
  }
}

// Every success starts the same way: the settings row back, the ring gone
// and the put sound, which frees the busy lock.
void Phase5_HowToCurveALightBeam::successBegins() {
  playArea->settingPanal->showSettingPanal();
  playArea->hintAnimation->HideRoundHint();
  setPutSound();
}

// Touches stay off while the next instruction is read.
void Phase5_HowToCurveALightBeam::nextInstruction(float touchOnAfter, const char* narration) {
  setTouchEnabled(false);
  scheduleOnce(&Scene5::reSetTouch, touchOnAfter);
  play(narration);
}

void Phase5_HowToCurveALightBeam::smallBurst(Vec2 at) {
  playArea->particleSetup->ResetParticle(false, kit::onScreen(at), kBurstDelay);
}

// The next tool lights up after 2 s and from then pulses a long while.
void Phase5_HowToCurveALightBeam::handNextTool(Sprite* next) {
  next->runAction(Sequence::create({DelayTime::create(kNextToolAfter), FadeTo::create(0, 255)}));
  next->runAction(Sequence::create(
      {DelayTime::create(kNextToolAfter), Repeat::create(pulseOnce(), kLongPulseTimes)}));
}

void Phase5_HowToCurveALightBeam::drop(int flag) {
  successBegins();
  switch (flag) {
    case kBottle:
      nextInstruction(2.5f, "open the lid of the bottle .mp3");
      dragFlags[kBottle] = false;
      bottleInHand->setPosition(kit::kParkedTool);
      playArea->closeTool(kTools[kBottleTool].slot);
      for (Sprite* s : {bottle, bottleShadow, cap}) s->setOpacity(255);
      smallBurst({512, 384});
      playArea->hintAnimation->RoundHint(cap->getPosition(), 2);
      stepCounter = 2;
      break;
    case kCapOff:
      dragFlags[kCapOff] = false;
      nextInstruction(3, "take a jar full of mildly colored water .mp3");
      smallBurst(kCapBeside);
      cap->setPosition(kit::onScreen(kCapBeside));
      handNextTool(tools[kJugTool]);
      stepCounter = 3;
      break;
    case kJug:
      // The step stays 3: the pouring jug waits for a tap.
      dragFlags[kJug] = false;
      playArea->closeTool(kTools[kJugTool].slot);
      nextInstruction(2.5f, "pour the mildly colored water in the bottle.mp3");
      jugInHand->setPosition(kit::kParkedTool);
      smallBurst(kPouringJugAt);
      pouringJug->setOpacity(255);
      pouringJug->runAction(pulse());
      pourArmed = true;
      break;
    case kCapOn:
      play("bottle close.mp3");
      dragFlags[kCapOn] = false;
      nextInstruction(2.5f, "take a green laser light .mp3");
      smallBurst(kCapOnBottle);
      cap->setPosition(kit::onScreen(kCapOnBottle));
      handNextTool(tools[kLaserTool]);
      stepCounter = 5;
      break;
    case kLaser:
      nextInstruction(4, "with the help of the laser light throw some light on the bottle .mp3");
      playArea->closeTool(kTools[kLaserTool].slot);
      dragFlags[kLaser] = false;
      smallBurst(kLaserOnTable);
      laser->setPosition(kit::onScreen(kLaserOnTable));
      laser->runAction(Sequence::create(
          {DelayTime::create(kLaserPulseAfter), Repeat::create(pulseOnce(), kLongPulseTimes)}));
      stepCounter = kSwitchOn;
      break;
  }
}

void Phase5_HowToCurveALightBeam::ccTouchesEnded(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  release();
}

void Phase5_HowToCurveALightBeam::ccTouchesCancelled(TouchSet* touches, Event* event) {
  ccTouchesEnded(touches, event);
}

// A tool let go off target slides back to its drawer and the tool there
// comes back a moment later; a cap goes back where it stood.
void Phase5_HowToCurveALightBeam::release() {
  for (int flag = 0; flag < kDragFlagCount; ++flag) {
    if (!dragFlags[flag]) continue;
    playArea->settingPanal->showSettingPanal();
    playArea->hintAnimation->HideRoundHint();
    dragFlags[flag] = false;
    const Vec2 home = kit::onScreen(kDrags[flag].home);
    auto backToDrawer = [&](Sprite* held, Sprite* toolIcon) {
      held->runAction(
          Sequence::create({MoveTo::create(kReturnTime, home), Place::create(kit::kParkedTool)}));
      toolIcon->runAction(Sequence::create({DelayTime::create(kReturnTime), Place::create(home),
                                            CallFunc::create(this, &Scene5::setPutSound)}));
    };
    switch (flag) {
      case kBottle:
        backToDrawer(bottleInHand, tools[kBottleTool]);
        break;
      case kCapOff:
        playArea->hintAnimation->RoundHint(home, kReturnTime);
        cap->runAction(Sequence::create(
            {MoveTo::create(kReturnTime, home), CallFunc::create(this, &Scene5::setPutSound)}));
        break;
      case kJug:
        backToDrawer(jugInHand, tools[kJugTool]);
        break;
      case kCapOn:
        cap->runAction(pulse());
        cap->runAction(Sequence::create(
            {MoveTo::create(kReturnTime, home), CallFunc::create(this, &Scene5::setPutSound)}));
        break;
      case kLaser:
        backToDrawer(laser, tools[kLaserTool]);
        break;
    }
  }
}

// ------------------------------------------------------------------ the pour

void Phase5_HowToCurveALightBeam::jugAnimation() {
  busyLock = true;
  pouringJug->runAction(Sequence::create(
      {Animate::create(frames("Phase5_Water_Jug_Animation_%d.png", kJugFrames, kJugFrameTime)),
       DelayTime::create(0.5f), MoveBy::create(2, Vec2(0, 2000 * POSY)),
       Place::create(kit::kParkedTool), CallFunc::create(this, &Scene5::indicationAfterJug)}));

  // The stream hangs from the spout, which moves as the jug tips; it shows
  // once the jug is far enough over.
  stream = Sprite::create("Phase5_Water-Flow-Animation_1.png");
  stream->setScale(0);
  stream->setAnchorPoint(Vec2(0.9f, 1));
  playArea->addChild(stream, kWaterZ);
  stream->runAction(Sequence::create(
      {DelayTime::create(1.5f), CallFunc::create(this, &Scene5::jugAnimationSound),
       ScaleTo::create(0.5f, layoutScale()), DelayTime::create(0.5f), ScaleTo::create(0, 0),
       CallFunc::create(this, &Scene5::jugAnimationSoundStop)}));
  std::vector<FiniteTimeAction*> spout;
  for (Vec2 p : kStreamSteps) {
    spout.push_back(DelayTime::create(0.5f));
    spout.push_back(Place::create(kit::onScreen(p)));
  }
  stream->runAction(Sequence::create(spout));

  water->setOpacity(255);
  water->runAction(Sequence::create(
      {DelayTime::create(1.5f),
       Animate::create(frames("Phase5_water_Animation_%d.png", kWaterFrames, kWaterFrameTime)),
       CallFunc::create(this, &Scene5::jugAnimationEnd)}));
}

void Phase5_HowToCurveALightBeam::jugAnimationSound() {
  pourSoundId = AudioEngine::getInstance()->playEffect("water pour in bottle.mp3", false);
}

void Phase5_HowToCurveALightBeam::jugAnimationSoundStop() {
  AudioEngine::getInstance()->stopEffect(pourSoundId);
}

void Phase5_HowToCurveALightBeam::jugAnimationEnd() {
  water->setTexture("Phase5_water_Animation_6.png");
}

void Phase5_HowToCurveALightBeam::indicationAfterJug() {
  busyLock = false;
  nextInstruction(2.5f, "close the lid of the bottle.mp3");
  smallBurst({512, 384});
  stepCounter = 4;
  cap->runAction(pulse());
}

// ------------------------------------------------------------------ the laser

void Phase5_HowToCurveALightBeam::switchOn() {
  playArea->settingPanal->showSettingPanal();
  playArea->hintAnimation->HideRoundHint();
  stepCounter = kLaserRunning;
  busyLock = true;
  laser->stopAllActions();
  laser->setScale(layoutScale());
  play("laser on.mp3");
  scheduleOnce(&Scene5::lazerKeepingVocal, kLaserRunsFor);
  smallBurst(kSwitchBurst);
  darkness->setOpacity(255);
  // Above the dark: what the child must still see, in this drawing order.
  for (Sprite* s : {water, beam, bottle, cap, laser}) s->setZOrder(kLitZ);
  bottle->setTexture("Phase5_Bottle_With_Green_Light_Effect_BIG.png");
  laser->setTexture("Phase5_Lazer_On.png");
  beam->setOpacity(255);
  lazerAnimation();
}

void Phase5_HowToCurveALightBeam::lazerAnimation() {
  AudioEngine::getInstance()->playEffect("laser sound.mp3", true);
  beamIndex = kFirstBeam;
  std::vector<FiniteTimeAction*> moves;
  for (int k : kTrackOrder) {
    const float time = k < kFirstShortMove ? kLongMove : kShortMove;
    moves.push_back(MoveTo::create(time, kit::onScreen(kTrackX, kTrackY[k])));
    moves.push_back(CallFunc::create(this, &Scene5::lazerAnimationHelper));
  }
  laser->runAction(RepeatForever::create(Sequence::create(moves)));
}

// After each move the beam takes the picture for the laser's height. On the
// way down it changes in place; on the way up it is dark while the laser
// moves and lights again as it arrives.
void Phase5_HowToCurveALightBeam::lazerAnimationHelper() {
  const float t = beamIndex < kSlowBeamBelow ? kSlowBeam : kFastBeam;
  // One fade at a time, so a quick move never leaves an old fade running.
  beam->stopAllActions();
  if (!beamRising) {
    beam->setTexture(beamImage(beamIndex));
    beam->runAction(FadeIn::create(t));
    if (beamIndex == 1) {
      beamRising = true;
      beamIndex = 2;
    } else {
      --beamIndex;
    }
  } else {
    beam->setOpacity(0);
    beam->runAction(Sequence::create({DelayTime::create(t), FadeTo::create(0, 255)}));
    beam->setTexture(beamImage(beamIndex - 1));
    if (beamIndex == kLastBeam) {
      beamRising = false;
      beamIndex = kLastBeam - 1;
    } else {
      ++beamIndex;
    }
  }
}

void Phase5_HowToCurveALightBeam::lazerKeepingVocal() {
  setTouchEnabled(false);
  laser->stopAllActions();
  playArea->settingPanal->hideSettingPanal();
  playArea->particleSetup->ResetParticle(true, kit::onScreen(kSwitchBurst), 0.1f);
}
