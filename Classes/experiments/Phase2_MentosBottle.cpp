#include "experiments/Phase2_MentosBottle.h"

#include <array>
#include <cstdio>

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

using Self = Phase2_MentosBottle;

// ------------------------------------------------------------------ carried items
// Every item the child drags: the step that wants it, the flag it sets, how
// far it floats from the finger, where the ring marks its spot, the drop
// rectangle and finger rectangle (lower-left corner at the touch) that must
// meet, and where it slides back to when let go off target.
struct Carry {
  int step;
  Self::DragFlag flag;
  Vec2 offset;
  Vec2 ring;
  Rect target;
  Size finger;
  Vec2 home;
};

// clang-format off
const std::array<Carry, 8> kCarries = {{
    // step flag          offset      ring        target                  finger     home
    {1,  Self::kBottle, {0, 140},  {514, 296}, {461, 217, 120, 100}, {50, 100}, {133, 523}},
    // the four gums, each onto the stack, one below the other
    {3,  Self::kGum,    {0, 70},   {525, 493}, {479, 448, 140, 100}, {50, 100}, {337, 274}},
    {4,  Self::kGum,    {0, 70},   {524, 441}, {479, 409, 140, 100}, {50, 100}, {468, 271}},
    {5,  Self::kGum,    {0, 70},   {524, 401}, {479, 407, 140, 50},  {50, 100}, {610, 270}},
    {6,  Self::kGum,    {0, 70},   {524, 355}, {479, 364, 140, 50},  {50, 100}, {743, 270}},
    // lid on top, the thread through everything, the clip on the thread
    {8,  Self::kLid,    {0, 70},   {528, 508}, {457, 469, 200, 50},  {50, 100}, {350, 276}},
    {9,  Self::kThread, {0, 70},   {528, 508}, {501, 469, 50, 50},   {50, 150}, {535, 274}},
    {10, Self::kClip,   {-70, 0},  {547, 569}, {572, 567, 150, 70},  {50, 50},  {688, 298}},
}};
// clang-format on

const Carry* carryForStep(int step) {
  for (const Carry& c : kCarries)
    if (c.step == step) return &c;
  return nullptr;
}

// ------------------------------------------------------------------ placing in the close-up
// What happens once a gum, the lid, the thread or the clip is on its spot.
// The bottle has its own placing (it becomes four pictures on the table).
struct Placing {
  int step;
  Vec2 to;  // where the item settles
  bool easeBack;
  Vec2 burst;
  float burstDelay;
  const char* soundNow;  // played on the spot (null: the put effect 0.4 s later)
  int narration;         // 0: none
  float narrationDelay;
  float cueDelay;
};

constexpr const char* kPut = "put.mp3";
constexpr const char* kTap = "tap button.mp3";
constexpr const char* kPaperClip = "paper clip.mp3";

// clang-format off
const std::array<Placing, 7> kPlacings = {{
    // step to          ease   burst       delay  sound now    narration       cue in
    {3,  {524, 491}, false, {526, 480}, 0.5f, nullptr,    0,  0,    0.5f},
    {4,  {524, 447}, false, {526, 436}, 0.5f, nullptr,    0,  0,    0.5f},
    {5,  {524, 406}, false, {526, 397}, 0.5f, nullptr,    0,  0,    0.5f},
    // the last gum: "open the lid of the bottle", the close-up folds away
    {6,  {526, 364}, false, {526, 356}, 0.5f, nullptr,    5,  3.0f, 4.0f},
    {8,  {524, 508}, true,  {527, 503}, 0.1f, kPut,       8,  1.5f, 1.5f},
    {9,  {532, 458}, true,  {527, 503}, 0.1f, kPut,       9,  3.0f, 3.0f},
    {10, {564, 568}, true,  {541, 566}, 0.1f, kPaperClip, 10, 2.0f, 6.0f},
}};
// clang-format on

const Placing* placingForStep(int step) {
  for (const Placing& p : kPlacings)
    if (p.step == step) return &p;
  return nullptr;
}

// ------------------------------------------------------------------ sounds
// Narrations by narration selector; the gaps are steps that say nothing.
const std::array<const char*, 14> kNarrations = {
    nullptr,
    "lets do a new experiment today.mp3",
    "take a packet of mint gum.mp3",
    nullptr,
    "place them 1 above the other .mp3",
    "open the lid of the bottle and insert.mp3",
    "take the lid of the cold drink bottle .mp3",
    nullptr,
    "pass a piece of thread from the lid and the gums .mp3",
    "tighten it with the clip.mp3",
    "now place the lid on the cold drink bottle .mp3",
    nullptr,
    nullptr,
    "you will see that lots of bubbles are created.mp3",
};
constexpr int kFirstInstruction = 2, kPutLater = 5, kOnlyStop = 100;
constexpr const char* kFizzSound = "bottle open and soda out.mp3";
constexpr const char* kFirstInstructionSound = "take a bottle of cold drink .mp3";

// ------------------------------------------------------------------ steps and times
constexpr int kBottleStep = 1, kPacketStep = 2, kFirstGumStep = 3, kLastGumStep = 6, kCapStep = 7,
              kLidStep = 8, kThreadStep = 9, kClipStep = 10, kPullStep = 11;
constexpr float kBelowTable = 95;  // a finger lower than this would drag under the table edge
constexpr float kPulseFactor = 0.9f, kPulseHalf = 0.3f;
constexpr float kRingDelay = 0.1f;
constexpr float kReturnTime = 0.5f, kSwapBackDelay = 0.3f, kSettleTime = 0.5f;
constexpr float kPanelOpenTime = 1, kPanelCloseDelay = 2, kPanelCloseTime = 1;

const Vec2 kBottleSpot(514, 296), kCapRing(514, 463), kClipRing(519, 491);
const Vec2 kBottleBurst(516, 289);

// The one-pick pulse: a quick squeeze under the finger.
Sequence* squeeze() {
  return Sequence::create(
      {ScaleTo::create(0.2f, 0.95f * POSX, 0.95f * POSY), ScaleTo::create(0.2f, POSX, POSY)});
}

}  // namespace

Scene* Phase2_MentosBottle::scene() {
  Scene* s = Scene::create();
  s->addChild(Phase2_MentosBottle::create());
  return s;
}

bool Phase2_MentosBottle::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  setTouchEnabled(false);
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));

  grabZOrder = 1000;
  playArea = PlayArea::create();
  addChild(playArea);
  GoogleAnalytics::sendScreen("Fizzbench_Phase2_MentosBottle");

  createTools();
  createTableItems();
  createPanel();

  narrationSelector = 1;
  scheduleOnce(&Phase2_MentosBottle::setAudio, 0.5f);
  effectSelector = kFirstInstruction;
  scheduleOnce(&Phase2_MentosBottle::setSFX, 3.0f);
  scheduleOnce(&Phase2_MentosBottle::zoomInOut, 3.0f);
  return true;
}

Sprite* Phase2_MentosBottle::addSprite(Node* parent, const char* image, Vec2 at, int z,
                                       uint8_t opacity) {
  Sprite* s = Sprite::create(image);
  s->setScale(POSX, POSY);
  s->setPosition(at);
  s->setOpacity(opacity);
  parent->addChild(s, z);
  return s;
}

ProgressTimer* Phase2_MentosBottle::addBar(const char* image, Vec2 midpoint, int z, float percent) {
  ProgressTimer* bar = ProgressTimer::create(Sprite::create(image));
  bar->setType(ProgressTimerType::BAR);
  bar->setMidpoint(midpoint);
  bar->setBarChangeRate(Vec2(0, 1));
  bar->setPercentage(percent);
  bar->setScale(POSX, POSY);
  bar->setPosition(kit::onScreen(kBottleSpot));
  bar->setOpacity(0);
  playArea->addChild(bar, z);
  return bar;
}

// Both drawers open at once: the bottle from slot 1, the packet from slot 2.
void Phase2_MentosBottle::createTools() {
  bottleTool = addSprite(playArea, "phase2_OnPanel1.png", kit::kParkedIcon, 100, 150);
  packetTool = addSprite(playArea, "phase2_OnPanel3.png", kit::kParkedIcon, 100, 150);
  playArea->setTool(bottleTool, kit::onScreen(30, 530), kit::onScreen(138, 530), 1);
  playArea->setTool(packetTool, kit::onScreen(30, 353), kit::onScreen(138, 353), 2);
}

// The bottle on the table is built from layers, back to front: shadow, the
// gums (hanging, then lying on the bottom), the soda, the foam, the first
// fountain, the glass, the cap and the clip. All wait invisible.
void Phase2_MentosBottle::createTableItems() {
  const Vec2 spot = kit::onScreen(kBottleSpot);
  bottleInHand = addSprite(playArea, "Phase2_onHandBottal.png", kit::kParkedTool, 100, 255);
  bottleShadow = addSprite(playArea, "phase2_bottalShadow.png", spot, 101, 0);
  gumsOnThread = addSprite(playArea, "phase2_playarea_mintos_with_thread.png",
                           kit::onScreen(513, 452), 102, 0);
  threadInBottle =
      addSprite(playArea, "phase2_playarea_thread.png", kit::onScreen(510, 183), 102, 0);
  gumsInBottle = addSprite(playArea, "phase2_playarea_mintos.png", kit::onScreen(504, 159), 102, 0);
  sodaLevel = addBar("phase2_bottalCoke.png", Vec2(0, 0), 104, 100);  // fills upward
  foamColumn = addBar("phase2_bottalSake.png", Vec2(1, 1), 105, 0);   // grows down from the top
  firstFountain = addSprite(playArea, "Phase2_cokeAnimation1.png", kit::onScreen(514, 615), 105, 0);
  bottle = addSprite(playArea, "phase2_bottle.png", spot, 106, 0);
  bottleCap = addSprite(playArea, "phase2_bottalCap2.png", kit::onScreen(513, 467), 107, 0);
  clipOnCap = addSprite(playArea, "Phase2_playAreaClip.png", kit::onScreen(530, 495), 108, 0);
  // Over the whole play area, frame included: the spray flies past it.
  secondFountain = addSprite(this, "Phase2_cokeAnimation16.png", kit::onScreen(512, 589), 0, 0);
}

// The close-up: a board over the table where the gums are stacked and
// threaded. It opens from the middle of the screen and folds away again.
void Phase2_MentosBottle::createPanel() {
  panel = Layer::create();
  panel->setContentSize(Director::getInstance()->getWinSize());
  panel->setScale(0);
  playArea->addChild(panel, PlayArea::kFrameZ);

  Sprite* backdrop = addSprite(panel, "transprant.png", kit::onScreen(512, 384), 0, 255);
  backdrop->setScale(5 * POSX, 5 * POSY);
  addSprite(panel, "Phase2_panelBG.png", kit::onScreen(512, 380), 0, 255);

  static const Vec2 kOutlineAt[kGumCount] = {{533, 458}, {537, 459}, {541, 462}, {533, 460}};
  static const Vec2 kTrayAt[kGumCount] = {{337, 274}, {468, 271}, {610, 270}, {743, 270}};
  char name[64];
  for (int k = 0; k < kGumCount; ++k) {
    std::snprintf(name, sizeof name, "Phase2_panelshadow%d.png", k + 1);
    outlines[k] = addSprite(panel, name, kit::onScreen(kOutlineAt[k]), 0, 255);
    outlines[k]->setVisible(false);
  }
  for (int k = 0; k < kGumCount; ++k)
    trayGums[k] = addSprite(panel, "Phase2_panel_Image1.png", kit::onScreen(kTrayAt[k]), 0, 150);
  for (int k = 0; k < kGumCount; ++k) {
    handGums[k] = addSprite(panel, "Phase2_panelInPlayArea1.png", kit::kParkedTool, 0, 255);
    handGums[k]->setVisible(false);
  }
  // Lid, thread and clip take the tray places the first gums leave.
  static const Vec2 kPartAt[3] = {{350, 276}, {535, 274}, {688, 298}};
  for (int k = 0; k < 3; ++k) {
    std::snprintf(name, sizeof name, "Phase2_panel_Image%d.png", k + 2);
    trayParts[k] = addSprite(panel, name, kit::onScreen(kPartAt[k]), 4 + k, 0);
  }
  for (int k = 0; k < 3; ++k) {
    std::snprintf(name, sizeof name, "Phase2_panelInPlayArea%d.png", k + 2);
    handParts[k] = addSprite(panel, name, kit::kParkedTool, 100000, 255);
    handParts[k]->setVisible(false);
  }
}

void Phase2_MentosBottle::openPanel() {
  panel->stopAllActions();
  panel->runAction(ScaleTo::create(kPanelOpenTime, 1.0f));
  // The ring and the little bursts mark spots inside the close-up, so they
  // are drawn over it.
  const int above = panel->getZOrder() + 1;
  playArea->hintAnimation->setZOrder(above);
  playArea->particleSetup->setZOrder(above);
}

void Phase2_MentosBottle::closePanel() {
  panel->stopAllActions();
  panel->runAction(Sequence::create(
      {DelayTime::create(kPanelCloseDelay), ScaleTo::create(kPanelCloseTime, 0.0f)}));
}

// ------------------------------------------------------------------ cues and sounds

void Phase2_MentosBottle::zoomInOut() {
  setTouchEnabled(true);
  Sprite* next = nullptr;
  if (stepCounter == 0) {
    stepCounter = kBottleStep;
    next = bottleTool;
  } else if (stepCounter == kPacketStep) {
    next = packetTool;
  } else if (stepCounter >= kFirstGumStep && stepCounter <= kLastGumStep) {
    next = trayGums[stepCounter - kFirstGumStep];
  } else if (stepCounter == kCapStep) {
    playArea->hintAnimation->RoundHint(kit::onScreen(kCapRing), 0.5f);
  } else if (stepCounter >= kLidStep && stepCounter <= kClipStep) {
    next = trayParts[stepCounter - kLidStep];
  }
  if (!next) return;
  next->setOpacity(255);
  // One pulse at a time, even when a cue comes twice for the same item.
  next->stopAllActions();
  next->runAction(kit::pulse(kPulseFactor, kPulseHalf));
}

void Phase2_MentosBottle::setAudio() {
  AudioEngine* audio = AudioEngine::getInstance();
  audio->stopEffect(narrationEffectId);
  if (narrationSelector < 1 || narrationSelector >= static_cast<int>(kNarrations.size())) return;
  if (const char* file = kNarrations[narrationSelector])
    narrationEffectId = audio->playEffect(file, false);
  if (narrationSelector == kBubblesSelector) {
    // By then the fizz has stopped on its own; this only makes sure.
    effectSelector = kOnlyStop;
    scheduleOnce(&Phase2_MentosBottle::setSFX, 4.2f);
  }
}

void Phase2_MentosBottle::setSFX() {
  AudioEngine* audio = AudioEngine::getInstance();
  audio->stopEffect(fizzEffectId);
  if (effectSelector == kFizzSelector)
    fizzEffectId = audio->playEffect(kFizzSound, false);
  else if (effectSelector == kFirstInstruction)
    narrationEffectId = audio->playEffect(kFirstInstructionSound, false);
  else if (effectSelector == kPutLater)
    audio->playEffect(kPut, false);
}

void Phase2_MentosBottle::touchOn() {
  setTouchEnabled(true);
}

void Phase2_MentosBottle::closeTool() {
  if (stepCounter == kFirstGumStep) playArea->closeTool(2);
}

// Each lower gum hides behind the one above it, so the stack reads as a
// column seen from slightly above.
void Phase2_MentosBottle::changeZOrder() {
  if (stepCounter < kFirstGumStep + 2 || stepCounter > kLastGumStep + 1) return;
  const int k = stepCounter - kFirstGumStep - 1;  // the gum just placed
  handGums[k]->setZOrder(handGums[k - 1]->getZOrder() - 1);
}

void Phase2_MentosBottle::stopsound1() {
  AudioEngine::getInstance()->stopEffect(fizzEffectId);
}

// ------------------------------------------------------------------ touches

Sprite* Phase2_MentosBottle::trayItemFor(int step) const {
  if (step == kBottleStep) return bottleTool;
  if (step >= kFirstGumStep && step <= kLastGumStep) return trayGums[step - kFirstGumStep];
  if (step >= kLidStep && step <= kClipStep) return trayParts[step - kLidStep];
  return nullptr;
}

Sprite* Phase2_MentosBottle::handItemFor(int step) const {
  if (step == kBottleStep) return bottleInHand;
  if (step >= kFirstGumStep && step <= kLastGumStep) return handGums[step - kFirstGumStep];
  if (step >= kLidStep && step <= kClipStep) return handParts[step - kLidStep];
  return nullptr;
}

// The step of the item being carried (flags in their order), or 0.
int Phase2_MentosBottle::carriedStep() const {
  for (int flag = 0; flag < kDragFlagCount; ++flag) {
    if (!dragFlags[flag]) continue;
    const Carry* c = carryForStep(stepCounter);
    return c && c->flag == flag ? stepCounter : 0;
  }
  return 0;
}

void Phase2_MentosBottle::ccTouchesBegan(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &lastTouch)) return;
  const int step = stepCounter;
  auto touched = [&](Node* n) { return n->getBoundingBox().containsPoint(lastTouch); };
  if (step == kPacketStep) {
    if (touched(packetTool)) tapPacket();
  } else if (step == kCapStep) {
    if (touched(bottleCap)) tapCap();
  } else if (step == kPullStep) {
    if (touched(clipOnCap)) erupt();
  } else if (Sprite* tray = trayItemFor(step)) {
    if (touched(tray)) pick(step);
  }
}

void Phase2_MentosBottle::pick(int step) {
  const Carry& c = *carryForStep(step);
  AudioEngine::getInstance()->playEffect(kTap, false);
  dragFlags[c.flag] = true;

  Sprite* tray = trayItemFor(step);
  if (step == kThreadStep) {
    // The thread stays on the tray, dimmed: only a piece of it is taken.
    tray->stopAllActions();
    tray->setOpacity(150);
    // A cue still pending from a missed drop must not light it up again.
    unschedule(&Phase2_MentosBottle::zoomInOut);
  } else {
    tray->setVisible(false);
  }

  Sprite* hand = handItemFor(step);
  hand->setVisible(true);
  // An item still sliding home from a missed drop must not be pulled away
  // from the finger by that slide.
  hand->stopAllActions();
  hand->setPosition(lastTouch + Vec2(c.offset.x * POSX, c.offset.y * POSY));
  hand->setZOrder(++grabZOrder);
  hand->runAction(squeeze());
  unschedule(&Phase2_MentosBottle::touchEnded);
  playArea->hintAnimation->RoundHint(kit::onScreen(c.ring), kRingDelay);
}

void Phase2_MentosBottle::tapPacket() {
  scheduleOnce(&Phase2_MentosBottle::closeTool, 0.8f);
  narrationSelector = 4;
  scheduleOnce(&Phase2_MentosBottle::setAudio, 2.0f);
  AudioEngine::getInstance()->playEffect(kTap, false);
  setTouchEnabled(false);
  stepCounter = kFirstGumStep;
  packetTool->stopAllActions();
  packetTool->runAction(
      Sequence::create({ScaleTo::create(0.2f, 0.95f * POSX, 0.95f * POSY),
                        ScaleTo::create(0.2f, POSX, POSY), FadeOut::create(0.5f)}));
  unschedule(&Phase2_MentosBottle::touchEnded);
  outlines[0]->setVisible(true);
  openPanel();
  scheduleOnce(&Phase2_MentosBottle::zoomInOut, 2.0f);
}

void Phase2_MentosBottle::tapCap() {
  narrationSelector = 6;
  scheduleOnce(&Phase2_MentosBottle::setAudio, 4.0f);
  AudioEngine::getInstance()->playEffect(kTap, false);
  setTouchEnabled(false);
  stepCounter = kLidStep;
  unschedule(&Phase2_MentosBottle::touchEnded);
  // The cap's ring has done its job; over the opening close-up it would
  // point at the wrong thing.
  playArea->hintAnimation->HideRoundHint();
  for (int k = 1; k < kGumCount; ++k) outlines[k]->setVisible(true);
  for (Sprite* part : trayParts) part->setOpacity(150);
  openPanel();
  scheduleOnce(&Phase2_MentosBottle::zoomInOut, 4.0f);
}

void Phase2_MentosBottle::ccTouchesMoved(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &lastTouch)) return;
  if (lastTouch.y < kBelowTable * POSY) return;
  const int step = carriedStep();
  if (step == 0) return;
  const Carry& c = *carryForStep(step);

  playArea->settingPanal->hideSettingPanal();
  handItemFor(step)->setPosition(lastTouch + Vec2(c.offset.x * POSX, c.offset.y * POSY));
  const Rect finger(lastTouch, Size(c.finger.width * POSX, c.finger.height * POSY));
  if (finger.intersectsRect(kit::onScreen(c.target))) place(step);
}

void Phase2_MentosBottle::ccTouchesEnded(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &lastTouch)) return;
  const int step = carriedStep();
  if (step == 0) return;
  const Carry& c = *carryForStep(step);
  dragFlags[c.flag] = false;
  playArea->settingPanal->showSettingPanal();
  handItemFor(step)->runAction(
      EaseBackOut::create(MoveTo::create(kReturnTime, kit::onScreen(c.home))));
  playArea->hintAnimation->HideRoundHint();
  unschedule(&Phase2_MentosBottle::touchEnded);
  scheduleOnce(&Phase2_MentosBottle::touchEnded, kSwapBackDelay);
  if (step == kThreadStep) scheduleOnce(&Phase2_MentosBottle::zoomInOut, kSwapBackDelay);
}

// 0.3 s after a missed drop: the item is back where it was taken from.
void Phase2_MentosBottle::touchEnded() {
  AudioEngine::getInstance()->playEffect(kPut, false);
  Sprite* tray = trayItemFor(stepCounter);
  Sprite* hand = handItemFor(stepCounter);
  if (!tray || !hand) return;
  hand->setVisible(false);
  tray->setVisible(true);
}

// ------------------------------------------------------------------ placing

// The item is placed the moment it reaches its spot, before the finger
// lifts; touches stay off until the next cue.
void Phase2_MentosBottle::place(int step) {
  dragFlags[carryForStep(step)->flag] = false;
  playArea->settingPanal->showSettingPanal();
  playArea->hintAnimation->HideRoundHint();
  setTouchEnabled(false);
  stepCounter = step + 1;
  if (step == kBottleStep) {
    placeBottle();
    return;
  }

  const Placing& p = *placingForStep(step);
  Sprite* item = handItemFor(step);
  item->stopAllActions();
  item->setScale(POSX, POSY);
  ActionInterval* settle = MoveTo::create(kSettleTime, kit::onScreen(p.to));
  if (p.easeBack) settle = EaseBackOut::create(settle);

  if (p.soundNow) {
    AudioEngine::getInstance()->playEffect(p.soundNow, false);
  } else {
    effectSelector = kPutLater;
    scheduleOnce(&Phase2_MentosBottle::setSFX, 0.4f);
  }
  if (p.narration) {
    narrationSelector = p.narration;
    scheduleOnce(&Phase2_MentosBottle::setAudio, p.narrationDelay);
  }
  playArea->particleSetup->setZOrder(panel->getZOrder() + 1);
  playArea->particleSetup->ResetParticle(false, kit::onScreen(p.burst), p.burstDelay);

  if (step >= kFirstGumStep && step <= kLastGumStep) {
    item->runAction(settle);
    if (step > kFirstGumStep) scheduleOnce(&Phase2_MentosBottle::changeZOrder, 0.4f);
    if (step == kLastGumStep) closePanel();
  } else if (step == kLidStep) {
    trayParts[0]->setVisible(false);
    item->setVisible(true);
    unschedule(&Phase2_MentosBottle::touchEnded);
    item->runAction(settle);
  } else if (step == kThreadStep) {
    // Once in place the loose piece becomes the thread through lid and gums.
    item->runAction(
        Sequence::create({settle, frameAnimation("Phase2_panelInPlayArea%d.png", 5, 5, 0.1f)}));
    trayParts[1]->setVisible(false);
  } else if (step == kClipStep) {
    item->runAction(settle);
    closePanel();
    // On the table the lid is now on the bottle, the gums hang under it
    // and the clip holds their thread.
    scheduleOnce(&Phase2_MentosBottle::touchOn, 6.0f);
    bottleCap->setTexture("phase2_bottalCap1.png");
    clipOnCap->setOpacity(255);
    gumsOnThread->setOpacity(255);
    playArea->hintAnimation->RoundHint(kit::onScreen(kClipRing), 6.0f);
  }
  scheduleOnce(&Phase2_MentosBottle::zoomInOut, p.cueDelay);
}

void Phase2_MentosBottle::placeBottle() {
  narrationSelector = 2;
  scheduleOnce(&Phase2_MentosBottle::setAudio, 1.5f);
  bottleInHand->setPosition(kit::kParkedTool);
  for (Node* part : {static_cast<Node*>(bottleCap), static_cast<Node*>(sodaLevel),
                     static_cast<Node*>(bottleShadow), static_cast<Node*>(bottle)})
    part->runAction(Spawn::create({ScaleTo::create(0.3f, POSX, POSY), FadeIn::create(0.5f)}));
  playArea->particleSetup->ResetParticle(false, kit::onScreen(kBottleBurst), kSmallBurstDelay);
  playArea->closeTool(1);
  scheduleOnce(&Phase2_MentosBottle::zoomInOut, 1.5f);
}

Animate* Phase2_MentosBottle::frameAnimation(const char* pattern, int first, int last,
                                             float delay) {
  Animation* a = Animation::create();
  char name[64];
  for (int i = first; i <= last; ++i) {
    std::snprintf(name, sizeof name, pattern, i);
    a->addSpriteFrameWithFileName(name);
  }
  a->setDelayPerUnit(delay);
  return Animate::create(a);
}
