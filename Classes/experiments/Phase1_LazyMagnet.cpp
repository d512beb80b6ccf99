#include "experiments/Phase1_LazyMagnet.h"

#include <array>
#include <vector>

#include "engine/actions.h"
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

// ------------------------------------------------------------------ tools
// Every tool waits as a dimmed icon in a drawer, becomes a bigger picture in
// the hand while dragged, and once placed shows a back and a front image
// (the magnets fall between the two images of their pipe).
struct Tool {
  const char* icon;
  const char* inHand;
  const char* front;
  const char* back;
  Vec2 place;     // where the placed tool stands
  unsigned slot;  // drawer it comes out of
  Vec2 start, target;
  Vec2 returnPoint;  // where a tool let go off target slides back to
  int dragFlag;
};

constexpr int kPipe1 = Phase1_LazyMagnet::kPipe1, kPipe2 = Phase1_LazyMagnet::kPipe2,
              kPipe3 = Phase1_LazyMagnet::kPipe3, kBowl = Phase1_LazyMagnet::kBowl,
              kMagnet = Phase1_LazyMagnet::kMagnet;

// clang-format off
const std::array<Tool, Phase1_LazyMagnet::kToolCount> kTools = {{
    // icon                 in hand               front                        back                       place       slot start       target      return      flag
    // PVC, aluminium and copper pipe, from the left drawers
    {"phase1OnPanel1.png", "phase1OnHand1.png", "phase1MovePVC_front1.png", "phase1MovePVC_bac1.png", {323, 406}, 1, {30, 515},  {138, 515}, {138, 515}, kPipe1},
    {"phase1OnPanel2.png", "phase1OnHand2.png", "phase1MovePVC_front2.png", "phase1MovePVC_bac2.png", {501, 406}, 2, {30, 320},  {138, 320}, {138, 310}, kPipe2},
    {"phase1OnPanel3.png", "phase1OnHand3.png", "phase1MovePVC_front3.png", "phase1MovePVC_bac3.png", {681, 406}, 3, {30, 130},  {138, 130}, {128, 132}, kPipe3},
    // a bowl under each pipe, from the right drawers
    {"phase1OnPanel4.png", "phase1OnHand4.png", "phase1MovePVC_front4.png", "phase1MovePVC_bac4.png", {321, 150}, 6, {980, 525}, {880, 525}, {891, 529}, kBowl},
    {"phase1OnPanel4.png", "phase1OnHand4.png", "phase1MovePVC_front4.png", "phase1MovePVC_bac4.png", {505, 150}, 7, {980, 330}, {880, 330}, {896, 325}, kBowl},
    {"phase1OnPanel4.png", "phase1OnHand4.png", "phase1MovePVC_front4.png", "phase1MovePVC_bac4.png", {685, 150}, 8, {980, 140}, {880, 140}, {891, 140}, kBowl},
    // a magnet for each pipe, from the left drawers again; its front image is the magnet that falls
    {"phase1OnPanel5.png", "phase1OnHand5.png", "phase1MovePVC_front5.png", "phase1MovePVC_bac5.png", {0, 0},     1, {30, 528},  {138, 528}, {121, 513}, kMagnet},
    {"phase1OnPanel5.png", "phase1OnHand5.png", "phase1MovePVC_front5.png", "phase1MovePVC_bac5.png", {0, 0},     2, {30, 334},  {138, 334}, {118, 327}, kMagnet},
    {"phase1OnPanel5.png", "phase1OnHand5.png", "phase1MovePVC_front5.png", "phase1MovePVC_bac5.png", {0, 0},     3, {30, 144},  {138, 144}, {120, 131}, kMagnet},
}};
// clang-format on

constexpr int kFirstBowl = 3, kLastBowl = 5, kFirstMagnet = 6, kLastMagnet = 8;

// ------------------------------------------------------------------ steps
// Step s = k + 1 waits for tool k. The ring marks the target; the tool in
// hand floats `handAbove` over the finger; the tool is placed the moment the
// finger rectangle (lower-left corner at the touch) meets the drop rectangle.
// The placement columns are used by the pipes and bowls; the magnets have
// their own table below.
struct Step {
  Vec2 ring;
  float handAbove;
  Rect drop;
  Size finger;
  int narration;  // narration selector after placing (0: none)
  float narrationDelay;
  int effect;  // effect selector after placing (0: none)
  float effectDelay;
  Vec2 burst;  // small burst where the tool landed
  float nextCueDelay;
};

const std::array<Step, Phase1_LazyMagnet::kToolCount> kSteps = {{
    {{322, 402}, 140, {278, 348, 90, 50}, {50, 260}, 3, 1.5f, 0, 0, {328, 399}, 1.5f},
    {{483, 402}, 140, {460, 348, 90, 50}, {50, 260}, 4, 1.5f, 0, 0, {508, 399}, 1.5f},
    {{671, 402}, 140, {648, 348, 90, 50}, {50, 260}, 5, 1.5f, 0, 0, {688, 399}, 1.5f},
    {{323, 167}, 70, {240, 125, 200, 70}, {50, 80}, 0, 0, 0, 0, {319, 134}, 0.5f},
    {{501, 146}, 70, {446, 125, 200, 70}, {50, 80}, 0, 0, 0, 0, {501, 134}, 0.5f},
    // the last bowl: "take 3 magnet pieces", then the first drop instruction
    {{678, 146}, 70, {646, 125, 200, 70}, {50, 80}, 7, 3.0f, 3, 0.5f, {676, 134}, 3.0f},
    {{323, 563}, 80, {290, 518, 100, 70}, {50, 80}, 0, 0, 0, 0, {}, 0},
    {{502, 570}, 80, {466, 518, 100, 70}, {50, 80}, 0, 0, 0, 0, {}, 0},
    {{683, 570}, 80, {646, 518, 100, 70}, {50, 80}, 0, 0, 0, 0, {}, 0},
}};

// ------------------------------------------------------------------ magnet drops
// The magnet rises to the mouth of its pipe, falls through it (the longer
// the fall, the stronger the pipe brakes it), and tips over in the bowl.
struct Leg {
  Vec2 to;
  float time;
};

struct Drop {
  std::array<Leg, 3> fall;  // legs with time 0 are skipped
  Vec2 landing;             // in the bowl, where it tips over
  float landingNoise;       // when the magnet hits the bowl
  Vec2 burst;
  float burstDelay;
  float popUp;         // message panel
  float nextCueDelay;  // 0: no next magnet
};

constexpr float kTipTime = 0.2f, kTipAngle = -85;

// clang-format off
const std::array<Drop, 3> kDrops = {{
    //  fall legs: up to the mouth, (slow-down), through the pipe       landing     noise  burst       at    panel next cue
    {{{{{322, 633}, 0.5f}, {{322, 190}, 1},    {{}, 0}}},             {322, 145}, 1.7f, {327, 147}, 3.3f, 3, 13},  // PVC: straight through
    {{{{{502, 633}, 0.5f}, {{502, 546}, 0.3f}, {{502, 190}, 4}}},     {502, 145}, 4.7f, {511, 147}, 5.3f, 6, 16},  // aluminium: slower
    {{{{{681, 633}, 0.5f}, {{681, 546}, 0.3f}, {{681, 190}, 6}}},     {681, 145}, 6.7f, {690, 147}, 7.3f, 8, 0},   // copper: very slow
}};
// clang-format on

// ------------------------------------------------------------------ message panels
// Shown after each drop, by the step counter the drop left (8, 9, 10).
struct Message {
  int step;
  const char* text;
  float shownFor;
};

const std::array<Message, 3> kMessages = {{
    {8, "When we drop down the magnet from the PVC Pipe, it will fall at normal speed.", 7.5f},
    {9,
     "When we drop down the magnet from the ALUMINIUM Pipe, it will fall Slower than the PVC "
     "Pipe.",
     8.5f},
    {10,
     "When We drop down the magnet from the COPPER pipe, it will fall very Slowly compared to "
     "the other pipes.",
     9.5f},
}};

const Message* messageForStep(int step) {
  for (const Message& m : kMessages)
    if (m.step == step) return &m;
  return nullptr;
}

// ------------------------------------------------------------------ sounds
// Narrations by narration selector (index 0 unused). 2 and 6 are read
// through setSFX instead, which keeps their ids the same way.
const std::array<const char*, 13> kNarrations = {
    nullptr,
    "lets learn something new about science.mp3",
    "take a PVC pipe .mp3",
    "take an alluminium pipe .mp3",
    "take a copper pipe .mp3",
    "take 3 bowls and place them under each pipe .mp3",
    "take 3 magnet pieces .mp3",
    "drop down the 1st magnet from the PVC pipe.mp3",
    "magnetConclusion1.mp3",
    "now drop down the magnet from the alluminium pipe .mp3",
    "magnetConclusion2.mp3",
    "now drop down the magnet from the copper pipe .mp3",
    "magnetConclusion3.mp3",
};

// Sounds of setSFX by effect selector; `narration` ones are stopped by the
// next narration like any other.
struct Effect {
  const char* file;
  bool narration;
};
const std::array<Effect, 4> kEffects = {{
    {nullptr, false},
    {"MAGNET FALL IN BOWL CHAnGES.mp3", false},
    {"take a PVC pipe .mp3", true},
    {"take 3 magnet pieces .mp3", true},
}};

constexpr int kFirstNarration = 1, kFirstPipeNarration = 2, kMagnetLanding = 1;
constexpr float kBelowTable = 95;  // moves lower than this would drag under the table edge
constexpr float kBurstDelay = 0.1f, kRingDelay = 0.1f;
constexpr float kPulseFactor = 0.9f, kPulseHalf = 0.3f;
constexpr float kReturnTime = 0.5f, kSwapBackDelay = 0.3f;
constexpr int kLastMessageStep = 10, kFinished = 11;

const char* kTap = "tap button.mp3";
const char* kPut = "put.mp3";

}  // namespace

Scene* Phase1_LazyMagnet::scene() {
  Scene* s = Scene::create();
  s->addChild(Phase1_LazyMagnet::create());
  return s;
}

bool Phase1_LazyMagnet::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  setTouchEnabled(false);
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));

  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  grabZOrder = 1000;
  GoogleAnalytics::sendScreen("Fizzbench_Phase1_LazyMagnet");

  playArea = PlayArea::create();
  addChild(playArea);

  for (int k = 0; k < kToolCount; ++k) placePositions[k] = kit::onScreen(kTools[k].place);
  createTools();
  // The pipes and bowls come out together: six drawers, one drawer sound.
  handOver(0, kLastBowl);
  createMessagePanel();

  narrationSelector = kFirstNarration;
  scheduleOnce(&Phase1_LazyMagnet::setAudio, 0.5f);
  effectSelector = kFirstPipeNarration;
  scheduleOnce(&Phase1_LazyMagnet::setSFX, 3.5f);
  scheduleOnce(&Phase1_LazyMagnet::zoomInOut, 3.5f);
  return true;
}

void Phase1_LazyMagnet::createTools() {
  for (int k = 0; k < kToolCount; ++k) {
    const Tool& t = kTools[k];
    Sprite* icon = Sprite::create(t.icon);
    icon->setScale(POSX, POSY);
    icon->setOpacity(150);
    icon->setPosition(kit::kParkedIcon);
    playArea->addChild(icon, 100);
    toolIcons[k] = icon;

    Sprite* hand = Sprite::create(t.inHand);
    hand->setScale(POSX, POSY);
    hand->setVisible(false);
    hand->setPosition(kit::kParkedTool);
    playArea->addChild(hand, 100);
    toolsInHand[k] = hand;

    // Placed tools grow from half size as they appear.
    Sprite* back = Sprite::create(t.back);
    back->setScale(0.5f * POSX, 0.5f * POSY);
    back->setOpacity(0);
    back->setPosition(placePositions[k]);
    playArea->addChild(back, 100);
    apparatusBacks[k] = back;

    Sprite* front = Sprite::create(t.front);
    front->setScale(0.5f * POSX, 0.5f * POSY);
    front->setOpacity(0);
    front->setPosition(placePositions[k]);
    playArea->addChild(front, 130);
    apparatusFronts[k] = front;
  }
}

void Phase1_LazyMagnet::createMessagePanel() {
  const Size win = Director::getInstance()->getWinSize();
  veil = Sprite::create("transprant.png");
  veil->setScale(5 * POSX, 5 * POSY);
  veil->setPosition(kit::onScreen(512, 384));
  veil->setOpacity(0);
  playArea->addChild(veil, 9999);

  // Parked just above the screen; slides down to show a message.
  instructionLayer = Layer::create();
  instructionLayer->setContentSize(win);
  instructionLayer->setPosition(0, win.height);
  playArea->addChild(instructionLayer, 10000);

  instructionPanel = Sprite::create("phase1InstructionPanel.png");
  instructionPanel->setScale(POSX, POSY);
  instructionPanel->setPosition(kit::onScreen(512, 530));
  instructionLayer->addChild(instructionPanel);

  const Size panel = instructionPanel->getContentSize();
  messageLabel =
      Label::create("Hi", "Arial Rounded MT Bold", 30, Size(panel.width - 200, panel.height),
                    TextHAlignment::LEFT, TextVAlignment::TOP);
  messageLabel->setScale(POSX, POSY);
  messageLabel->setColor(Color3B(255, 255, 255));
  messageLabel->setPosition(kit::onScreen(512, 330));
  messageLabel->setOpacity(0);
  instructionLayer->addChild(messageLabel);
}

void Phase1_LazyMagnet::handOver(int firstTool, int lastTool) {
  for (int k = firstTool; k <= lastTool; ++k)
    playArea->setTool(toolIcons[k], kit::onScreen(kTools[k].start), kit::onScreen(kTools[k].target),
                      kTools[k].slot);
}

// ------------------------------------------------------------------ cues and sounds

void Phase1_LazyMagnet::zoomInOut() {
  setTouchEnabled(true);
  if (stepCounter == 0)
    stepCounter = 1;
  else if (stepCounter < 2 || stepCounter > kToolCount)
    return;
  Sprite* next = toolIcons[stepCounter - 1];
  next->setOpacity(255);
  next->runAction(kit::pulse(kPulseFactor, kPulseHalf));
}

void Phase1_LazyMagnet::setAudio() {
  AudioEngine* audio = AudioEngine::getInstance();
  audio->stopEffect(narrationEffectId);
  if (narrationSelector < 1 || narrationSelector >= static_cast<int>(kNarrations.size())) return;
  narrationEffectId = audio->playEffect(kNarrations[narrationSelector], false);
}

void Phase1_LazyMagnet::setSFX() {
  if (effectSelector < 1 || effectSelector >= static_cast<int>(kEffects.size())) return;
  const Effect& e = kEffects[effectSelector];
  const unsigned id = AudioEngine::getInstance()->playEffect(e.file, false);
  if (e.narration) narrationEffectId = id;
}

// ------------------------------------------------------------------ touches

void Phase1_LazyMagnet::ccTouchesBegan(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &lastTouch)) return;
  for (int k = 0; k < kToolCount; ++k) {
    if (stepCounter != k + 1 || !toolIcons[k]->getBoundingBox().containsPoint(lastTouch)) continue;
    AudioEngine::getInstance()->playEffect(kTap, false);
    dragFlags[kTools[k].dragFlag] = true;

    toolIcons[k]->setVisible(false);
    Sprite* hand = toolsInHand[k];
    hand->setVisible(true);
    hand->setZOrder(++grabZOrder);
    // A tool still sliding back from a missed drop must not be pulled
    // away from the finger by that slide.
    hand->stopAllActions();
    hand->runAction(Sequence::create(
        {ScaleTo::create(0.2f, 0.95f * POSX, 0.95f * POSY), ScaleTo::create(0.2f, POSX, POSY)}));
    hand->setPosition(lastTouch.x, lastTouch.y + kSteps[k].handAbove * POSY);
    unschedule(&Phase1_LazyMagnet::touchEnded);
    playArea->hintAnimation->RoundHint(kit::onScreen(kSteps[k].ring), kRingDelay);
    return;
  }
}

// The tool the first set drag flag names, or -1. The bowls and the magnets
// share a flag each, so the step counter says which one is carried.
int Phase1_LazyMagnet::draggedTool() const {
  for (int flag = 0; flag < kDragFlagCount; ++flag) {
    if (!dragFlags[flag]) continue;
    const int k = stepCounter - 1;
    if (flag == kBowl) return (k >= kFirstBowl && k <= kLastBowl) ? k : -1;
    if (flag == kMagnet) return (k >= kFirstMagnet && k <= kLastMagnet) ? k : -1;
    return flag;  // pipes: their flag is their tool number
  }
  return -1;
}

void Phase1_LazyMagnet::ccTouchesMoved(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &lastTouch)) return;
  if (lastTouch.y < kBelowTable * POSY) return;
  const int k = draggedTool();
  if (k < 0) return;
  const Step& step = kSteps[k];

  playArea->settingPanal->hideSettingPanal();
  const Vec2 held(lastTouch.x, lastTouch.y + step.handAbove * POSY);
  toolsInHand[k]->setPosition(held);
  if (kTools[k].dragFlag == kMagnet) apparatusFronts[k]->setPosition(held);

  const Rect finger(lastTouch, Size(step.finger.width * POSX, step.finger.height * POSY));
  if (finger.intersectsRect(kit::onScreen(step.drop))) place(k);
}

void Phase1_LazyMagnet::ccTouchesEnded(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &lastTouch)) return;
  for (int k = 0; k < kToolCount; ++k) {
    // Only the flag of a tool being carried now counts; the shared flags
    // belong to the tool of the current step.
    const int flag = kTools[k].dragFlag;
    if (!dragFlags[flag] || (flag >= kBowl && k != stepCounter - 1)) continue;
    playArea->settingPanal->showSettingPanal();
    dragFlags[flag] = false;
    toolsInHand[k]->runAction(MoveTo::create(kReturnTime, kit::onScreen(kTools[k].returnPoint)));
    playArea->hintAnimation->HideRoundHint();
    unschedule(&Phase1_LazyMagnet::touchEnded);
    scheduleOnce(&Phase1_LazyMagnet::touchEnded, kSwapBackDelay);
    return;
  }
}

void Phase1_LazyMagnet::touchEnded() {
  AudioEngine::getInstance()->playEffect(kPut, false);
  const int k = stepCounter - 1;
  if (k < 0 || k >= kToolCount) return;
  toolsInHand[k]->setVisible(false);
  toolIcons[k]->setVisible(true);
}

// ------------------------------------------------------------------ placing

// The tool is placed the moment it reaches its spot, before the finger
// lifts; touches stay off until the next cue.
void Phase1_LazyMagnet::place(int k) {
  AudioEngine::getInstance()->playEffect(kPut, false);
  playArea->settingPanal->showSettingPanal();
  dragFlags[kTools[k].dragFlag] = false;
  ++stepCounter;
  toolsInHand[k]->setPosition(kit::kParkedTool);
  playArea->hintAnimation->HideRoundHint();
  setTouchEnabled(false);
  if (kTools[k].dragFlag == kMagnet)
    dropMagnet(k);
  else
    placeApparatus(k);
}

void Phase1_LazyMagnet::placeApparatus(int k) {
  const Step& step = kSteps[k];
  for (Sprite* image : {apparatusFronts[k], apparatusBacks[k]}) {
    image->setPosition(placePositions[k]);
    image->runAction(Spawn::create({ScaleTo::create(0.3f, POSX, POSY), FadeIn::create(0.5f)}));
  }
  if (step.effect) {
    effectSelector = step.effect;
    scheduleOnce(&Phase1_LazyMagnet::setSFX, step.effectDelay);
  }
  if (step.narration) {
    narrationSelector = step.narration;
    scheduleOnce(&Phase1_LazyMagnet::setAudio, step.narrationDelay);
  }
  playArea->particleSetup->ResetParticle(false, kit::onScreen(step.burst), kBurstDelay);
  playArea->closeTool(kTools[k].slot);
  // With the last bowl under its pipe the magnets come out.
  if (k == kLastBowl) handOver(kFirstMagnet, kLastMagnet);
  scheduleOnce(&Phase1_LazyMagnet::zoomInOut, step.nextCueDelay);
}

void Phase1_LazyMagnet::dropMagnet(int k) {
  const Drop& drop = kDrops[k - kFirstMagnet];
  effectSelector = kMagnetLanding;
  scheduleOnce(&Phase1_LazyMagnet::setSFX, drop.landingNoise);

  Sprite* magnet = apparatusFronts[k];
  magnet->setOpacity(255);
  magnet->setScale(POSX, POSY);
  if (drop.nextCueDelay > 0) scheduleOnce(&Phase1_LazyMagnet::zoomInOut, drop.nextCueDelay);
  playArea->particleSetup->ResetParticle(false, kit::onScreen(drop.burst), drop.burstDelay);
  playArea->closeTool(kTools[k].slot);

  std::vector<FiniteTimeAction*> fall;
  for (const Leg& leg : drop.fall)
    if (leg.time > 0) fall.push_back(MoveTo::create(leg.time, kit::onScreen(leg.to)));
  fall.push_back(Spawn::create({MoveTo::create(kTipTime, kit::onScreen(drop.landing)),
                                RotateTo::create(kTipTime, kTipAngle)}));
  magnet->runAction(Sequence::create(fall));

  scheduleOnce(&Phase1_LazyMagnet::changeZOrder, 0.5f);
  scheduleOnce(&Phase1_LazyMagnet::popUpOpen, drop.popUp);
}

// Once at the mouth of its pipe the magnet goes between the pipe's back and
// front images, so the child sees it fall inside.
void Phase1_LazyMagnet::changeZOrder() {
  const int k = stepCounter - 2;  // the magnet just dropped
  if (k < kFirstMagnet || k > kLastMagnet) return;
  Sprite* pipeFront = apparatusFronts[k - kFirstMagnet];
  apparatusFronts[k]->setZOrder(pipeFront->getZOrder() - 1);
}

// ------------------------------------------------------------------ message panels

void Phase1_LazyMagnet::popUpOpen() {
  ++narrationSelector;
  scheduleOnce(&Phase1_LazyMagnet::setAudio, 2.0f);
  veil->runAction(FadeIn::create(1.0f));
  const Message* m = messageForStep(stepCounter);
  if (!m) return;
  instructionLayer->runAction(MoveTo::create(1.5f, Vec2(0, 0)));
  messageLabel->setString(m->text);
  messageLabel->runAction(FadeIn::create(2.0f));
  scheduleOnce(&Phase1_LazyMagnet::popUpClose, m->shownFor);
}

void Phase1_LazyMagnet::popUpClose() {
  ++narrationSelector;
  scheduleOnce(&Phase1_LazyMagnet::setAudio, 2.0f);
  scheduleOnce(&Phase1_LazyMagnet::touchOn, 1.0f);
  veil->runAction(FadeOut::create(1.0f));
  const Size win = Director::getInstance()->getWinSize();
  instructionLayer->runAction(MoveTo::create(1.5f, Vec2(0, win.height)));
  messageLabel->runAction(FadeOut::create(2.0f));
  if (stepCounter == kLastMessageStep) {
    stepCounter = kFinished;
    setTouchEnabled(false);
    scheduleOnce(&Phase1_LazyMagnet::levelComplete, 5.0f);
  }
}

void Phase1_LazyMagnet::touchOn() {
  setTouchEnabled(true);
}

void Phase1_LazyMagnet::levelComplete() {
  playArea->settingPanal->hideSettingPanal();
  playArea->particleSetup->ResetParticle(true, Vec2(0, 0), 0);
}
