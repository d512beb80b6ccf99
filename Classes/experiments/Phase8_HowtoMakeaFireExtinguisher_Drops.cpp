// The extinguisher experiment's good drops: each one places its tool the
// moment it reaches its spot, while the finger is still down, and sets the
// step's animations, sounds and next cue going. Every drop ends the drag.
#include "engine/actions.h"
#include "engine/audio.h"
#include "experiments/Phase8_HowtoMakeaFireExtinguisher.h"
#include "experiments/Phase8_HowtoMakeaFireExtinguisher_Tables.h"
#include "frame/GameGlobals.h"
#include "shell/ExperimentKit.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"
#include "shell/SoundAction.h"

using namespace engine;
using namespace phase8;

using Self = Phase8_HowtoMakeaFireExtinguisher;

namespace {

void playEffect(const char* file) {
  AudioEngine::getInstance()->playEffect(file, false);
}

// The delay counts from the moment the action is run, so actions given to several sprites in one
// drop share the same clock.
Sequence* after(float delay, FiniteTimeAction* action) {
  return Sequence::create({DelayTime::create(delay), action});
}

}  // namespace

// ------------------------------------------------------------------ candles and lighter

void Phase8_HowtoMakeaFireExtinguisher::placeCandle(int i) {
  // Swaps the carried candle for the one in the row, which grows from scale 0. Panel, table candle
  // and step all use the same index i.
  movingCandle->setVisible(false);
  panels[i]->setScale(0);
  playArea->hintAnimation->HideRoundHint();
  playEffect(kPut);
  playArea->settingPanal->showSettingPanal();
  tableCandles[i]->runAction(squash());
  // candleSlot must still name this candle's own drawer here: 1, 2, 6 or 7 for candles 0 to 3.
  playArea->closeTool(candleSlot);
  playArea->particleSetup->ResetParticle(false, kit::onScreen(kCandles[i].place), 0.1f);
  dragMode = kNoDrag;
  ++stepCounter;
  scheduleOnce(&Self::nextTool, 0.5f);
}

// Uses row 0, the only lighter row that lights nothing. Each row's placed point is the next row's
// returnTo, so a lighter dropped off target has its last resting place to go back to.
void Phase8_HowtoMakeaFireExtinguisher::placeLighterOnTable() {
  const LighterRow& row = kLighterRows[0];
  dragMode = kNoDrag;
  lighter->setTag(1);
  lighter->setPosition(kit::onScreen(row.placed));
  lighter->runAction(squash());
  panels[kLighterPanel]->setScale(0);
  playArea->closeTool(kPanels[kLighterPanel].slot);
  playArea->particleSetup->ResetParticle(false, kit::onScreen(row.burst), 0.1f);
  playArea->hintAnimation->HideRoundHint();
  playArea->settingPanal->showSettingPanal();
  playEffect(kPut);
  stepCounter = kIgniteStep;
  scheduleOnce(&Self::nextTool, 0.5f);
}

// A tap on the lighter beside candle 3 strikes it; the candle catches a
// second later.
void Phase8_HowtoMakeaFireExtinguisher::lightCandleThree() {
  // The six strike frames of 0.2 s last 1.2 s, which is when the flicker starts and the next cue
  // comes. The pulse is stopped first so that it does not run on through the strike.
  playEffect(kLighterSound);
  lighter->stopAllActions();
  lighterFlame->setVisible(true);
  lighterFlame->runAction(animate(kLighterStrike));
  tableCandles[3]->runAction(after(1.0f, animate(kCandleLit)));
  flames[3]->runAction(after(1.0f, Show::create()));
  scheduleOnce(&Self::anim1, 1.2f);
  // No lighting target is current until nextTool sets the index to 1 for candle 2.
  lightingIndex = -1;
  stepCounter = kIgniteStep + 1;
  scheduleOnce(&Self::nextTool, 1.2f);
}

// The mode picks the row: mode 6 gives row 2, which lights candle 1 and rests the lighter at (550,
// 395). The flame shows at 0.2 s, before its flicker starts at 0.4 or 0.6 s.
void Phase8_HowtoMakeaFireExtinguisher::lightCandleByDrag(int mode) {
  const LighterRow& row = kLighterRows[mode - kLighterToTable];
  const int c = row.candle;
  dragMode = kNoDrag;
  lighter->setPosition(kit::onScreen(row.placed));
  lighter->runAction(squash());
  panels[kLighterPanel]->setScale(0);
  playArea->particleSetup->ResetParticle(false, kit::onScreen(row.burst), 0.1f);
  playArea->hintAnimation->HideRoundHint();
  playArea->settingPanal->showSettingPanal();
  playEffect(kPut);
  flames[c]->runAction(after(0.2f, Show::create()));
  tableCandles[c]->runAction(after(1.0f, animate(kCandleLit)));
  if (c == 2) scheduleOnce(&Self::anim2, row.flickerAfter);
  if (c == 1) scheduleOnce(&Self::anim3, row.flickerAfter);
  // The last candle returns early because SetNextpanel raises stepCounter and schedules nextTool
  // itself; falling through would advance the step twice.
  if (c == 0) {
    scheduleOnce(&Self::anim4, row.flickerAfter);
    scheduleOnce(&Self::SetNextpanel, 0.5f);
    return;
  }
  ++stepCounter;
  scheduleOnce(&Self::nextTool, 0.5f);
}

// ------------------------------------------------------------------ jar and baking soda

void Phase8_HowtoMakeaFireExtinguisher::placeJar() {
  panels[kJarPanel]->setPosition(kit::kParkedTool);
  carriedJar->setScale(0);
  playArea->hintAnimation->HideRoundHint();
  // The three layers of the jar run the same squash together, so they look like one object.
  for (Sprite* s : {jarBack, jarFront, jarGlow}) s->runAction(squash());
  playEffect(kPut);
  stepCounter = kFirstSpoonStep;
  // The first spoon step has no narration of its own in nextTool, so it is chosen here and spoken
  // half a second later.
  narrationSelector = 6;
  playArea->particleSetup->ResetParticle(false, withPos(515, 450), 0.1f);
  scheduleOnce(&Self::sounPlay, 0.5f);
  scheduleOnce(&Self::nextTool, 0.5f);
  playArea->closeTool(kPanels[kJarPanel].slot);
  dragMode = kNoDrag;
}

// The spoon rests on the rim, tips, and its spoonful drops into the jar
// behind the jar's front glass.
void Phase8_HowtoMakeaFireExtinguisher::tipSpoon(Sprite* soda, int which) {
  spoon->setPosition(spoonRest());
  soda->setPosition(spoonfulRest());
  // The second spoonful lands 10 layout units higher than the first.
  const float landY = which == 0 ? 375 : 385;
  // Two fall frames of 0.2 s match the 0.4 s move, so the landed picture is in place as the soda
  // reaches the bottom.
  soda->runAction(
      after(0.2f, Spawn::create({animate(which == 0 ? kFirstSpoonfulFalls : kSecondSpoonfulFalls),
                                 MoveTo::create(0.4f, withPos(495, landY))})));
  playArea->particleSetup->ResetParticle(false, kit::onScreen(kSpoonburst), 0.6f);
  runAction(after(0.1f, SoundAction::create(kSodaScoop, 0.55f)));
}

void Phase8_HowtoMakeaFireExtinguisher::placeFirstSpoonful() {
  // Touch comes back through the last action of the spoon's sequence, 0.4 s later. Stopping the
  // spoon's actions before then would leave touch off.
  setTouchEnabled(false);
  playEffect(kPut);
  playArea->hintAnimation->HideRoundHint();
  spoon->runAction(Sequence::create({DelayTime::create(0.1f), RotateBy::create(0.1f, 15),
                                     DelayTime::create(0.1f), RotateBy::create(0.1f, -18),
                                     CallFunc::create(this, &Self::setTouche)}));
  // Lifts the front glass above the z of 150 that the spoon and spoonfuls were created with, so
  // the soda falls behind it.
  jarFront->setZOrder(151);
  tipSpoon(spoonfuls[0], 0);
  stepCounter = kSecondSpoonStep;
  scheduleOnce(&Self::nextTool, 0.5f);
  dragMode = kNoDrag;
}

// The empty spoon reaches the box: it comes up full and the drag goes on.
void Phase8_HowtoMakeaFireExtinguisher::fillSpoonAtBox() {
  // Moves the ring from the box to the jar. dragMode and stepCounter stay as they are;
  // placeSecondSpoonful changes them when the full spoon arrives.
  playArea->hintAnimation->HideRoundHint();
  playArea->hintAnimation->RoundHint(kit::onScreen(kOverJar), kRingAfter);
  runAction(SoundAction::create(kSodaPour, 0.6f));
  panels[kBakingSodaPanel]->setTexture(kBakingSodaScooped);
  spoonfuls[1]->setVisible(true);
}

void Phase8_HowtoMakeaFireExtinguisher::placeSecondSpoonful() {
  setTouchEnabled(false);
  playArea->hintAnimation->HideRoundHint();
  // The first spoonful's turns of +15 and -18 leave a tilt of -3 degrees, so this one ends with an
  // absolute turn to 0.
  spoon->runAction(Sequence::create({DelayTime::create(0.1f), RotateBy::create(0.1f, 15),
                                     DelayTime::create(0.1f), RotateTo::create(0.1f, 0)}));
  jarFront->setZOrder(155);
  tipSpoon(spoonfuls[1], 1);
  stepCounter = kVinegarStep;
  // The spoon and the box have done their work.
  for (Sprite* s : {spoon, panels[kBakingSodaPanel]})
    s->runAction(after(0.4f, ScaleTo::create(0.3f, 0)));
  spoonfuls[1]->setTag(2);
  // Touch reopens just after nextTool at 0.5 s, so the vinegar is already on offer when the finger
  // can act again.
  scheduleOnce(&Self::setTouche, 0.51f);
  scheduleOnce(&Self::nextTool, 0.5f);
  dragMode = kNoDrag;
}

// ------------------------------------------------------------------ vinegar and foam

// The bottle tips over the jar, the vinegar pours in and rises, the soda
// dissolves and the mixture foams; three calls let the foam settle.
void Phase8_HowtoMakeaFireExtinguisher::pourVinegar() {
  // One timeline measured from the drop: the bottle tips from 1.5 to 2.7 s, the stream falls from
  // 1.8 to 2.7 s, the fill rises from 1.9 to 2.8 s, the soda goes at 2.73 s and the foam appears
  // at 2.8 s. Changing one delay means checking the others.
  playEffect(kPut);
  panels[kVinegarPanel]->setScale(0);
  // From back to front this gives spoonfuls 150, vinegar surface 154, front glass 155 from the
  // second spoonful, and bottle 156.
  for (Sprite* s : spoonfuls) s->setZOrder(150);
  vinegarSurface->setZOrder(154);
  pouringBottle->setZOrder(156);
  runAction(after(1.8f, SoundAction::create(kVinegarPour, 1.2f)));
  playArea->hintAnimation->HideRoundHint();
  pouringBottle->runAction(squash());
  dragMode = kNoDrag;
  playArea->particleSetup->ResetParticle(false, withPos(515, 450), 2.9f);
  pouringBottle->runAction(Sequence::create({DelayTime::create(1.5f), animate(kBottleTips),
                                             DelayTime::create(0.1f), ScaleTo::create(0, 0)}));
  vinegarStream->runAction(
      Sequence::create({DelayTime::create(1.8f), ScaleTo::create(0, LAYOUT_SCALE),
                        animate(kVinegarFalls), ScaleTo::create(0, 0)}));
  vinegarFill->runAction(Sequence::create(
      {DelayTime::create(1.9f), Show::create(), ProgressFromTo::create(0.9f, 0, 100)}));
  vinegarSurface->runAction(
      Sequence::create({DelayTime::create(1.9f), ScaleTo::create(0, LAYOUT_SCALE),
                        MoveBy::create(0.75f, kit::onScreen(1, 55))}));
  narrationSelector = 8;
  scheduleOnce(&Self::sounPlay, 3.0f);
  for (Sprite* s : spoonfuls) s->runAction(after(2.73f, ScaleTo::create(0, 0)));
  stepCounter = kFoamStep;
  foam->runAction(after(2.8f, ScaleTo::create(0, LAYOUT_SCALE)));
  // Runs at 0.6 s intervals with two repeats after the first. The first two calls thin the foam
  // and the third offers the jar of gas, so the count depends on the step and limit in settleFoam.
  schedule(&Self::nextTool, 0.6f, 2, 4.0f);
  playArea->closeTool(kPanels[kVinegarPanel].slot);
}

// ------------------------------------------------------------------ the jar of gas

// Tipped beside a flame, the jar pours its gas over it: the flame goes out
// and a wisp of smoke rises where it burned.
void Phase8_HowtoMakeaFireExtinguisher::putOutCandle(int mode) {
  // Mode 13 gives row 1, which is candle 2; the rows run from the rightmost candle to the left.
  const int row = mode - kJugToCandle3;
  const JugRow& jug = kJugRows[row];
  const int c = jug.candle;
  playArea->hintAnimation->HideRoundHint();
  gasJug->setPosition(kit::onScreen(jug.placed));
  // Ends the smoke of the candle put out before this one. Candle 3 comes first and has no
  // neighbour to its right.
  if (c < kCandleCount - 1) {
    smokes[c + 1]->stopAllActions();
    smokes[c + 1]->setVisible(false);
  }
  playArea->particleSetup->ResetParticle(false, kit::onScreen(jug.burst), 1.5f);
  const FrameAnimation smoking = kCandles[c].smoking;
  // An endless action cannot be a step of a sequence, so a callback starts it separately. It
  // captures smoking by value because it fires 1.5 s after this method has returned.
  smokes[c]->runAction(Sequence::create(
      {DelayTime::create(1.5f), Show::create(), CallFuncN::create([smoking](Node* n) {
         n->runAction(RepeatForever::create(animate(smoking)));
       })}));
  // The tipped picture shows from 1.0 to 1.8 s, so the flame goes out and the smoke appears at 1.5
  // s while the jar is still tilted. The jar is upright again before the next cue at 2.8 s.
  gasJug->runAction(after(1.0f, animate(kJugTips)));
  flames[c]->runAction(after(1.5f, Hide::create()));
  // Candle 0 takes the counter from 17 to 18, the final step.
  ++stepCounter;
  scheduleOnce(&Self::nextTool, 2.8f);
  playEffect(kPut);
  dragMode = kNoDrag;
}
