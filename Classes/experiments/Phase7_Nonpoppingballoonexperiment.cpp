/*
 * Runs a guided table-top experiment: inflate a balloon with a pump, dip a needle in oil, then
 * push it through the balloon without a pop. A touch passes through grab(), which picks a
 * dragMode; the move handler for that mode carries the tool until it meets its target, and a
 * release before that puts the tool back. Progress is shared in stepCounter, ready, blowCount and
 * the sprites' tags, so each step opens the next. Timed calls to nextTool() and sound_Play() also
 * read and change that state, which makes the order of assignments around scheduleOnce() matter.
 */
#include "experiments/Phase7_Nonpoppingballoonexperiment.h"

#include <array>
#include <cstdio>
#include <string>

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
using Self = Phase7_Nonpoppingballoonexperiment;

namespace {

// ------------------------------------------------------------------ drawer buttons
// Each button slides out of its drawer from 100 units nearer the table's
// edge, waits dimmed and pulses at its turn.
struct Button {
  const char* image;
  // The drawer slot, given to setTool() at the start and to closeTool() once the tool has been
  // placed. Slots in the lower half of the range slide in from the left.
  unsigned slot;
  // Layout coordinates, converted by at(). A tool that is let go too early also flies back to this
  // point.
  Vec2 position;
  float pulse;  // how far the pulse shrinks it
};

// clang-format off
const std::array<Button, Self::kButtonCount> kButtons = {{
    {"phase7_button_balloon.png", 1, {130, 517}, 0.9f},
    {"phase7_button_oil.png",     2, {140, 330}, 0.9f},
    {"phase7_button_pump.png",    6, {900, 550}, 0.9f},
    {"phase7_button_pot.png",     7, {885, 370}, 0.9f},  // the needle
}};
// clang-format on

// ------------------------------------------------------------------ pieces on the table
enum class Scale { Layout, Zero, Full };  // M, 0, POSX by POSY

// Row k becomes pieces[k], and the code reaches pieces by named index, so a row can't be moved
// without changing the index constants to match.
struct Piece {
  const char* image;
  Vec2 start;
  // Zero pieces are already visible and appear when something scales them up, while Layout and
  // Full pieces wait hidden for setVisible(true).
  Scale scale;
  // Starting depth only; the drag handlers raise pieces to 150 or 155 to decide what covers what.
  int z;
  bool visible;
};

// clang-format off
const std::array<Piece, Self::kPieceCount> kPieces = {{
    {"phase7_hand_balloon.png",        {130, 517}, Scale::Layout, 0,   false},  // balloon in hand
    {"phase7_move_off.png",            {900, 550}, Scale::Layout, 50,  false},  // pump
    {"phase7_move_thred.png",          {900, 840}, Scale::Layout, 50,  false},  // pump hose
    {"phase7_hand_oil.png",            {140, 330}, Scale::Layout, 50,  false},  // oil in hand
    {"phase7_move_stick.png",          {885, 370}, Scale::Layout, 50,  false},  // needle
    {"phase7_balloon_animation1.png",  {535, 366}, Scale::Zero,   55,  true},   // balloon
    {"phase7_move_balloon.png",        {535, 366}, Scale::Zero,   55,  true},   // pierced balloon
    {"phase7_pop1.png",                {545, 366}, Scale::Full,   55,  false},  // pop
    {"phase7_move_oil_top.png",        {300, 250}, Scale::Zero,   155, true},   // oil bowl top
    {"phase7_move_oil.png",            {300, 250}, Scale::Zero,   150, true},   // oil bowl
    {"phase7_move_shdow.png",          {300, 250}, Scale::Zero,   155, true},   // oil bowl shadow
}};
// clang-format on

// ------------------------------------------------------------------ sounds
// Narrations by narration selector (index 0 unused).
const std::array<const char*, 8> kNarrations = {
    nullptr,
    "take a balloon .mp3",
    "take an air pump .mp3",
    "take some oil .mp3",
    "take a niddle .mp3",
    "now try and move the balloon .mp3",
    "you'll observe that the niddle gets completely pearsed without the balloon popping out .mp3",
    "now try and pass the niddle threw the neck of the balloon .mp3",
};
// Selector 5 does more than pick a sound: playing it sets stepCounter to 5, which lets the pierced
// balloon be picked up.
constexpr int kMoveBalloonNarration = 5, kObserveNarration = 6, kNeckNarration = 7;

const char* kWelcome = "let's do an amazing scoence experiment.mp3";
const char* kInflate = "with the help of the air pump inflate the balloon .mp3";
const char* kTap = "tap button.mp3";
const char* kPut = "put.mp3";
const char* kPumpTap = "air pump tap.mp3";
const char* kNeedleInOil = "niddle put in oil.mp3";

// ------------------------------------------------------------------ places and times
// Rings where each tool goes, shown when it is touched.
const Vec2 kBalloonRing(535, 366), kPumpRing(539, 502), kOilRing(300, 250), kNeedleRing(307, 275),
    kNeckRing(547, 500);
const Vec2 kStrokeRing(530, 570);  // on the fitted pump: press me
// Seconds before a ring appears after its tool is touched.
constexpr float kRingDelay = 0.1f, kLateRingDelay = 0.05f;

const Vec2 kBalloonSpot(535, 366);
const Vec2 kPumpFitted(518, 563), kHoseFitted(518, 843);
// The pump and hose are separate sprites that must look like one tool. On the wide screen their
// centres are 863 - 553 = 310 apart, the same as in the hand, where the offsets add up to 60 +
// 250.
const Vec2 kPumpFittedWide(518, 553), kHoseFittedWide(518, 863);
const Vec2 kNeedleInOilSpot(307, 410), kNeedleOnNeck(555, 600);
// In layout coordinates, so it goes through kit::onScreen() before being compared with a sprite's
// box.
const Rect kNeck(550, 506, 5, 5);  // the needle is over the neck once it meets this

// How far the tool in hand sits from the finger, and the lowest it follows.
constexpr float kBalloonBelow = 60, kOilAbove = 70, kNeedleBelow = 120;
// Offsets are in layout units and are multiplied by POSY where they are used, as are the lowest
// heights below.
constexpr float kPumpBelow = 70, kHoseAbove = 220, kPumpBelowWide = 60, kHoseAboveWide = 250;
constexpr float kLowestBalloon = 120, kLowestPump = 140, kLowestOil = 120, kLowestNeedle = 90,
                kLowestNeedleFromOil = 250, kLowestPiercedBalloon = 150, kPiercedGrip = 120;

// The needle's height (its middle) as it goes into the balloon.
constexpr float kNeedleEnters = 375, kNeedleDeeper = 370, kNeedleThrough = 350;

// blowCount is both the number of the next balloon picture and the stroke counter. It runs from 3
// to 8, so five strokes (pictures 3, 4, 5, 6, 7) fill the balloon, and picture 8 is the full one.
constexpr int kFirstBlow = 3, kFullBlow = 8;
// A stroke's pump animation ends at 0.1 + 2 * 0.3 = 0.7 seconds, before it is counted at 0.8. Keep
// kBlowCounted above that sum, or a new stroke could start while the last one is still playing.
constexpr float kStrokeFrame = 0.3f, kStrokeDelay = 0.1f, kBlowCounted = 0.8f;
constexpr float kPulseHalf = 0.5f, kNeedlePulse = 0.85f, kBackTime = 0.2f, kBurstDelay = 0.1f;
constexpr float kFirstCue = 2.7f, kAfterBalloon = 0.3f;
// All three are counted from the first move of the pierced balloon: narration at 1.5 seconds,
// input off at 7, burst at 8.
constexpr float kObserveAfter = 1.5f, kInputOffAfter = 7, kFinalBurstAfter = 8;

// Values of stepCounter from the moment the needle rests on the neck. They share the variable with
// the plain 0, 1 and 5 used elsewhere, so a new value must not clash with those.
constexpr int kWaitPush = 2, kPushing = 3, kThrough = -1, kPiercedHeld = 10;
// Tag values, the first for the needle and the second for the pierced balloon. Pieces start with
// tag 0.
constexpr int kNeedleThroughTag = 5, kEndingStarted = 1;

Vec2 at(Vec2 p) {
  return kit::onScreen(p);
}

// A quick squash and stretch that settles at full size.
FiniteTimeAction* wobble() {
  // Takes 0.3 seconds and sets absolute scales, so it also brings in pieces that wait at scale 0,
  // such as the balloon and the oil bowl.
  return Sequence::create({ScaleTo::create(0.1f, 1.1f * POSX, 0.9f * POSY),
                           ScaleTo::create(0.1f, 0.9f * POSX, 1.1f * POSY),
                           ScaleTo::create(0.1f, POSX, POSY)});
}

// Shows the files in the order given, each for delay seconds.
Animate* frames(std::initializer_list<std::string> files, float delay) {
  Animation* a = Animation::create();
  for (const std::string& f : files) a->addSpriteFrameWithFileName(f);
  a->setDelayPerUnit(delay);
  return Animate::create(a);
}

std::string balloonFrame(int n) {
  // The fixed text takes 28 characters and an int at most 11, so 48 leaves room for any n and the
  // terminator.
  char name[48];
  std::snprintf(name, sizeof name, "phase7_balloon_animation%d.png", n);
  return name;
}

}  // namespace

Scene* Phase7_Nonpoppingballoonexperiment::scene() {
  Scene* s = Scene::create();
  s->addChild(Phase7_Nonpoppingballoonexperiment::create());
  return s;
}

bool Phase7_Nonpoppingballoonexperiment::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  setTouchEnabled(false);
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  // The first stroke shows picture 3, because fitting the pump already puts up picture 2.
  blowCount = kFirstBlow;

  playArea = PlayArea::create();
  addChild(playArea, 50);
  GoogleAnalytics::sendScreen("Fizzbench_Phase7_Nonpoppingballoonexperiment");

  // Needs playArea, which becomes the parent of the sprites, and must come before the loop below,
  // which hands the buttons to their drawers.
  createSprites();
  for (int k = 0; k < kButtonCount; ++k) {
    const Button& b = kButtons[k];
    const bool left = b.slot < PlayArea::kSlotCount / 2;
    // A left-hand button at x 130 starts at 30 and slides right; a right-hand one at 900 starts at
    // 1000 and slides left.
    const Vec2 start(b.position.x + (left ? -100.0f : 100.0f), b.position.y);
    playArea->setTool(buttons[k], at(start), at(b.position), b.slot);
    // 150 also means "not offered yet": grab() wants more than 150 for the pump, oil and needle
    // buttons, and offer() raises it to 255.
    buttons[k]->setOpacity(150);
  }

  AudioEngine::getInstance()->playEffect(kWelcome, false);
  // These two must be set before the first nextTool(), which reads step 0 as "offer the balloon"
  // and plays selector 1.
  stepCounter = 0;
  narrationSelector = 1;
  // Touches come on at the same moment the balloon is offered, which is why grab() needs no
  // opacity test for the balloon button.
  scheduleOnce(&Self::setTouches, kFirstCue);
  scheduleOnce(&Self::nextTool, kFirstCue);
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));
  return true;
}

void Phase7_Nonpoppingballoonexperiment::createSprites() {
  for (int k = 0; k < kButtonCount; ++k) {
    // Kept for sendBack(), which needs the resting place after the button itself has moved.
    buttonPositions[k] = at(kButtons[k].position);
    Sprite* b = Sprite::create(kButtons[k].image);
    b->setScale(LAYOUT_SCALE);
    b->setPosition(buttonPositions[k]);
    playArea->addChild(b);
    buttons[k] = b;
  }
  for (int k = 0; k < kPieceCount; ++k) {
    const Piece& p = kPieces[k];
    Sprite* s = Sprite::create(p.image);
    if (p.scale == Scale::Layout)
      s->setScale(LAYOUT_SCALE);
    else if (p.scale == Scale::Zero)
      s->setScale(0);
    else
      s->setScale(POSX, POSY);
    s->setPosition(at(p.start));
    s->setVisible(p.visible);
    // Tags record how far a piece has got: the pop picture counts 0, 1, 2, and the needle and
    // pierced balloon mark when they are done. The tests rely on this starting 0.
    s->setTag(0);
    playArea->addChild(s, p.z);
    pieces[k] = s;
  }
}

// ------------------------------------------------------------------ cues and sounds

void Phase7_Nonpoppingballoonexperiment::setTouches() {
  setTouchEnabled(true);
}

void Phase7_Nonpoppingballoonexperiment::offer(int k) {
  Sprite* b = buttons[k];
  // Full opacity is what lets grab() accept the button; the pulse is just the visible cue.
  b->setOpacity(255);
  b->runAction(kit::pulse(kButtons[k].pulse, kPulseHalf));
}

void Phase7_Nonpoppingballoonexperiment::nextTool() {
  // Runs at three moments: the first cue, shortly after the balloon lands, and late in the ending.
  // The oil and needle are offered directly by balloon_Blow() and moveOil() instead.
  if (stepCounter == 0) {
    scheduleOnce(&Self::sound_Play, 0.05f);
    offer(kBalloonButton);
  } else if (stepCounter == 1) {
    narrationSelector = 2;
    sound_Play();
    offer(kPumpButton);
  } else if (pieces[kPiercedBalloon]->getTag() == kEndingStarted) {
    // The ending: the balloon settles back and input stops until the burst.
    pieces[kPiercedBalloon]->setPosition(at(kBalloonSpot));
    playArea->settingPanal->hideSettingPanal();
    // A finger may still be holding the balloon here, so it has been put back above rather than
    // left for a release to do.
    setTouchEnabled(false);
  }
}

void Phase7_Nonpoppingballoonexperiment::sound_Play() {
  // Index 0 holds a null name, so the lower bound is 1.
  if (narrationSelector < 1 || narrationSelector >= static_cast<int>(kNarrations.size())) return;
  narrationEffectId = AudioEngine::getInstance()->playEffect(kNarrations[narrationSelector], false);
  // Opens the last step together with its narration. Until this runs, the pierced balloon can't be
  // picked up.
  if (narrationSelector == kMoveBalloonNarration) stepCounter = 5;
}

// ------------------------------------------------------------------ touch down

void Phase7_Nonpoppingballoonexperiment::ccTouchesBegan(TouchSet* touches, Event*) {
  // lastTouch is stored here for the handlers, which take no arguments.
  if (!kit::touchPoint(touches, &lastTouch)) return;
  grab(lastTouch);
}

// The first matching test acts. A button that is hidden (in the hand, or
// put away after its tool was placed) is not there to be touched.
bool Phase7_Nonpoppingballoonexperiment::grab(Vec2 touch) {
  // The order of the tests is part of the logic, since the boxes of buttons and pieces may overlap
  // and the needle has three branches told apart by ready, stepCounter and opacity.
  AudioEngine* audio = AudioEngine::getInstance();
  HintAnimation* hints = playArea->hintAnimation;
  auto touched = [&](Sprite* s) { return s->getBoundingBox().containsPoint(touch); };
  auto offered = [&](int k) {
    return buttons[k]->isVisible() && touched(buttons[k]) && buttons[k]->getOpacity() > 150;
  };
  Sprite* needle = pieces[kNeedle];

  if (buttons[kBalloonButton]->isVisible() && touched(buttons[kBalloonButton])) {
    audio->playEffect(kTap, false);
    buttons[kBalloonButton]->stopAllActions();
    dragMode = kBalloonDrag;
    hints->RoundHint(at(kBalloonRing), kRingDelay);
  } else if (offered(kPumpButton)) {
    audio->playEffect(kTap, false);
    buttons[kPumpButton]->stopAllActions();
    dragMode = kPumpDrag;
    hints->RoundHint(at(kPumpRing), kRingDelay);
  } else if (touched(pieces[kPump]) && ready && blowCount < kFullBlow) {
    // A tap rather than a drag, so dragMode is left alone. ready blocks a second tap until
    // balloon_Blow() has counted this stroke.
    pumpStroke();
  } else if (offered(kOilButton)) {
    audio->playEffect(kTap, false);
    dragMode = kOilDrag;
    hints->RoundHint(at(kOilRing), kLateRingDelay);
  } else if (offered(kNeedleButton)) {
    audio->playEffect(kTap, false);
    dragMode = kNeedleFromButton;
    // Stays false until the needle stands in the oil, so a needle sent back to its drawer has to
    // be taken by its button again.
    ready = false;
    hints->RoundHint(at(kNeedleRing), kLateRingDelay);
  } else if (touched(needle) && ready && needle->getTag() != kNeedleThroughTag &&
             buttons[kNeedleButton]->getOpacity() > 150) {
    // Reached when the needle stands in the oil with ready set. Placing it on the neck clears
    // ready, so later touches fall through to the push branch below.
    dragMode = kNeedleFromOil;
    audio->playEffect(kTap, false);
    // Stopped mid-pulse, it would keep that size: it comes out whole.
    needle->stopAllActions();
    needle->setScale(LAYOUT_SCALE);
    hints->RoundHint(at(kNeckRing), kLateRingDelay);
  } else if (touched(needle) && stepCounter == kWaitPush && dragMode == kNoDrag) {
    dragMode = kNeedlePush;
    stepCounter = kPushing;
    hints->HideHint();
    needle->stopAllActions();
    // The push is measured from the finger's previous height, so it starts here and not at the
    // needle's position.
    dragStartY = touch.y;
  } else if (touched(pieces[kPiercedBalloon]) && stepCounter == 5 && dragMode == kNoDrag) {
    audio->playEffect(kTap, false);
    dragMode = kPiercedBalloonDrag;
    // Here ready means that the next accepted move is the first of this grab; movePiercedBalloon()
    // clears it.
    ready = true;
    stepCounter = kPiercedHeld;
  } else {
    // Nothing was grabbed, and dragMode keeps its value.
    return false;
  }
  return true;
}

// One stroke: the balloon takes the next, bigger picture, the pump's handle
// goes down and up, and the stroke is counted once the air is in.
void Phase7_Nonpoppingballoonexperiment::pumpStroke() {
  AudioEngine* audio = AudioEngine::getInstance();
  audio->playEffect(kTap, false);
  ready = false;
  // Uses blowCount before it is raised: the first stroke shows picture 3, and balloon_Blow() then
  // makes it 4.
  pieces[kBalloon]->runAction(Sequence::create(
      {DelayTime::create(kStrokeDelay), frames({balloonFrame(blowCount)}, kStrokeFrame)}));
  pieces[kPump]->runAction(
      Sequence::create({DelayTime::create(kStrokeDelay),
                        frames({"phase7_move_on.png", "phase7_move_off.png"}, kStrokeFrame)}));
  playArea->hintAnimation->HideRoundHint();
  audio->playEffect(kPumpTap, false);
  scheduleOnce(&Self::balloon_Blow, kBlowCounted);
}

void Phase7_Nonpoppingballoonexperiment::balloon_Blow() {
  // Set after the last stroke too, where blowCount reaching 8 is what stops further pumping.
  ready = true;
  ++blowCount;
  if (blowCount < kFullBlow) {
    playArea->hintAnimation->RoundHint(at(kStrokeRing), 0);
    return;
  }
  // Full: the pump comes off and the oil is next.
  playArea->hintAnimation->HideHint();
  pieces[kBalloon]->setTexture(balloonFrame(kFullBlow));
  // Scale 0 removes the pump from view and shrinks its touch box to nothing as well.
  pieces[kPump]->setScale(0);
  pieces[kPumpHose]->setScale(0);
  playArea->particleSetup->ResetParticle(false, at({550, 364}), kBurstDelay);
  offer(kOilButton);
  narrationSelector = 3;
  sound_Play();
}

// ------------------------------------------------------------------ drags

void Phase7_Nonpoppingballoonexperiment::ccTouchesMoved(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &lastTouch)) return;
  switch (dragMode) {
    case kBalloonDrag:
      moveBalloon();
      break;
    case kPumpDrag:
      movePump();
      break;
    case kOilDrag:
      moveOil();
      break;
    case kNeedleFromButton:
      moveNeedleFromButton();
      break;
    case kNeedleFromOil:
      moveNeedleFromOil();
      break;
    case kNeedlePush:
      pushNeedle();
      break;
    case kPiercedBalloonDrag:
      movePiercedBalloon();
      break;
    default:
      break;
  }
}

bool Phase7_Nonpoppingballoonexperiment::meetsRing(Sprite* tool) const {
  // Overlapping boxes are enough, so the tool needn't be centred on the ring. The test depends on
  // grab() having placed the ring for this tool.
  return tool->getBoundingBox().intersectsRect(
      playArea->hintAnimation->getRoundHint()->getBoundingBox());
}

void Phase7_Nonpoppingballoonexperiment::moveBalloon() {
  Sprite* inHand = pieces[kBalloonInHand];
  playArea->settingPanal->hideSettingPanal();
  buttons[kBalloonButton]->setScale(0);
  // Done on the first move, not on touch down, so a plain tap leaves the button in view. grab()
  // skips hidden buttons.
  buttons[kBalloonButton]->setVisible(false);
  inHand->setVisible(true);
  inHand->setScale(LAYOUT_SCALE);
  inHand->setZOrder(150);
  const Vec2 held(lastTouch.x, lastTouch.y - kBalloonBelow * POSY);
  // Stops the tool following too low: with a grip of 60 and a limit of 120, touches under 180
  // layout units leave it where it was.
  if (held.y < kLowestBalloon * POSY) return;
  inHand->setPosition(held);
  if (!meetsRing(inHand)) return;

  playArea->settingPanal->showSettingPanal();
  playArea->hintAnimation->HideRoundHint();
  pieces[kBalloon]->runAction(wobble());
  inHand->setScale(0);
  playArea->particleSetup->ResetParticle(false, at(kBalloonSpot), kBurstDelay);
  playArea->closeTool(kButtons[kBalloonButton].slot);
  // Ends the drag while the finger is still down. Later moves then do nothing, and the release
  // finds no drag and doesn't send the tool back.
  dragMode = kNoDrag;
  // Must be 1 before the scheduled nextTool() runs, or the balloon would be offered again instead
  // of the pump.
  stepCounter = 1;
  AudioEngine::getInstance()->playEffect(kPut, false);
  scheduleOnce(&Self::nextTool, kAfterBalloon);
}

void Phase7_Nonpoppingballoonexperiment::movePump() {
  Sprite* pump = pieces[kPump];
  Sprite* hose = pieces[kPumpHose];
  buttons[kPumpButton]->setScale(0);
  buttons[kPumpButton]->setVisible(false);
  for (Sprite* s : {pump, hose}) {
    s->setVisible(true);
    s->setScale(LAYOUT_SCALE);
    s->setZOrder(150);
  }
  playArea->settingPanal->hideSettingPanal();
  const float below = isIphone5 ? kPumpBelowWide : kPumpBelow;
  const float above = isIphone5 ? kHoseAboveWide : kHoseAbove;
  // Unlike the other tools, a touch that is too low skips just the move; the ring test below still
  // runs on the pump's last position.
  if (lastTouch.y - kPumpBelow * POSY >= kLowestPump * POSY) {
    pump->setPosition(lastTouch.x, lastTouch.y - below * POSY);
    hose->setPosition(lastTouch.x, lastTouch.y + above * POSY);
  }
  if (!meetsRing(pump)) return;

  playArea->settingPanal->showSettingPanal();
  playArea->particleSetup->ResetParticle(false, at({534, 537}), kBurstDelay);
  AudioEngine::getInstance()->playEffect(kPut, false);
  playArea->hintAnimation->HideRoundHint();
  pump->setPosition(at(isIphone5 ? kPumpFittedWide : kPumpFitted));
  hose->setPosition(at(isIphone5 ? kHoseFittedWide : kHoseFitted));
  // The balloon's neck goes over the pump's nozzle.
  pieces[kBalloon]->setTexture(balloonFrame(2));
  // Above the 150 that the needle gets on the neck, so the needle later slides in behind the
  // balloon.
  pieces[kBalloon]->setZOrder(155);
  playArea->closeTool(kButtons[kPumpButton].slot);
  dragMode = kNoDrag;
  playArea->hintAnimation->RoundHint(at(kStrokeRing), 0);
  // Enables pumping: grab() accepts taps on the fitted pump from here on.
  ready = true;
  narrationEffectId = AudioEngine::getInstance()->playEffect(kInflate, false);
}

void Phase7_Nonpoppingballoonexperiment::moveOil() {
  Sprite* inHand = pieces[kOilInHand];
  buttons[kOilButton]->setScale(0);
  buttons[kOilButton]->setVisible(false);
  inHand->setVisible(true);
  inHand->setScale(LAYOUT_SCALE);
  inHand->setZOrder(155);
  playArea->settingPanal->hideSettingPanal();
  const Vec2 held(lastTouch.x, lastTouch.y + kOilAbove * POSY);
  if (held.y < kLowestOil * POSY) return;
  inHand->setPosition(held);
  if (!meetsRing(inHand)) return;

  playArea->settingPanal->showSettingPanal();
  AudioEngine::getInstance()->playEffect(kPut, false);
  buttons[kOilButton]->setPosition(kit::kParkedTool);
  playArea->hintAnimation->HideRoundHint();
  // The bowl is three sprites waiting at scale 0, which must grow together to look like one.
  for (int k : {kOilBowl, kOilBowlShadow, kOilBowlTop}) pieces[k]->runAction(wobble());
  inHand->setScale(0);
  playArea->particleSetup->ResetParticle(false, at(kOilRing), kBurstDelay);
  dragMode = kNoDrag;
  playArea->closeTool(kButtons[kOilButton].slot);
  offer(kNeedleButton);
  narrationSelector = 4;
  sound_Play();
}

void Phase7_Nonpoppingballoonexperiment::moveNeedleFromButton() {
  Sprite* needle = pieces[kNeedle];
  buttons[kNeedleButton]->setScale(0);
  buttons[kNeedleButton]->setVisible(false);
  needle->setVisible(true);
  needle->setScale(LAYOUT_SCALE);
  needle->setZOrder(155);
  playArea->settingPanal->hideSettingPanal();
  // The needle is held at its middle, with no offset from the finger, unlike when it is taken out
  // of the oil.
  if (lastTouch.y <= kLowestNeedle * POSY) return;
  needle->setPosition(lastTouch);
  if (!meetsRing(needle)) return;

  playArea->settingPanal->showSettingPanal();
  AudioEngine::getInstance()->playEffect(kNeedleInOil, false);
  playArea->particleSetup->ResetParticle(false, at(kOilRing), kBurstDelay);
  playArea->hintAnimation->HideRoundHint();
  // Standing in the oil: its point goes behind the bowl's front.
  needle->setPosition(at(kNeedleInOilSpot));
  pieces[kOilBowlShadow]->setZOrder(155);
  needle->setZOrder(150);
  playArea->closeTool(kButtons[kNeedleButton].slot);
  buttons[kNeedleButton]->setPosition(kit::kParkedTool);
  // Lets grab() take the needle itself, now that its button is hidden.
  ready = true;
  dragMode = kNoDrag;
  needle->runAction(kit::pulse(kNeedlePulse, kPulseHalf));
}

void Phase7_Nonpoppingballoonexperiment::moveNeedleFromOil() {
  Sprite* needle = pieces[kNeedle];
  needle->setZOrder(155);
  if (lastTouch.y < kLowestNeedleFromOil * POSY) return;
  playArea->settingPanal->hideSettingPanal();
  // Hanging 120 units below the finger keeps the needle in sight while it is brought up to the
  // small neck area.
  needle->setPosition(lastTouch.x, lastTouch.y - kNeedleBelow * POSY);
  if (!needle->getBoundingBox().intersectsRect(kit::onScreen(kNeck))) return;

  playArea->settingPanal->showSettingPanal();
  playArea->particleSetup->ResetParticle(false, at({549, 586}), kBurstDelay);
  needle->setPosition(at(kNeedleOnNeck));
  AudioEngine::getInstance()->playEffect(kPut, false);
  narrationSelector = kNeckNarration;
  scheduleOnce(&Self::sound_Play, 0.1f);
  dragMode = kNoDrag;
  // With dragMode cleared, this makes the next touch on the needle a push. The current finger has
  // to lift and touch again.
  stepCounter = kWaitPush;
  // Behind the balloon, so its point vanishes into it as it is pushed.
  needle->setZOrder(150);
  ready = false;
  playArea->hintAnimation->HideRoundHint();
  playArea->hintAnimation->OneWayHintAnimation(1, 585 * POSX, 710 * POSY, 585 * POSX, 430 * POSY,
                                               100, 1);
}

// Only downward travel moves the needle; the pop pictures show it going in.
void Phase7_Nonpoppingballoonexperiment::pushNeedle() {
  Sprite* needle = pieces[kNeedle];
  Sprite* pop = pieces[kPop];
  // The finger must stay on the needle. A move outside its box returns before dragStartY is
  // updated, so the distance is still measured from the last accepted height.
  if (needle->getTag() == kNeedleThroughTag || !needle->getBoundingBox().containsPoint(lastTouch))
    return;
  const float down = dragStartY - lastTouch.y;
  // y grows upward, so a positive difference is a downward push. For example, a finger going from
  // 640 to 625 lowers the needle by 15; going back up moves nothing, but resets the starting
  // height below.
  if (down > 0) needle->setPositionY(needle->getPositionY() - down);
  dragStartY = lastTouch.y;

  const float y = needle->getPositionY();
  if (y > kNeedleEnters * POSY) return;
  // One move event advances at most one stage. If the needle jumps from 380 to 340, that move
  // shows the first pop picture, the next one shows the second, and a third finishes the push.
  if (pop->getTag() == 0) {
    pop->setTag(1);
    pop->setZOrder(155);
    pop->setVisible(true);
  } else if (y <= kNeedleDeeper * POSY && pop->getTag() == 1) {
    pop->setZOrder(155);
    pop->setTexture("phase7_pop2.png");
    pop->setTag(2);
  } else if (y <= kNeedleThrough * POSY) {
    playArea->settingPanal->showSettingPanal();
    needle->setTag(kNeedleThroughTag);
    dragMode = kNoDrag;
    // Shuts off further pushes and holds back the pierced balloon for the 0.05 seconds until
    // sound_Play() sets the step to 5.
    stepCounter = kThrough;
    narrationSelector = kMoveBalloonNarration;
    pieces[kBalloon]->setScale(0);
    pieces[kPiercedBalloon]->setZOrder(155);
    // The pierced balloon has been waiting at scale 0 and replaces the balloon, pop picture and
    // needle, which are all shrunk to 0 here.
    pieces[kPiercedBalloon]->setScale(LAYOUT_SCALE);
    pop->setScale(0);
    needle->setScale(0);
    playArea->particleSetup->ResetParticle(false, at({546, 310}), kBurstDelay);
    ready = false;
    scheduleOnce(&Self::sound_Play, 0.05f);
  }
}

// The first move of the pierced balloon starts the ending.
void Phase7_Nonpoppingballoonexperiment::movePiercedBalloon() {
  Sprite* balloon = pieces[kPiercedBalloon];
  if (lastTouch.y - kPiercedGrip * POSY < kLowestPiercedBalloon * POSY) return;
  playArea->settingPanal->hideSettingPanal();
  balloon->setPosition(lastTouch);
  // The balloon keeps following the finger, but what comes below runs once per grab.
  if (!ready) return;
  playArea->settingPanal->showSettingPanal();
  // The tag outlives the grab, so picking the balloon up again can't schedule the ending twice. It
  // is also what nextTool() checks seven seconds later.
  if (balloon->getTag() != kEndingStarted) {
    narrationSelector = kObserveNarration;
    scheduleOnce(&Self::sound_Play, kObserveAfter);
    balloon->setTag(kEndingStarted);
    scheduleOnce(&Self::nextTool, kInputOffAfter);
    playArea->particleSetup->ResetParticle(true, Vec2(0, 0), kFinalBurstAfter);
  }
  ready = false;
  stepCounter = kPiercedHeld;
}

// ------------------------------------------------------------------ release

// A tool let go before its ring shrinks back into its button, which then
// shows again and pulses.
void Phase7_Nonpoppingballoonexperiment::sendBack(Sprite* tool, int k) {
  // Shrinking to 0 isn't permanent: the drag handlers set the layout scale again on the next move.
  tool->runAction(Spawn::create(
      {MoveTo::create(kBackTime, buttonPositions[k]), ScaleTo::create(kBackTime, 0)}));
  Sprite* b = buttons[k];
  // Clears the earlier pulse, and matters for the pump, whose button gets two calls in a row: the
  // second replaces the actions of the first.
  b->stopAllActions();
  // The button stays hidden for the 0.2 seconds the tool takes to return, so it can't be grabbed
  // again in mid-flight.
  b->runAction(Sequence::create({DelayTime::create(kBackTime), Show::create()}));
  b->runAction(kit::pulse(kButtons[k].pulse, kPulseHalf));
}

void Phase7_Nonpoppingballoonexperiment::ccTouchesEnded(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &lastTouch)) return;
  playArea->settingPanal->showSettingPanal();
  AudioEngine* audio = AudioEngine::getInstance();
  HintAnimation* hints = playArea->hintAnimation;
  Sprite* needle = pieces[kNeedle];
  switch (dragMode) {
    case kBalloonDrag:
      audio->playEffect(kPut, false);
      hints->HideRoundHint();
      sendBack(pieces[kBalloonInHand], kBalloonButton);
      break;
    case kPumpDrag:
      audio->playEffect(kPut, false);
      hints->HideRoundHint();
      sendBack(pieces[kPump], kPumpButton);
      // The hose shares the pump's button, so both parts shrink into the same place.
      sendBack(pieces[kPumpHose], kPumpButton);
      break;
    case kOilDrag:
      audio->playEffect(kPut, false);
      hints->HideRoundHint();
      sendBack(pieces[kOilInHand], kOilButton);
      break;
    case kNeedleFromButton:
      audio->playEffect(kPut, false);
      hints->HideRoundHint();
      sendBack(needle, kNeedleButton);
      break;
    case kNeedleFromOil:
      audio->playEffect(kNeedleInOil, false);
      // A needle already dipped goes back to the oil, not to its drawer. ready is still true, so
      // it can be picked up again.
      needle->setPosition(at(kNeedleInOilSpot));
      needle->runAction(kit::pulse(kNeedlePulse, kPulseHalf));
      needle->setZOrder(150);
      hints->HideRoundHint();
      break;
    case kNeedlePush: {
      // Show the push again from where the needle stopped.
      const float y = needle->getPositionY() / POSY;
      hints->OneWayHintAnimation(1, 585 * POSX, (y + 150) * POSY, 585 * POSX, (y - 150) * POSY, 100,
                                 1);
      dragStartY = 0;
      // The needle keeps its depth and the pop picture its stage, so the next push carries on from
      // there.
      stepCounter = kWaitPush;
      break;
    }
    case kPiercedBalloonDrag:
      audio->playEffect(kPut, false);
      pieces[kPiercedBalloon]->setPosition(at(kBalloonSpot));
      // Undoes kPiercedHeld so the balloon can be grabbed again until the ending turns input off.
      stepCounter = 5;
      break;
    default:
      // No drag is active, either because nothing was grabbed or because the tool has already
      // reached its target.
      return;
  }
  dragMode = kNoDrag;
}
