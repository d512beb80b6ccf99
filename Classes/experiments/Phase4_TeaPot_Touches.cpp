// The teapot experiment's touches: picks and taps, drags and drops, the
// pressure slides of the pump's button and what each success sets going.
#include "experiments/Phase4_TeaPot.h"

#include <vector>

#include "engine/actions.h"
#include "engine/audio.h"
#include "experiments/Phase4_TeaPot_Tables.h"
#include "frame/GameGlobals.h"
#include "shell/ExperimentKit.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

using namespace engine;
using namespace phase4;

// ------------------------------------------------------------------ touches

Sprite* Phase4_TeaPot::heldItem(int flag) const {
  // For kWaterJug this is pouringJug, the one that follows the finger; waterJug merely plays the
  // part of its icon. Each flag below kFlagCount has a sprite, so loops over the flags do not meet
  // the null.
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
  // Taken at every touch, because slide measures the needle's turn from where the button stood,
  // not from where the finger landed.
  slideStartX = slider->getPositionX();

  // Runs parallel to kPicks: entry i is what must be touched for pick i, so the two lists have to
  // keep the same order.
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
    // The jug and the lid live on the panel, so they are not raised among the play area's items.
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
    // Ends the cue's pulse, which may have stopped at an in-between size; the next line restores
    // the normal scale.
    teapot->stopAllActions();
    teapot->setScale(POSX, POSY);
    panel->runAction(ScaleTo::create(1, 1));
    setTouchEnabled(false);
    // The panel needs 1 s to grow, so touches come back after it is fully open. touchOn is used
    // because this step has no item to pulse.
    scheduleOnce(&Phase4_TeaPot::touchOn, 2);
    // Particles and hints go above the panel, or the close-up would cover them.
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
    // Nine hops of 0.07 s and a last one of 0.1 s take 0.73 s, so the lid lies still before
    // zoomInOut unlocks touches at 1.5 s. The path ends at (480, 271), which is also the lid's
    // entry in kHomes.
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
    // The draggable copy takes over from the button drawn inside the pump.
    pumpButton->setVisible(false);
    slider->setVisible(true);
    slider->setZOrder(++grabZOrder);
  }
}

void Phase4_TeaPot::pick(int flag, Vec2 offset, Vec2 ring, bool raise, bool keepPendingPutBack) {
  AudioEngine::getInstance()->playEffect(kTap, false);
  dragFlags[flag] = true;
  // Kept for ccTouchesMoved, so the item holds the same distance from the finger throughout the
  // drag. The teapot, for example, stays 100 layout units to its left.
  pickOffsets[flag] = kit::onScreen(offset);
  Sprite* item = heldItem(flag);
  // An item still sliding home from a miss must not be pulled from the finger.
  item->stopAllActions();
  item->setVisible(true);
  item->setPosition(touchPoint + pickOffsets[flag]);
  if (raise) item->setZOrder(++grabZOrder);
  item->runAction(Sequence::create(
      {ScaleTo::create(0.2f, 0.95f * POSX, 0.95f * POSY), ScaleTo::create(0.2f, POSX, POSY)}));
  // A put-back left over from a miss would hide the item now in the hand and show its icon again.
  // For the lid it may stay pending, since touchEnded swaps nothing at step 8.
  if (!keepPendingPutBack) unschedule(&Phase4_TeaPot::touchEnded);
  playArea->hintAnimation->RoundHint(kit::onScreen(ring), kRingDelay);
}

void Phase4_TeaPot::ccTouchesMoved(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  // Below 95 layout units the move is ignored and the item stays where it last was.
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
      // The item can land before the finger is inside the target. For the teapot, a finger at
      // (660, 350) spans to (710, 450) and so meets the target that starts at (700, 400).
      if (finger.intersectsRect(kit::onScreen(d.target))) placeItem(flag);
    }
    return;
  }
}

void Phase4_TeaPot::placeItem(int flag) {
  AudioEngine::getInstance()->playEffect(kPut, false);
  playArea->settingPanal->showSettingPanal();
  // With the flag cleared, lifting the finger later finds nothing held and is not taken for a
  // miss.
  dragFlags[flag] = false;
  Sprite* item = heldItem(flag);
  // Stops the little squeeze started by pick; without the reset below, the item could keep a size
  // between 0.95 and 1.
  item->stopAllActions();
  item->setScale(POSX, POSY);
  playArea->hintAnimation->HideRoundHint();
  // Stays locked until zoomInOut runs, so nothing can be picked while the item settles.
  setTouchEnabled(false);
  afterPlacing(flag);
}

void Phase4_TeaPot::afterPlacing(int flag) {
  const Drop* drop = nullptr;
  // Each flag except kSlider has one row in kDrops. kSlider must not be passed here, as drop would
  // stay null; slide and gush handle the button instead.
  for (const Drop& d : kDrops)
    if (d.flag == flag) drop = &d;
  const Drop& d = *drop;
  // Advanced before the cue is scheduled, because zoomInOut reads the new step to find the next
  // item.
  stepCounter = d.step + 1;
  Sprite* item = heldItem(flag);

  // A 0 leaves the current narration running: after the first cup nothing new is said, as the
  // instruction before it covered both cups.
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
    // Waits until the lid has come down, 0.5 s to land and 0.5 s to settle at its original place.
    // The panel is gone after 2.5 s, before the pipe's cue at 3 s.
    panel->runAction(Sequence::create({DelayTime::create(1.5f), ScaleTo::create(1, 0)}));
    backdrop->runAction(Sequence::create({DelayTime::create(1.5f), FadeOut::create(1)}));
  } else {
    item->runAction(easeTo(d.landingTime, d.landing));
  }
  // The jug's row has cueDelay 0, since jugSetAnim schedules the cue itself. Touches thus stay off
  // for 3.5 s after the drop.
  if (flag == kWaterJug) scheduleOnce(&Phase4_TeaPot::jugSetAnim, 0.5f);
  if (flag == kPipe) {
    followUpSelector = 2;
    scheduleOnce(&Phase4_TeaPot::setNextAudio, 3);
    // Timed just before the pipe's 0.5 s landing ends.
    scheduleOnce(&Phase4_TeaPot::changeZOrder, 0.4f);
    const Slide& s = kSlides[0];
    const Vec2 from = kit::onScreen(s.hintFrom), to = kit::onScreen(s.hintTo);
    playArea->hintAnimation->OneWayHintAnimation(5, from.x, from.y, to.x, to.y, kSlideHintRepeats,
                                                 1);
  }
  if (d.cueDelay > 0) scheduleOnce(&Phase4_TeaPot::zoomInOut, d.cueDelay);
  if (d.burstDelay > 0)
    playArea->particleSetup->ResetParticle(false, kit::onScreen(d.burst), d.burstDelay);
  // The jug and the lid have slot 0 because they came from the panel, not from a drawer.
  if (d.slot) playArea->closeTool(d.slot);
}

// The jug tips and pours; the water in the teapot rises.
void Phase4_TeaPot::jugSetAnim() {
  pouringJug->runAction(Sequence::create({frames("phase4_jugAnim%d.png", 1, 8, 0.15f),
                                          DelayTime::create(0.5f), FadeOut::create(1.5f)}));
  // Timed against the jug's 1.2 s of tipping: the water appears at 0.7 s, runs through six frames
  // from 0.9 to 1.5 s, and the level in the pot then rises.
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
  // Needed because pick raised the pipe after the pump, which left it on top.
  pipe->setZOrder(pump->getZOrder() - 1);
}

void Phase4_TeaPot::slide(float x) {
  const float d = x - slideStartX;  // screen units, as the needle's gain expects
  const float gain = isIphone5 ? 7.6f : 3.5f;
  for (int i = 0; i < 2; ++i) {
    const Slide& s = kSlides[i];
    if (stepCounter != s.step) continue;
    // Outside the window the button and needle keep their last position; the limits themselves are
    // excluded.
    if (x <= s.from * POSX || x >= s.to * POSX) return;
    slider->setPositionX(x);
    // At step 10 with the gain of 3.5, a move of 20 screen units turns the needle from -110 to
    // -40.
    needle->setRotation(d * gain + s.needleBase);
    const Rect finger(touchPoint, Size(50 * POSX, 50 * POSY));
    // The strip is nearly as tall as the layout, so in practice x decides. The finger's rectangle
    // reaches the first strip at x = 559 - 50 = 509, inside the window of 479 to 535; the second
    // slide needs 589 - 50 = 539, with the window ending at 545.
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
  // Ends the drag while the finger is still down, so further moves cannot set off a second gush
  // and the release does not spring the button back.
  dragFlags[kSlider] = false;
  pumpButton->runAction(MoveTo::create(0.5f, Vec2(g.buttonX, 82)));
  // After the first gush the needle rests at 0, the needleBase of the second slide, so that slide
  // picks up from there.
  needle->runAction(EaseBackOut::create(RotateTo::create(0.5f, g.needle)));

  Sprite* stream = streams[which];
  stream->setZOrder(++grabZOrder);
  stream->runAction(
      Sequence::create({FadeIn::create(0.2f), frames(kStreamFrames[which], 1, g.frames, 0.15f),
                        DelayTime::create(0.2f), FadeOut::create(1)}));
  // The cup fills as the stream's frames run out: 0.2 + 7 x 0.15 = 1.25 s against a delay of 1.2 s
  // for the first, and 0.2 + 8 x 0.15 = 1.4 s against 1.4 s for the second.
  cupWaters[which]->runAction(
      Sequence::create({DelayTime::create(g.waterDelay), FadeIn::create(0.5f)}));
  setTouchEnabled(false);
  playArea->particleSetup->ResetParticle(false, kit::onScreen(g.burst), 2);
  if (which == 0) {
    stepCounter = 11;
    // Leaves time for the narration at 2 s and the follow-up at 7 s before the second slide can
    // begin.
    scheduleOnce(&Phase4_TeaPot::touchOn, 9);
    const Slide& s = kSlides[1];
    const Vec2 from = kit::onScreen(s.hintFrom), to = kit::onScreen(s.hintTo);
    playArea->hintAnimation->OneWayHintAnimation(9, from.x, from.y, to.x, to.y, kSlideHintRepeats,
                                                 1);
  } else {
    // No pick, tap or slide matches this step, and touches are not turned on again.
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
    // Restarts the delay, so the swap back to the icon is counted from the latest release. Touches
    // stay on meanwhile, and pick can still cancel it.
    unschedule(&Phase4_TeaPot::touchEnded);
    scheduleOnce(&Phase4_TeaPot::touchEnded, kPutBackDelay);
    return;
  }
}

// Let go before the air went in: the button springs back and the hand
// shows the slide again.
void Phase4_TeaPot::releaseSlider() {
  // Stays null when the current step has no slide; the drag flag is cleared before that exit so
  // the button is not left held.
  const Slide* s = nullptr;
  for (const Slide& candidate : kSlides)
    if (candidate.step == stepCounter) s = &candidate;
  dragFlags[kSlider] = false;
  if (!s) return;
  AudioEngine::getInstance()->playEffect(kPut, false);
  playArea->settingPanal->showSettingPanal();
  slider->runAction(MoveTo::create(kReturnTime, kit::onScreen(s->home, 210)));
  needle->runAction(EaseBackOut::create(RotateTo::create(0.5f, s->needleHome)));
  // Locked while the button travels back, because a touch in mid-slide would record a moving
  // position as slideStartX.
  setTouchEnabled(false);
  scheduleOnce(&Phase4_TeaPot::touchOn, 0.5f);
  const Vec2 from = kit::onScreen(s->hintFrom), to = kit::onScreen(s->hintTo);
  playArea->hintAnimation->OneWayHintAnimation(0.5f, from.x, from.y, to.x, to.y, kSlideHintRepeats,
                                               1);
}
