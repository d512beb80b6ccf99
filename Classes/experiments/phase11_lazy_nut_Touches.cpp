// The nut experiment's touches: picking an offered tool, carrying it to its
// ring, letting it go, and the flick that sends the ring off the beaker.
#include "engine/actions.h"
#include "engine/audio.h"
#include "experiments/phase11_lazy_nut.h"
#include "experiments/phase11_lazy_nut_Tables.h"
#include "frame/GameGlobals.h"
#include "shell/ExperimentKit.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

using namespace engine;
using namespace lazy_nut;

namespace {

// A touch in screen units, read back onto the layout canvas.
Vec2 onCanvas(Vec2 screen) {
  return {screen.x / POSX, screen.y / POSY};
}

bool isCarried(int held) {
  return held >= phase11_lazy_nut::kBeaker && held <= phase11_lazy_nut::kSecondNut;
}

}  // namespace

void phase11_lazy_nut::ccTouchesBegan(TouchSet* touches, Event*) {
  Vec2 screen;
  if (!kit::touchPoint(touches, &screen)) return;
  touchPoint = onCanvas(screen);
  slideStartX = touchPoint.x;
  // A tool answers only once it has been offered (opacity raised past 150).
  for (int k = 0; k < kToolCount; ++k) {
    Sprite* t = tools[k];
    if (!t->getBoundingBox().containsPoint(screen) || t->getOpacity() <= kIdleOpacity) continue;
    held = k + 1;
    t->stopAllActions();
    AudioEngine::getInstance()->playEffect(kTap, false);
    return;
  }
}

void phase11_lazy_nut::ccTouchesMoved(TouchSet* touches, Event*) {
  Vec2 screen;
  if (!kit::touchPoint(touches, &screen)) return;
  touchPoint = onCanvas(screen);
  if (isCarried(held)) {
    const int k = held - 1;
    followTouch(k);
    if (!hintShown) {
      playArea->hintAnimation->RoundHint(at(kTargets[k]), kHintDelay);
      hintShown = true;
    }
    playArea->settingPanal->hideSettingPanal();
    tools[k]->setScale(0);
    if (k != kBeakerTool) tools[k]->stopAllActions();
    hands[k]->setScale(LAYOUT_SCALE);
    tryDrop(k);
    return;
  }
  if (slideReady && table[kRingOnBeaker]->getBoundingBox().containsPoint(screen)) flick();
}

void phase11_lazy_nut::followTouch(int k) {
  if (touchPoint.y < kLowestTouch) return;
  Vec2 grip(0, 0);
  if (k == kRingTool)
    grip = kRingGrip;
  else if (k == kFirstNutTool || k == kSecondNutTool)
    grip = isIphone5 ? kNutGripWide : kNutGrip;
  hands[k]->setPosition(at(touchPoint + grip));
  if (k != kBeakerTool) hands[k]->setZOrder(kDraggedZ);
}

// The drop zone is the hint ring itself, so it grows and shrinks with it.
void phase11_lazy_nut::tryDrop(int k) {
  const Rect zone = playArea->hintAnimation->getRoundHint()->getBoundingBox();
  if (!hands[k]->getBoundingBox().intersectsRect(zone)) return;
  placed(k);
}

void phase11_lazy_nut::placed(int k) {
  held = kDropped;
  hintShown = false;
  playArea->hintAnimation->HideRoundHint();
  playArea->settingPanal->showSettingPanal();
  hands[k]->setScale(0);
  AudioEngine::getInstance()->playEffect(kPut, false);
  burstLayer->ResetParticle(false, at(kLandingBursts[k]), kBurstDelay);
  playArea->closeTool(kTools[k].slot);
  switch (k) {
    case kBeakerTool:
      for (int t : {kBeakerShadow, kBeakerBack, kWater, kBeakerFront})
        table[t]->setScale(LAYOUT_SCALE);
      tools[k]->stopAllActions();
      scheduleOnce(&phase11_lazy_nut::toolring, kNextToolDelay);
      break;
    case kRingTool:
      table[kRingOnBeaker]->setScale(LAYOUT_SCALE);
      hands[k]->setZOrder(kHandZ);
      scheduleOnce(&phase11_lazy_nut::toolnut1, kNextToolDelay);
      break;
    case kFirstNutTool:
      table[kFirstNutOnRing]->setScale(LAYOUT_SCALE);
      if (twoNutTrial)
        scheduleOnce(&phase11_lazy_nut::toolnut2, kNextToolDelay);
      else
        scheduleOnce(&phase11_lazy_nut::handindication, kSlideCueDelay);
      break;
    default:
      table[kSecondNutOnRing]->setScale(LAYOUT_SCALE);
      scheduleOnce(&phase11_lazy_nut::handindication, kSlideCueDelay);
      break;
  }
}

void phase11_lazy_nut::ccTouchesEnded(TouchSet* touches, Event*) {
  Vec2 screen;
  if (!kit::touchPoint(touches, &screen)) return;
  touchPoint = onCanvas(screen);
  if (isCarried(held)) release(held - 1);
}

// Let go off target: the item goes back into its tool, which pulses again.
// The tool also goes back to its place, in case it was taken while it was
// still sliding out of its drawer.
void phase11_lazy_nut::release(int k) {
  held = kDropped;
  hintShown = false;
  playArea->hintAnimation->HideRoundHint();
  playArea->settingPanal->showSettingPanal();
  hands[k]->setPosition(places[k]);
  hands[k]->setScale(0);
  tools[k]->setPosition(places[k]);
  tools[k]->setScale(LAYOUT_SCALE);
  AudioEngine::getInstance()->playEffect(kPut, false);
  const bool nut = k == kFirstNutTool || k == kSecondNutTool;
  tools[k]->runAction(kit::pulse(nut ? kReleasePulseNut : kReleasePulseBeaker, kPulseHalf));
}
