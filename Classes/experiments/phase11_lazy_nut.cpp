/*
 * Runs the scene as a chain of timed cues. A cue offers a tool by raising its opacity, the touch
 * code carries and drops it, and the drop schedules the next cue, until a sideways drag lets flick
 * start the fall. The first landing leads through result1 and result2 to fortwonut, which resets
 * the table and replays the same chain with twoNutTrial set; the second landing ends in leveldone.
 * Spoken lines share one slot, narrationSelector, which soundplay reads when it fires, so a cue
 * must not overwrite it while a line is pending.
 */
#include "experiments/phase11_lazy_nut.h"

#include <array>

#include "engine/actions.h"
#include "engine/audio.h"
#include "experiments/phase11_lazy_nut_Tables.h"
#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "shell/ExperimentKit.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

using namespace engine;
using Self = phase11_lazy_nut;
using namespace lazy_nut;

Scene* phase11_lazy_nut::scene() {
  Scene* s = Scene::create();
  s->addChild(phase11_lazy_nut::create());
  return s;
}

bool phase11_lazy_nut::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  held = kNothing;
  hintShown = slideReady = twoNutTrial = false;
  narrationSelector = 1;
  slideStartX = 0;
  lastEffectId = 0;
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  GoogleAnalytics::sendScreen("Fizzbench_phase11_lazy_nut");
  if (isIphone5) {
    toolPlaceShift = kWideToolShift;
    setPositionX(static_cast<float>(I5_Width));
  } else {
    toolPlaceShift = 0;
  }
  setTouchEnabled(true);
  scheduleOnce(&Self::first, kFirstCue);

  playArea = PlayArea::create();
  addChild(playArea, 0);
  // This scene's bursts, the final one and the conclusion after it, live in
  // a layer of its own above the play area.
  burstLayer = ParticleSetup::create();
  addChild(burstLayer, kBurstLayerZ);

  narrationSelector = 1;
  // This is heard 1.2 s in, a second before first offers the beaker at 2.2 s.
  scheduleOnce(&Self::soundplay, kNarrationDelay);

  // Must run before the create and hand-in calls below, which read places. The shift is added
  // after scaling, so it is in screen units: on wide screens left tools move 10 to the left and
  // right tools 10 to the right.
  for (int k = 0; k < kToolCount; ++k) {
    const float shift = static_cast<float>(kTools[k].fromLeft ? -toolPlaceShift : toolPlaceShift);
    places[k] = at(kTools[k].place) + Vec2(shift, 0);
  }
  createTools();
  for (int k : {kBeakerTool, kRingTool, kFirstNutTool}) handInTool(k);
  createHandItems();
  createTableItems();
  return true;
}

void phase11_lazy_nut::createTools() {
  for (int k = 0; k < kToolCount; ++k) {
    const Tool& t = kTools[k];
    Sprite* s = Sprite::create(t.image);
    s->setScale(POSX, POSY);
    s->setAnchorPoint(t.anchor);
    // The touch code skips tools at opacity 150 or less, so a tool shown in its drawer cannot be
    // picked up before its cue.
    s->setOpacity(kIdleOpacity);
    // The second nut waits at the play area's origin until its trial.
    s->setPosition(k == kSecondNutTool ? Vec2(0, 0) : places[k]);
    playArea->addChild(s, t.z);
    tools[k] = s;
  }
}

// Slides a tool out of its drawer from 100 units nearer the table's edge.
void phase11_lazy_nut::handInTool(int k) {
  const Tool& t = kTools[k];
  const Vec2 start = places[k] + Vec2((t.fromLeft ? -kSlideIn : kSlideIn) * POSX, 0);
  // The slot passed here is the one placed later hands to closeTool, so both must come from the
  // same kTools row.
  playArea->setTool(tools[k], start, places[k], t.slot);
}

// Hand items share the tools' indices and stay at scale 0 until a drag swaps the tool for its hand
// item.
void phase11_lazy_nut::createHandItems() {
  for (int k = 0; k < kToolCount; ++k) {
    Sprite* s = Sprite::create(kHandImages[k]);
    s->setScale(0);
    s->setAnchorPoint(Vec2(0.5f, 0));
    s->setPosition(places[k]);
    playArea->addChild(s, kHandZ);
    hands[k] = s;
  }
}

// Everything is created up front at scale 0; a successful drop reveals its pieces by scaling them
// up.
void phase11_lazy_nut::createTableItems() {
  for (int k = 0; k < kTableCount; ++k) {
    Sprite* s = Sprite::create(kTable[k].image);
    s->setScale(0);
    s->setPosition(at(kTable[k].position));
    playArea->addChild(s, kTable[k].z);
    table[k] = s;
  }
  if (isIphone5) {
    overlay = Sprite::create(kOverlayWide);
  } else {
    overlay = Sprite::create(kOverlay);
    overlay->setScale(POSX, POSY);
  }
  overlay->setPosition(at(kOverlayAt));
  overlay->setVisible(false);
  playArea->addChild(overlay, kOverlayZ);
}

// ------------------------------------------------------------------ offering tools

void phase11_lazy_nut::offer(int k, float factor) {
  tools[k]->setOpacity(kOfferedOpacity);
  tools[k]->runAction(kit::pulse(factor, kPulseHalf));
}

void phase11_lazy_nut::first() {
  offer(kBeakerTool, kBeakerPulse);
}

void phase11_lazy_nut::toolring() {
  tools[kRingTool]->setOpacity(kOfferedOpacity);
  lastEffectId = AudioEngine::getInstance()->playEffect(kTakeRing, false);
  // Spoken after 1.2 s. The next tool cue comes at least 1.5 s after the ring is dropped, so the
  // selector is read before toolnut1 changes it.
  narrationSelector = 2;
  scheduleOnce(&Self::soundplay, kNarrationDelay);
  tools[kRingTool]->runAction(kit::pulse(kPulse, kPulseHalf));
}

void phase11_lazy_nut::toolnut1() {
  tools[kFirstNutTool]->setOpacity(kOfferedOpacity);
  narrationSelector = 3;
  scheduleOnce(&Self::soundplay, kNarrationDelay);
  lastEffectId =
      AudioEngine::getInstance()->playEffect(twoNutTrial ? kTakeTwoNuts : kTakeNut, false);
  tools[kFirstNutTool]->runAction(kit::pulse(kPulse, kPulseHalf));
}

// Plays no sound, since toolnut1 has already asked for both nuts in the second trial.
void phase11_lazy_nut::toolnut2() {
  offer(kSecondNutTool, kPulse);
}

void phase11_lazy_nut::soundplay() {
  // Index 0 holds a null name, so the playable selectors are 1 to 6.
  if (narrationSelector < 1 || narrationSelector >= static_cast<int>(kNarrations.size())) return;
  lastEffectId = AudioEngine::getInstance()->playEffect(kNarrations[narrationSelector], false);
}

// ------------------------------------------------------------------ the flick and the fall

void phase11_lazy_nut::handindication() {
  // Until this is set, dragging across the ring does nothing. The hint keeps repeating until flick
  // hides it.
  slideReady = true;
  playArea->hintAnimation->OneWayHintAnimation(kSlideHintDelay, kSlideHintFrom.x * POSX,
                                               kSlideHintFrom.y * POSY, kSlideHintTo.x * POSX,
                                               kSlideHintTo.y * POSY, kSlideHintPasses, 1);
  lastEffectId = AudioEngine::getInstance()->playEffect(kSlideRing, false);
}

void phase11_lazy_nut::flick() {
  Sprite* ring = table[kRingOnBeaker];
  // Compares the finger with where its touch began, both in canvas units: from 500 to 530 sends
  // the ring right to x 715, from 560 to 530 left to x 332. No sideways movement counts as left.
  const bool right = touchPoint.x > slideStartX;
  ring->runAction(
      Sequence::create({MoveTo::create(kFlickTime, at(right ? kRingOffRight : kRingOffLeft)),
                        DelayTime::create(kFlickRest), Hide::create()}));
  // One flick: the ring is on its way off the beaker.
  slideReady = false;
  // Touches stay off during the fall and are turned on again by fortwonut; after the second flick
  // they remain off.
  setTouchEnabled(false);
  playArea->hintAnimation->HideHint();
  lastEffectId = AudioEngine::getInstance()->playEffect(kRingOut, false);
  narrationSelector = 4;
  scheduleOnce(&Self::soundplay, kFallNarrationDelay);

  // The first nut lands after 0.1 + 0.5 + 1.5 = 2.1 s, later than the 1.5 s narration above, so
  // stopaction can safely reuse the selector. The second starts 0.2 s later and lands at 2.3 s,
  // which makes stopaction1 the last callback.
  dropNut(table[kFirstNutOnRing], kFirstFall.delay, kFirstFall.over, kFirstFall.bottom,
          &Self::stopaction);
  if (twoNutTrial)
    dropNut(table[kSecondNutOnRing], kSecondFall.delay, kSecondFall.over, kSecondFall.bottom,
            &Self::stopaction1);
}

// The nut goes inside the beaker, rocks as it sinks and calls `landed` at
// the bottom.
void phase11_lazy_nut::dropNut(Sprite* nut, float delay, Vec2 over, Vec2 bottom,
                               void (phase11_lazy_nut::*landed)()) {
  // Depth 48 puts the nut behind the water at 49 and the beaker front at 50.
  nut->setZOrder(kInsideBeakerZ);
  // The rocking never ends by itself and runs alongside the fall, so the landed callback has to
  // stop it.
  nut->runAction(RepeatForever::create(Sequence::create(
      {RotateTo::create(kRockTime, -kRockAngle), RotateTo::create(kRockTime, kRockAngle)})));
  nut->runAction(
      Sequence::create({DelayTime::create(delay), MoveTo::create(kDropTime, at(over)),
                        MoveTo::create(kSinkTime, at(bottom)), CallFunc::create(this, landed)}));
}

void phase11_lazy_nut::stopaction() {
  Sprite* nut = table[kFirstNutOnRing];
  // Stopped before the rotation is set, or the rocking would turn the nut away from its lying
  // angle. With two nuts the rest is left to stopaction1.
  nut->stopAllActions();
  nut->setRotation(kLyingAngle);
  if (twoNutTrial) return;
  narrationSelector = 5;
  scheduleOnce(&Self::soundplay, kObserveDelay);
  scheduleOnce(&Self::result1, kResultDelay);
}

void phase11_lazy_nut::stopaction1() {
  Sprite* nut = table[kSecondNutOnRing];
  lastEffectId = AudioEngine::getInstance()->playEffect(kNutTouch, false);
  nut->stopAllActions();
  nut->setRotation(kLyingAngle);
  narrationSelector = 6;
  scheduleOnce(&Self::soundplay, kObserveDelay);
  scheduleOnce(&Self::leveldone, kLevelDoneDelay);
}

// ------------------------------------------------------------------ the second trial

void phase11_lazy_nut::result1() {
  overlay->setVisible(true);
  scheduleOnce(&Self::result2, kResult2Delay);
}

void phase11_lazy_nut::result2() {
  // Cleared while the overlay, at a higher depth, is showing. The ring was already hidden by
  // flick, and the second nut has not appeared yet.
  for (int k : {kBeakerShadow, kBeakerBack, kBeakerFront, kWater, kFirstNutOnRing})
    table[k]->setScale(0);
  overlay->setOpacity(255);
  scheduleOnce(&Self::fortwonut, kSecondTrialDelay);
}

void phase11_lazy_nut::fortwonut() {
  overlay->setVisible(false);
  twoNutTrial = true;
  slideReady = false;
  setTouchEnabled(true);
  // Dragging shrank these three to 0. The second nut's tool has not been used, so it keeps its
  // scale and idle opacity.
  for (int k : {kBeakerTool, kRingTool, kFirstNutTool}) tools[k]->setScale(LAYOUT_SCALE);
  // The beaker keeps its raised opacity: it can be taken at once.
  tools[kRingTool]->setOpacity(kIdleOpacity);
  tools[kFirstNutTool]->setOpacity(kIdleOpacity);
  for (int k : {kBeakerShadow, kBeakerBack, kBeakerFront, kWater}) table[k]->setScale(0);
  // The flick left the ring off to one side and invisible, so place and visibility are both
  // restored; scale 0 keeps it unseen until it is dropped on the beaker again.
  Sprite* ring = table[kRingOnBeaker];
  ring->setPosition(at(kTable[kRingOnBeaker].position));
  ring->setVisible(true);
  ring->setScale(0);
  Sprite* nut = table[kFirstNutOnRing];
  nut->setPosition(at(kTable[kFirstNutOnRing].position));
  nut->setScale(0);
  nut->setRotation(0);
  // Undoes the depth of 48 given by dropNut, so the nut again stands at 50 on the ring.
  nut->setZOrder(kTable[kFirstNutOnRing].z);
  handInTool(kBeakerTool);
  tools[kBeakerTool]->runAction(kit::pulse(kBeakerPulse, kPulseHalf));
  narrationSelector = 1;
  scheduleOnce(&Self::soundplay, kNarrationDelay);
  // The second nut leaves the origin here for the first time; toolnut2 offers it once the first
  // nut is placed.
  for (int k : {kRingTool, kFirstNutTool, kSecondNutTool}) handInTool(k);
}

void phase11_lazy_nut::leveldone() {
  setTouchEnabled(false);
  // The true argument sets this final burst apart from the landing bursts, for which placed passes
  // false.
  burstLayer->ResetParticle(true, at(kFinalBurstAt), kBurstDelay);
  playArea->settingPanal->hideSettingPanal();
}
