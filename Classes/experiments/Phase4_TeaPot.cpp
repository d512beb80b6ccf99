#include "experiments/Phase4_TeaPot.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "shell/ExperimentKit.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

using namespace engine;

namespace {

using T = Phase4_TeaPot;

// ------------------------------------------------------------------ drawer tools
// Five dimmed icons, all handed out at the start; each lights up and pulses
// when its step comes.
struct Tool {
  unsigned slot;
  Vec2 from, to;
};
const Tool kTools[T::kToolCount] = {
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
const Pick kPicks[] = {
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
const Drop kDrops[] = {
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
const Vec2 kHomes[T::kFlagCount] = {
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
const Slide kSlides[2] = {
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
const Gush kGushes[2] = {
    {250, 0, 7, 1.2f, {486, 407}},
    {280, 110, 8, 1.4f, {340, 407}},
};
const char* const kStreamFrames[2] = {"phase4_imgSetCupWaterAnim1_%d.png",
                                      "phase4_imgSetCupWaterAnim2_%d.png"};

// The lid flies off the teapot along these points.
const Vec2 kLidPath[10] = {{680, 413}, {657, 425}, {636, 435}, {608, 443}, {557, 443},
                           {538, 433}, {509, 415}, {492, 402}, {486, 385}, {480, 271}};

// ------------------------------------------------------------------ sounds
const char* const kNarrations[15] = {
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
const char* const kFollowUps[4] = {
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
const Effect kEffects[5] = {
    {nullptr, false},
    {"water pour in teapot.mp3", true},
    {"teapot close.mp3", false},
    {"water pour in cup.mp3", false},
    {"take a tea pot.mp3", false},
};

const char* const kTap = "tap button.mp3";
const char* const kPut = "put.mp3";

constexpr float kBelowTable = 95;
constexpr float kRingDelay = 0.1f, kReturnTime = 0.5f, kPutBackDelay = 0.3f;
constexpr int kSlideHintRepeats = 20000;

template <size_t N>
const char* pickFrom(const char* const (&table)[N], int i) {
  return i >= 0 && i < static_cast<int>(N) ? table[i] : nullptr;
}

Animate* frames(const char* pattern, int first, int last, float delay) {
  Animation* a = Animation::create();
  for (int i = first; i <= last; ++i) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, i);
    a->addSpriteFrameWithFileName(name);
  }
  a->setDelayPerUnit(delay);
  return Animate::create(a);
}

FiniteTimeAction* easeTo(float time, Vec2 layoutPoint) {
  return EaseBackOut::create(MoveTo::create(time, kit::onScreen(layoutPoint)));
}

}  // namespace

Scene* Phase4_TeaPot::scene() {
  Scene* s = Scene::create();
  s->addChild(Phase4_TeaPot::create());
  return s;
}

bool Phase4_TeaPot::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  setTouchEnabled(false);
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  grabZOrder = 1000;
  GoogleAnalytics::sendScreen("Fizzbench_Phase4_TeaPot");

  playArea = PlayArea::create();
  addChild(playArea);
  createTools();
  createTableItems();
  createPanel();

  narrationSelector = 1;
  scheduleOnce(&Phase4_TeaPot::setAudio, 0.5f);
  effectSelector = 4;
  scheduleOnce(&Phase4_TeaPot::setSFX, 3.0f);
  scheduleOnce(&Phase4_TeaPot::zoomInOut, 3.0f);
  return true;
}

Sprite* Phase4_TeaPot::addSprite(Node* parent, const char* file, Vec2 at, int z) {
  Sprite* s = Sprite::create(file);
  s->setScale(POSX, POSY);
  s->setPosition(kit::onScreen(at));
  parent->addChild(s, z);
  return s;
}

void Phase4_TeaPot::createTools() {
  for (int k = 0; k < kToolCount; ++k) {
    char file[32];
    std::snprintf(file, sizeof file, "phase4OnPanel_img%d.png", k + 1);
    Sprite* icon = Sprite::create(file);
    icon->setScale(POSX, POSY);
    icon->setOpacity(150);
    icon->setPosition(kit::kParkedTool);
    playArea->addChild(icon, 100);
    tools[k] = icon;
    playArea->setTool(icon, kit::onScreen(kTools[k].from), kit::onScreen(kTools[k].to),
                      kTools[k].slot);
  }
}

// Pictures that belong to a table item sit in its own picture's coordinates
// and take its scale, so they are not scaled again.
static Sprite* addPart(Sprite* parent, const char* file, Vec2 at, int z = 0) {
  Sprite* s = Sprite::create(file);
  s->setPosition(at);
  parent->addChild(s, z);
  return s;
}

void Phase4_TeaPot::createTableItems() {
  teapot = addSprite(playArea, "phase4_imgMoveJug.png", {}, 100);
  teapot->setPosition(kit::kParkedTool);
  teapot->setVisible(false);

  for (int i = 0; i < 2; ++i) {
    Sprite* c = addSprite(playArea, "phase4_imgSetCup.png", {}, 101 + i);
    c->setPosition(kit::kParkedTool);
    c->setVisible(false);
    cupWaters[i] = addPart(c, "phase4_imgSetCupInWater.png", {68, 87});
    cupWaters[i]->setOpacity(0);
    addPart(c, "phase4_imgSetCupBack.png", {84, 59}, -1);
    cups[i] = c;
  }

  pump = addSprite(playArea, "phase4_imgSetAir.png", {435, 210}, 103);
  pump->setVisible(false);
  addPart(pump, "phase4_imgSetAirMitter.png", {174, 85});
  needle = addPart(pump, "phase4_imgSetAirIn1.png", {81, 91});
  needle->setAnchorPoint({0.5f, 0.1f});
  needle->setRotation(-113);
  pumpButton = addPart(pump, "phase4_imgSetAirButton.png", {220, 82});

  pipe = addSprite(playArea, "phase4_imgMovePipe.png", {}, 104);
  pipe->setPosition(kit::kParkedTool);
  pipe->setVisible(false);

  slider = addSprite(playArea, "phase4_imgSetAirButton.png", {481, 210}, 105);
  slider->setVisible(false);

  streams[0] = addSprite(playArea, "phase4_imgSetCupWaterAnim1_1.png", {495, 421}, 105);
  streams[1] = addSprite(playArea, "phase4_imgSetCupWaterAnim2_1.png", {452, 466}, 106);
  for (Sprite* s : streams) s->setOpacity(0);
}

// The close-up of the teapot: opened at step 5, shut once the lid is back.
void Phase4_TeaPot::createPanel() {
  panel = Layer::create();
  panel->setContentSize(Director::getInstance()->getWinSize());
  panel->setScale(0);
  playArea->addChild(panel, PlayArea::kFrameZ);

  backdrop = addSprite(panel, "transprant.png", {512, 384}, 0);
  backdrop->setScale(5 * POSX, 5 * POSY);
  backdrop->setOpacity(0);
  addSprite(panel, "Phase2_panelBG.png", {512, 380}, 0);
  waterJug = addSprite(panel, "phase4OnPanel_PopUpImg2.png", {347, 324}, 0);
  waterJug->setOpacity(150);
  addSprite(panel, "phase4OnPanel_PopUpImg1.png", {634, 323}, 0);
  addSprite(panel, "phase4_jugTop.png", {684, 323}, 0);
  waterInPot = addSprite(panel, "phase4_jugInWater.png", {683, 356}, 0);
  addSprite(panel, "phase4_jugBottom.png", {684, 323}, 0);
  lid = addSprite(panel, "phase4_jugCap.png", {684, 395}, 0);
  pouringJug = addSprite(panel, "phase4_jugAnim1.png", {}, 0);
  pouringJug->setPosition(kit::kParkedTool);
  pouringJug->setVisible(false);
  pouringWater = addSprite(panel, "phase4_jugWaterAnim2.png", {690, 410}, 0);
  pouringWater->setOpacity(0);
}

// ------------------------------------------------------------------ cues and sounds

void Phase4_TeaPot::zoomInOut() {
  setTouchEnabled(true);
  Node* next = nullptr;
  float factor = 0.9f;
  switch (stepCounter) {
    case 0:
      stepCounter = 1;
      next = tools[kTeapotTool];
      break;
    case 2:
      next = tools[kFirstCupTool];
      break;
    case 3:
      next = tools[kSecondCupTool];
      break;
    case 4:
      next = tools[kPumpTool];
      break;
    case 5:
      next = teapot;
      break;
    case 7:
      next = waterJug;
      factor = 0.93f;
      break;
    case 8:
      lid->runAction(kit::pulse(0.93f, 0.3f));
      return;
    case 9:
      next = tools[kPipeTool];
      factor = 0.93f;
      break;
    default:
      return;
  }
  next->setOpacity(255);
  next->runAction(kit::pulse(factor, 0.3f));
}

void Phase4_TeaPot::touchOn() {
  setTouchEnabled(true);
}

void Phase4_TeaPot::setAudio() {
  AudioEngine* audio = AudioEngine::getInstance();
  audio->stopEffect(narrationEffectId);
  if (const char* file = pickFrom(kNarrations, narrationSelector))
    narrationEffectId = audio->playEffect(file, false);
}

void Phase4_TeaPot::setNextAudio() {
  AudioEngine* audio = AudioEngine::getInstance();
  audio->stopEffect(narrationEffectId);
  if (const char* file = pickFrom(kFollowUps, followUpSelector))
    narrationEffectId = audio->playEffect(file, false);
}

void Phase4_TeaPot::setSFX() {
  if (effectSelector < 1 || effectSelector >= static_cast<int>(std::size(kEffects))) return;
  const Effect& e = kEffects[effectSelector];
  const unsigned id = AudioEngine::getInstance()->playEffect(e.file, false);
  if (e.narration) narrationEffectId = id;
}

// ------------------------------------------------------------------ touches

Sprite* Phase4_TeaPot::heldItem(int flag) const {
  switch (flag) {
    case kTeapot:
      return teapot;
    case kFirstCup:
      return cups[0];
    case kSecondCup:
      return cups[1];
    case kPump:
      return pump;
    case kWaterJug:
      return pouringJug;
    case kLid:
      return lid;
    case kPipe:
      return pipe;
    case kSlider:
      return slider;
    default:
      return nullptr;
  }
}

void Phase4_TeaPot::ccTouchesBegan(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  slideStartX = slider->getPositionX();

  Sprite* const touched[] = {tools[kTeapotTool],
                             tools[kFirstCupTool],
                             tools[kSecondCupTool],
                             tools[kPumpTool],
                             waterJug,
                             lid,
                             tools[kPipeTool]};
  for (size_t i = 0; i < std::size(kPicks); ++i) {
    const Pick& p = kPicks[i];
    if (stepCounter != p.step || !touched[i]->getBoundingBox().containsPoint(touchPoint)) continue;
    // The drawer items come out of their icon and go on top of the table.
    const bool fromDrawer = p.flag != kWaterJug && p.flag != kLid;
    if (fromDrawer) touched[i]->setVisible(false);
    if (p.flag == kWaterJug) waterJug->setVisible(false);
    pick(p.flag, p.offset, p.ring, fromDrawer, p.flag == kLid);
    return;
  }

  AudioEngine* audio = AudioEngine::getInstance();
  if (stepCounter == 5 && teapot->getBoundingBox().containsPoint(touchPoint)) {
    // The close-up of the teapot opens over the table.
    narrationSelector = 6;
    scheduleOnce(&Phase4_TeaPot::setAudio, 1.5f);
    stepCounter = 6;
    audio->playEffect(kTap, false);
    teapot->stopAllActions();
    teapot->setScale(POSX, POSY);
    panel->runAction(ScaleTo::create(1, 1));
    setTouchEnabled(false);
    scheduleOnce(&Phase4_TeaPot::touchOn, 2);
    playArea->particleSetup->setZOrder(panel->getZOrder() + 1);
    playArea->hintAnimation->setZOrder(panel->getZOrder() + 1);
    playArea->hintAnimation->RoundHint(kit::onScreen(685, 384), 2);
    backdrop->runAction(FadeIn::create(1));
  } else if (stepCounter == 6 && lid->getBoundingBox().containsPoint(touchPoint)) {
    // The lid flies off and lands on the panel.
    narrationSelector = 7;
    scheduleOnce(&Phase4_TeaPot::setAudio, 1.5f);
    audio->playEffect("teapot open.mp3", false);
    stepCounter = 7;
    std::vector<FiniteTimeAction*> flight;
    for (size_t i = 0; i < std::size(kLidPath); ++i)
      flight.push_back(
          MoveTo::create(i + 1 < std::size(kLidPath) ? 0.07f : 0.1f, kit::onScreen(kLidPath[i])));
    lid->runAction(Sequence::create(flight));
    playArea->hintAnimation->HideRoundHint();
    playArea->particleSetup->ResetParticle(false, kit::onScreen(685, 380), 0.1f);
    scheduleOnce(&Phase4_TeaPot::zoomInOut, 1.5f);
    setTouchEnabled(false);
  } else if ((stepCounter == 10 || stepCounter == 11) &&
             slider->getBoundingBox().containsPoint(touchPoint)) {
    // The finger takes the pump's green button.
    audio->playEffect(kTap, false);
    dragFlags[kSlider] = true;
    playArea->hintAnimation->HideHint();
    pumpButton->setVisible(false);
    slider->setVisible(true);
    slider->setZOrder(++grabZOrder);
  }
}

void Phase4_TeaPot::pick(int flag, Vec2 offset, Vec2 ring, bool raise, bool keepPendingPutBack) {
  AudioEngine::getInstance()->playEffect(kTap, false);
  dragFlags[flag] = true;
  pickOffsets[flag] = kit::onScreen(offset);
  Sprite* item = heldItem(flag);
  // An item still sliding home from a miss must not be pulled from the finger.
  item->stopAllActions();
  item->setVisible(true);
  item->setPosition(touchPoint + pickOffsets[flag]);
  if (raise) item->setZOrder(++grabZOrder);
  item->runAction(Sequence::create(
      {ScaleTo::create(0.2f, 0.95f * POSX, 0.95f * POSY), ScaleTo::create(0.2f, POSX, POSY)}));
  if (!keepPendingPutBack) unschedule(&Phase4_TeaPot::touchEnded);
  playArea->hintAnimation->RoundHint(kit::onScreen(ring), kRingDelay);
}

void Phase4_TeaPot::ccTouchesMoved(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  if (touchPoint.y < kBelowTable * POSY) return;
  for (int flag = 0; flag < kFlagCount; ++flag) {
    if (!dragFlags[flag]) continue;
    playArea->settingPanal->hideSettingPanal();
    if (flag == kSlider) {
      slide(touchPoint.x);
      return;
    }
    heldItem(flag)->setPosition(touchPoint + pickOffsets[flag]);
    for (const Drop& d : kDrops) {
      if (d.flag != flag || d.step != stepCounter) continue;
      const Rect finger(touchPoint, Size(d.touch.width * POSX, d.touch.height * POSY));
      if (finger.intersectsRect(kit::onScreen(d.target))) placeItem(flag);
    }
    return;
  }
}

void Phase4_TeaPot::placeItem(int flag) {
  AudioEngine::getInstance()->playEffect(kPut, false);
  playArea->settingPanal->showSettingPanal();
  dragFlags[flag] = false;
  Sprite* item = heldItem(flag);
  item->stopAllActions();
  item->setScale(POSX, POSY);
  playArea->hintAnimation->HideRoundHint();
  setTouchEnabled(false);
  afterPlacing(flag);
}

void Phase4_TeaPot::afterPlacing(int flag) {
  const Drop* drop = nullptr;
  for (const Drop& d : kDrops)
    if (d.flag == flag) drop = &d;
  const Drop& d = *drop;
  stepCounter = d.step + 1;
  Sprite* item = heldItem(flag);

  if (d.narration) {
    narrationSelector = d.narration;
    scheduleOnce(&Phase4_TeaPot::setAudio, d.narrationDelay);
  }
  if (d.effect) {
    effectSelector = d.effect;
    scheduleOnce(&Phase4_TeaPot::setSFX, d.effectDelay);
  }
  if (flag == kLid) {
    // Back on the teapot with a little bounce; then the close-up shuts.
    item->runAction(Sequence::create(
        {easeTo(d.landingTime, d.landing), MoveTo::create(0.5f, kit::onScreen(684, 395))}));
    panel->runAction(Sequence::create({DelayTime::create(1.5f), ScaleTo::create(1, 0)}));
    backdrop->runAction(Sequence::create({DelayTime::create(1.5f), FadeOut::create(1)}));
  } else {
    item->runAction(easeTo(d.landingTime, d.landing));
  }
  if (flag == kWaterJug) scheduleOnce(&Phase4_TeaPot::jugSetAnim, 0.5f);
  if (flag == kPipe) {
    followUpSelector = 2;
    scheduleOnce(&Phase4_TeaPot::setNextAudio, 3);
    scheduleOnce(&Phase4_TeaPot::changeZOrder, 0.4f);
    const Slide& s = kSlides[0];
    const Vec2 from = kit::onScreen(s.hintFrom), to = kit::onScreen(s.hintTo);
    playArea->hintAnimation->OneWayHintAnimation(5, from.x, from.y, to.x, to.y, kSlideHintRepeats,
                                                 1);
  }
  if (d.cueDelay > 0) scheduleOnce(&Phase4_TeaPot::zoomInOut, d.cueDelay);
  if (d.burstDelay > 0)
    playArea->particleSetup->ResetParticle(false, kit::onScreen(d.burst), d.burstDelay);
  if (d.slot) playArea->closeTool(d.slot);
}

// The jug tips and pours; the water in the teapot rises.
void Phase4_TeaPot::jugSetAnim() {
  pouringJug->runAction(Sequence::create({frames("phase4_jugAnim%d.png", 1, 8, 0.15f),
                                          DelayTime::create(0.5f), FadeOut::create(1.5f)}));
  pouringWater->runAction(Sequence::create({DelayTime::create(0.7f), FadeIn::create(0.2f),
                                            frames("phase4_jugWaterAnim%d.png", 2, 7, 0.1f),
                                            DelayTime::create(0.5f), FadeOut::create(1)}));
  waterInPot->runAction(
      Sequence::create({DelayTime::create(1.5f), MoveTo::create(0.5f, kit::onScreen(680, 379))}));
  playArea->particleSetup->ResetParticle(false, kit::onScreen(686, 376), 2.5f);
  scheduleOnce(&Phase4_TeaPot::zoomInOut, 3);
}

// Once joined, the pipe's end goes in behind the pump.
void Phase4_TeaPot::changeZOrder() {
  pipe->setZOrder(pump->getZOrder() - 1);
}

void Phase4_TeaPot::slide(float x) {
  const float d = x - slideStartX;  // screen units, as the needle's gain expects
  const float gain = isIphone5 ? 7.6f : 3.5f;
  for (int i = 0; i < 2; ++i) {
    const Slide& s = kSlides[i];
    if (stepCounter != s.step) continue;
    if (x <= s.from * POSX || x >= s.to * POSX) return;
    slider->setPositionX(x);
    needle->setRotation(d * gain + s.needleBase);
    const Rect finger(touchPoint, Size(50 * POSX, 50 * POSY));
    if (finger.intersectsRect(kit::onScreen(Rect(s.strip, 1, 50, 768)))) gush(i);
    return;
  }
}

// Air goes into the teapot and water gushes out of the spout into cup `which`.
void Phase4_TeaPot::gush(int which) {
  const Gush& g = kGushes[which];
  if (which == 0) {
    narrationSelector = 12;
    scheduleOnce(&Phase4_TeaPot::setAudio, 2);
    followUpSelector = 3;
    scheduleOnce(&Phase4_TeaPot::setNextAudio, 7);
  } else {
    narrationSelector = 14;
    scheduleOnce(&Phase4_TeaPot::setAudio, 3);
  }
  effectSelector = 3;
  scheduleOnce(&Phase4_TeaPot::setSFX, 1);
  dragFlags[kSlider] = false;
  pumpButton->runAction(MoveTo::create(0.5f, Vec2(g.buttonX, 82)));
  needle->runAction(EaseBackOut::create(RotateTo::create(0.5f, g.needle)));

  Sprite* stream = streams[which];
  stream->setZOrder(++grabZOrder);
  stream->runAction(
      Sequence::create({FadeIn::create(0.2f), frames(kStreamFrames[which], 1, g.frames, 0.15f),
                        DelayTime::create(0.2f), FadeOut::create(1)}));
  cupWaters[which]->runAction(
      Sequence::create({DelayTime::create(g.waterDelay), FadeIn::create(0.5f)}));
  setTouchEnabled(false);
  playArea->particleSetup->ResetParticle(false, kit::onScreen(g.burst), 2);
  if (which == 0) {
    stepCounter = 11;
    scheduleOnce(&Phase4_TeaPot::touchOn, 9);
    const Slide& s = kSlides[1];
    const Vec2 from = kit::onScreen(s.hintFrom), to = kit::onScreen(s.hintTo);
    playArea->hintAnimation->OneWayHintAnimation(9, from.x, from.y, to.x, to.y, kSlideHintRepeats,
                                                 1);
  } else {
    stepCounter = kFinished;
    scheduleOnce(&Phase4_TeaPot::levelComplete, 9);
  }
}

void Phase4_TeaPot::ccTouchesEnded(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  for (int flag = 0; flag < kFlagCount; ++flag) {
    if (!dragFlags[flag]) continue;
    if (flag == kSlider) {
      releaseSlider();
      return;
    }
    playArea->settingPanal->showSettingPanal();
    dragFlags[flag] = false;
    const Vec2 home = kit::onScreen(kHomes[flag]);
    FiniteTimeAction* back = MoveTo::create(kReturnTime, home);
    if (flag == kLid) back = EaseBackOut::create(MoveTo::create(kReturnTime, home));
    heldItem(flag)->runAction(back);
    playArea->hintAnimation->HideRoundHint();
    unschedule(&Phase4_TeaPot::touchEnded);
    scheduleOnce(&Phase4_TeaPot::touchEnded, kPutBackDelay);
    return;
  }
}

// Let go before the air went in: the button springs back and the hand
// shows the slide again.
void Phase4_TeaPot::releaseSlider() {
  const Slide* s = nullptr;
  for (const Slide& candidate : kSlides)
    if (candidate.step == stepCounter) s = &candidate;
  dragFlags[kSlider] = false;
  if (!s) return;
  AudioEngine::getInstance()->playEffect(kPut, false);
  playArea->settingPanal->showSettingPanal();
  slider->runAction(MoveTo::create(kReturnTime, kit::onScreen(s->home, 210)));
  needle->runAction(EaseBackOut::create(RotateTo::create(0.5f, s->needleHome)));
  setTouchEnabled(false);
  scheduleOnce(&Phase4_TeaPot::touchOn, 0.5f);
  const Vec2 from = kit::onScreen(s->hintFrom), to = kit::onScreen(s->hintTo);
  playArea->hintAnimation->OneWayHintAnimation(0.5f, from.x, from.y, to.x, to.y, kSlideHintRepeats,
                                               1);
}

// The item let go off target has slid home: it becomes its icon again.
void Phase4_TeaPot::touchEnded() {
  AudioEngine::getInstance()->playEffect(kPut, false);
  auto swapBack = [](Sprite* item, Sprite* icon) {
    item->setVisible(false);
    icon->setVisible(true);
  };
  switch (stepCounter) {
    case 1:
      swapBack(teapot, tools[kTeapotTool]);
      break;
    case 2:
      swapBack(cups[0], tools[kFirstCupTool]);
      break;
    case 3:
      swapBack(cups[1], tools[kSecondCupTool]);
      break;
    case 4:
      swapBack(pump, tools[kPumpTool]);
      break;
    case 7:
      swapBack(pouringJug, waterJug);
      break;
    case 9:
      swapBack(pipe, tools[kPipeTool]);
      break;
    default:
      break;
  }
}

void Phase4_TeaPot::levelComplete() {
  setTouchEnabled(false);
  playArea->settingPanal->hideSettingPanal();
  playArea->particleSetup->ResetParticle(true, Vec2(0, 0), 0);
}
