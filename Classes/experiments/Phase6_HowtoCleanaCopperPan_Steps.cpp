// The copper dish experiment's step machine: what each tool does once it
// has reached its place, the counted rubbing and wiping, and the cleaning
// increments they bring.
#include "experiments/Phase6_HowtoCleanaCopperPan.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "experiments/Phase6_HowtoCleanaCopperPan_Tables.h"
#include "frame/GameGlobals.h"
#include "shell/ExperimentKit.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

using namespace engine;
using namespace phase6;

// ------------------------------------------------------------------ the step machine

void Phase6_HowtoCleanaCopperPan::placeDish() {
  speak(kPut);
  playArea->settingPanal->showSettingPanal();
  burst({521, 285}, 0.1f);
  // The dish lands with a little squash and stretch; that also brings the
  // clean dish (made at scale 0) under the dirty one.
  for (Part p : {kCleanDish, kDirtyDish}) {
    sprites[p]->runAction(Sequence::create(
        {scaleTo(0.1f, 1.1f, 0.9f), scaleTo(0.1f, 0.9f, 1.1f), scaleTo(0.1f, 1, 1)}));
    sprites[p]->setVisible(true);
  }
  playArea->hintAnimation->HideRoundHint();
  sprites[kHandWithDish]->setVisible(false);
  dragMode = kNone;
  sprites[kDishButton]->setPosition(kit::kParkedTool);
  sprites[kHandWithDish]->setPosition(kit::kParkedTool);
  playArea->closeTool(kAnchors[P0].slot);
  pulse(kSaltBowl);
  sprites[kSaltBowl]->setOpacity(255);
  narrationSelector = 3;
  // narrationSelector is read when sound_Playing fires, not when it is scheduled, so it must not
  // be changed again before then.
  scheduleOnce(&Copper::sound_Playing, 0.1f);
}

// Both spoonfuls share this path; they differ in salt sprite, target spot, timing and next step.
// The salted dish is shown only by the first, and stays for the second.
void Phase6_HowtoCleanaCopperPan::placeSpoonful(bool first) {
  Sprite* spoon = sprites[kSpoon];
  Sprite* salt = sprites[first ? kSpoonSalt1 : kSpoonSalt2];
  playArea->settingPanal->showSettingPanal();
  playArea->hintAnimation->HideRoundHint();
  const Vec2 over = kit::onScreen(first ? Vec2(680, 370) : Vec2(570, 385));
  spoon->setPosition(over);
  salt->setPosition(over);
  speak(kPut);
  // The spoon tips the salt out, then goes away.
  spoon->runAction(Sequence::create({DelayTime::create(0.35f), RotateTo::create(0.2f, -30),
                                     DelayTime::create(first ? 0.2f : 0.1f), scaleTo(0.05f, 0),
                                     MoveTo::create(0, kit::onScreen(kSpoonRest))}));
  if (first) {
    sprites[kSaltedDish]->setZOrder(150);
    // 0.55 s is when the salt lands: its 0.35 s wait plus the 0.2 s fall below.
    sprites[kSaltedDish]->runAction(Sequence::create({DelayTime::create(0.55f), Show::create()}));
  }
  dragMode = kNone;
  // Steps 2 and 10 are ones that nextTool acts on, 1.5 s from now, and that no touch accepts; the
  // pause keeps the bowl from being taken while the salt still pours.
  stepCounter = first ? 2 : 10;
  salt->runAction(Sequence::create(
      {DelayTime::create(0.35f), MoveBy::create(0, kit::onScreen(-45, -15)),
       Spawn::create({MoveTo::create(0.2f, kit::onScreen(first ? Vec2(550, 320) : Vec2(450, 320))),
                      animate(kSaltPouring)})}));
  burst({521, 285}, first ? 1.45f : 1.4f);
  narrationSelector = 2;
  scheduleOnce(&Copper::sound_Playing, 0.4f);
  scheduleOnce(&Copper::nextTool, 1.5f);
}

void Phase6_HowtoCleanaCopperPan::placeVinegar() {
  speak(kPut);
  playArea->closeTool(kAnchors[P3].slot);
  playArea->hintAnimation->HideRoundHint();
  Sprite* bottle = sprites[kVinegarBottle];
  bottle->setPosition(kit::onScreen(660, 390));
  bottle->setTag(1);  // waits on the table to be tapped
  pulse(kVinegarBottle);
  playArea->settingPanal->showSettingPanal();
  // The step stays at 11: putting the bottle down is not the pour, and pourVinegar moves it to 12
  // on the tap.
  dragMode = kNone;
  narrationSelector = 9;
  sound_Playing();
}

void Phase6_HowtoCleanaCopperPan::pourVinegar() {
  speak(kTap);
  Sprite* bottle = sprites[kVinegarBottle];
  bottle->setTag(-1);
  bottle->stopAllActions();
  // Bottle and stream are timed to end together at 2.3 s: 0.1 + 6 frames of 0.35 + 0.08 + 0.02 for
  // the bottle, 1.2 + 3 frames of 0.35 + 0.05 for the stream. Changing a frame count or delay in
  // the tables shifts one against the other.
  bottle->runAction(Sequence::create({DelayTime::create(0.1f), animate(kBottleTipping),
                                      DelayTime::create(0.08f), scaleTo(0.02f, 0)}));
  Sprite* stream = sprites[kVinegarStream];
  stream->setZOrder(155);
  stream->runAction(Sequence::create(
      {DelayTime::create(1.2f), scaleTo(0, 1), animate(kVinegarFlow), scaleTo(0.05f, 0)}));
  sprites[kVinegarLayer]->runAction(Sequence::create({DelayTime::create(2), Show::create()}));
  stepCounter = 12;
  narrationSelector = 6;
  dragMode = kNone;
  scheduleOnce(&Copper::sound_Playing, 1.2f);
  burst({521, 285}, 2.15f);
  scheduleOnce(&Copper::nextTool, 2.1f);
}

void Phase6_HowtoCleanaCopperPan::placeWater() {
  playArea->closeTool(kAnchors[P2].slot);
  playArea->hintAnimation->HideRoundHint();
  speak(kPut);
  Sprite* jug = sprites[kHandWithWater];
  jug->setPosition(kit::onScreen(645, 380));
  jug->runAction(Sequence::create({DelayTime::create(0.1f), animate(kJugTipping),
                                   DelayTime::create(0.08f), scaleTo(0.02f, 0)}));
  Sprite* stream = sprites[kWaterStream];
  stream->setZOrder(155);
  stream->runAction(Sequence::create(
      {DelayTime::create(1.15f), scaleTo(0, 1), animate(kWaterFlow), scaleTo(0.05f, 0)}));
  // The water spreads from the low side of the dish over all of it.
  sprites[kWaterLayer]->runAction(Sequence::create(
      {DelayTime::create(1.15f), Show::create(),
       Spawn::create({scaleTo(1, 1), MoveTo::create(1, kit::onScreen(524, 284))})}));
  dragMode = kNone;
  narrationSelector = 7;
  scheduleOnce(&Copper::sound_Playing, 1.15f);
  stepCounter = 20;
  // The water layer is fully spread at 2.15 s (1.15 s wait plus 1 s), so the sponge is offered
  // just after.
  scheduleOnce(&Copper::nextTool, 2.3f);
}

// One counted move of the sponge over the middle of the dish.
void Phase6_HowtoCleanaCopperPan::rub() {
  playArea->hintAnimation->HideRoundHint();
  // Without this gate every move would start the sound anew; sponge_sound opens it again after
  // 0.55 s.
  if (rubSoundReady) {
    rubSoundReady = false;
    rubSoundId = AudioEngine::getInstance()->playEffect(kSpongeRub, false);
    scheduleOnce(&Copper::sponge_sound, kSpongeSoundEvery);
  }
  const bool first = dragMode == kFirstSponge;
  Sprite* mix = sprites[first ? kMixLayerA : kMixLayerB];
  mix->setVisible(true);
  if (!first) sprites[kWetMixLayer]->setVisible(true);
  mix->setTag(mix->getTag() + 1);
  // Tests for exactly 5 so that one increment is scheduled per count: moves that come in before
  // the handler resets the tag take it to 6 or 7 and do nothing more.
  if (mix->getTag() == kCountedMoves) {
    if (first)
      scheduleOnce(&Copper::setdust, 0.05f);
    else
      scheduleOnce(&Copper::setWater_mix, 0.05f);
  }
}

// The sponge's finish: it shrinks away on the dish and its drawer closes.
void Phase6_HowtoCleanaCopperPan::spongeDone() {
  sprites[kMovingSponge]->runAction(scaleTo(0.3f, 0));
  playArea->closeTool(kAnchors[P4].slot);
}

void Phase6_HowtoCleanaCopperPan::setdust() {
  Sprite* mix = sprites[kMixLayerA];
  // Opacity starts at 15 and gains 15 per count of five moves, so it reaches kSoaked (240) on the
  // 15th call, after at least 75 counted moves. Stopping there also keeps it from wrapping past
  // 255.
  fade(kMixLayerA, +15);
  mix->setTag(0);
  if (mix->getOpacity() < kSoaked) return;
  speak(kTakeWater);
  dragMode = kNone;
  mix->setOpacity(255);
  burst({528, 302}, 0.05f);
  spongeDone();
  sprites[kWaterButton]->setOpacity(255);
  pulse(kWaterButton);
  stepCounter = 15;
}

void Phase6_HowtoCleanaCopperPan::setWater_mix() {
  Sprite* mix = sprites[kMixLayerB];
  fade(kMixLayerB, +15);
  fade(kWetMixLayer, +15);
  // Over the same 15 calls the wet layer climbs from 15 to 240 while the plain water thins from
  // 255 to 180. Only mix layer B decides when the rubbing is over.
  fade(kWaterLayer, -5);
  mix->setTag(0);
  if (mix->getOpacity() < kSoaked) return;
  dragMode = kNone;
  mix->setOpacity(255);
  burst({528, 302}, 0.05f);
  spongeDone();
  sprites[kPaperBoxButton]->setOpacity(255);
  speak(kTakeNapkin);
  pulse(kPaperBoxButton);
  stepCounter = 25;
}

// One counted move of the napkin over the dish.
void Phase6_HowtoCleanaCopperPan::wipe() {
  playArea->hintAnimation->HideRoundHint();
  Sprite* paper = sprites[kPaper];
  paper->setTag(paper->getTag() + 1);
  if (rubSoundReady) {
    rubSoundReady = false;
    rubSoundId = AudioEngine::getInstance()->playEffect(kTissueRub, false);
    scheduleOnce(&Copper::sponge_sound, kTissueSoundEvery);
  }
  if (paper->getTag() == kCountedMoves) scheduleOnce(&Copper::remove_Dust, 0.01f);
}

void Phase6_HowtoCleanaCopperPan::remove_Dust() {
  const bool firstNapkin = stepCounter == 25;
  if (!firstNapkin && stepCounter != 30) return;
  ++wipePasses;
  if (firstNapkin) {
    // Three passes take mix layer A from 255 to 165, the wet layer from 240 to 150 and the water
    // from 180 to 90.
    for (Part p : {kMixLayerA, kWetMixLayer, kSaltedDish, kWaterLayer, kMixLayerB, kVinegarLayer})
      fade(p, -30);
  } else {
    for (Part p : {kMixLayerA, kWaterLayer, kMixLayerB, kVinegarLayer, kSaltedDish}) fade(p, -40);
    // Under the mixture the tarnish goes too, and the clean copper shows.
    sprites[kDirtyDish]->setOpacity(wrapped(sprites[kMixLayerA]->getOpacity() - 50));
    fade(kWetMixLayer, -50);
  }
  dirt->setOpacity(wrapped(sprites[kMixLayerA]->getOpacity() + 10));
  sprites[kPaper]->setTag(0);
  // dragMode stays set until the third pass, so the same napkin goes on wiping; one napkin takes
  // at least 15 counted moves.
  if (wipePasses < kWipePassesPerNapkin) return;

  // This napkin is done: it is thrown away, dirty.
  dragMode = kNone;
  wipePasses = 0;
  dirt->setOpacity(255);
  burst({551, 274}, 0.1f);
  sprites[kPaper]->runAction(MoveBy::create(0.5f, kit::onScreen(-1000, 1)));
  if (firstNapkin) {
    sprites[kSpongeButton]->runAction(scaleTo(0.2f, 0));
    stepCounter = 29;
    scheduleOnce(&Copper::nextTool, 0.6f);
    return;
  }
  for (Part p :
       {kMixLayerA, kWaterLayer, kMixLayerB, kVinegarLayer, kDirtyDish, kWetMixLayer, kSaltedDish})
    sprites[p]->setOpacity(0);
  playArea->closeTool(kAnchors[P5].slot);
  sprites[kPaperBoxButton]->setScale(0);
  narrationSelector = kCleanNowNarration;
  sound_Playing();
  // No step test in ccTouchesBegan or nextTool matches 40, so no further tool is offered while the
  // closing narration runs until phaseDone.
  stepCounter = 40;
}
