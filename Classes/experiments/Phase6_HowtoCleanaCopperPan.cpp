// The copper dish experiment: its set-up, cues and narration, and its touch
// handling (which tool a touch takes, where it floats, where it goes back).
#include "experiments/Phase6_HowtoCleanaCopperPan.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "experiments/Phase6_HowtoCleanaCopperPan_Tables.h"
#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "shell/ExperimentKit.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

using namespace engine;
using namespace phase6;

// Runs a guided drag-and-drop lesson in which stepCounter decides what a touch may take and
// dragMode records what the finger holds. init lays the sprites out from the tables, then starts
// the cues and the input together once the welcome has had its time. After that a touch picks a
// tool up, moves drag it and test it against its target, and a hit passes to the placing, rubbing
// or wiping code, which advances the step and often schedules nextTool for the next offer. Lifting
// the finger early sends the tool back. Sprite tags and opacities carry progress too.
Scene* Phase6_HowtoCleanaCopperPan::scene() {
  Scene* s = Scene::create();
  s->addChild(Phase6_HowtoCleanaCopperPan::create());
  return s;
}

bool Phase6_HowtoCleanaCopperPan::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  setTouchEnabled(false);

  playArea = PlayArea::create();
  addChild(playArea, 50);
  GoogleAnalytics::sendScreen("Fizzbench_Phase6_HowtoCleanaCopperPan");

  // Must come before createSprites, which reads points both for sprite positions and for the
  // drawers' slide-in.
  for (size_t i = 0; i < kAnchors.size(); ++i) points[i] = kit::onScreen(kAnchors[i].at);
  createSprites();

  narrationSelector = 1;
  stepCounter = 1;
  AudioEngine::getInstance()->playEffect(kWelcome, false);
  scheduleOnce(&Copper::setTouches, 2.5f);
  scheduleOnce(&Copper::nextTool, 2.5f);
  scheduleOnce(&Copper::sound_Playing, 2.5f);

  if (isIphone5) setPositionX(getPositionX() + static_cast<float>(I5_Width));
  return true;
}

void Phase6_HowtoCleanaCopperPan::createSprites() {
  for (const SpriteRow& row : kSprites) {
    Sprite* s = Sprite::create(row.image);
    s->setPosition(row.point >= 0 ? points[row.point] : kit::onScreen(row.at));
    s->setScale(row.scale * LAYOUT_SCALE);
    s->setVisible(!row.hidden);
    s->setTag(0);
    playArea->addChild(s, row.z);
    sprites[row.part] = s;

    for (const Anchor& a : kAnchors)
      if (a.button == row.part) offerTool(a.button, row.point, Vec2(a.slideFrom, 0), a.slot);
    s->setOpacity(row.opacity);
  }
  sprites[kSaltBowl]->setZOrder(1200);

  // The bowl's shadow and its label, in the bowl's own units.
  Sprite* shadow = Sprite::create("phase6_Salt_Bowl_Sedow.png");
  shadow->setPosition(40, 60);
  sprites[kSaltBowl]->addChild(shadow, -1);
  Sprite* label = Sprite::create("phase6_salt_BowlSalt_Tag.png");
  label->setPosition(25, 40);
  sprites[kSaltBowl]->addChild(label, 1);

  // The napkin picks up the dirt it wipes off.
  dirt = Sprite::create("phase6_dirt.png");
  dirt->setPosition(92, 90);
  dirt->setOpacity(0);
  sprites[kPaper]->addChild(dirt, 10);
}

void Phase6_HowtoCleanaCopperPan::offerTool(Part button, int point, Vec2 slideFrom, unsigned slot) {
  playArea->setTool(sprites[button], points[point] + kit::onScreen(slideFrom), points[point], slot);
}

void Phase6_HowtoCleanaCopperPan::pulse(Part p) {
  sprites[p]->runAction(kit::pulse(kPulseFactor, kPulseHalf));
}

// A button whose tool came back reappears in its drawer a moment later and
// pulses again: "take me".
void Phase6_HowtoCleanaCopperPan::showAndPulseLater(Part button, bool offerAgain) {
  Sprite* b = sprites[button];
  // A button that was never put away still pulses; one pulse is enough.
  b->stopAllActions();
  // The wait equals the slide back in returnCarriedTool, so the button shows just as the carried
  // tool hides.
  b->runAction(Sequence::create(
      {DelayTime::create(kReturnTime), Show::create(), CallFunc::create([this, button, offerAgain] {
         // P5 is fixed here because the napkin's row is the only one in kReturns with offerAgain
         // set; another tool given that flag would be offered in the napkin's drawer.
         if (offerAgain) {
           const Anchor& a = kAnchors[P5];
           offerTool(button, P5, Vec2(a.slideFrom, 0), a.slot);
         }
         pulse(button);
       })}));
}

void Phase6_HowtoCleanaCopperPan::speak(const char* file) {
  AudioEngine::getInstance()->playEffect(file, false);
}

void Phase6_HowtoCleanaCopperPan::burst(Vec2 canvasPoint, float delay) {
  playArea->particleSetup->ResetParticle(false, kit::onScreen(canvasPoint), delay);
}

// Nothing is clamped: 15 - 30 gives 241, so callers have to stop before a layer passes 0 or 255,
// or overwrite it afterwards.
void Phase6_HowtoCleanaCopperPan::fade(Part p, int by) {
  sprites[p]->setOpacity(wrapped(sprites[p]->getOpacity() + by));
}

// ------------------------------------------------------------------ cues and sounds

void Phase6_HowtoCleanaCopperPan::setTouches() {
  setTouchEnabled(true);
}

void Phase6_HowtoCleanaCopperPan::sound_Playing() {
  if (narrationSelector < 1 || narrationSelector >= static_cast<int>(kNarrations.size())) return;
  const Narration& n = kNarrations[narrationSelector];
  AudioEngine* audio = AudioEngine::getInstance();
  audio->stopEffect(narrationEffectId);
  const unsigned id = audio->playEffect(n.file, false);
  // A narration that is not kept leaves the old id in place, so the next call does not cut it
  // short; only kept ones are stopped by their successor.
  if (n.kept) narrationEffectId = id;
  if (narrationSelector == kCleanNowNarration) scheduleOnce(&Copper::phaseDone, kCleanNowReadFor);
}

void Phase6_HowtoCleanaCopperPan::sponge_sound() {
  rubSoundReady = true;
}

void Phase6_HowtoCleanaCopperPan::nextTool() {
  AudioEngine* audio = AudioEngine::getInstance();
  // Apart from the opening case, each case answers a step that marks a finished stage and moves it
  // on to one that ccTouchesBegan waits for: 2 to 5, 10 to 11, 12 to 13, 20 to 21, 29 to 30. A
  // repeated call therefore falls through to default instead of offering the tool twice.
  switch (stepCounter) {
    case 1:  // the dish
      sprites[kDishButton]->setOpacity(255);
      pulse(kDishButton);
      break;
    case 2:  // the salt again, for a second spoonful
      // Undoes the first spoonful: placeSpoonful left the spoon tilted by -30 and the drag left it
      // at z 70.
      sprites[kSpoon]->setRotation(0);
      sprites[kSpoon]->setZOrder(50);
      stepCounter = 5;
      offerTool(kSaltBowl, P1, Vec2(kAnchors[P1].slideFrom, 0), kAnchors[P1].slot);
      sprites[kSaltBowl]->setZOrder(1200);
      pulse(kSaltBowl);
      narrationSelector = 4;
      scheduleOnce(&Copper::sound_Playing, 0.01f);
      break;
    case 10:  // the vinegar
      stepCounter = 11;
      sprites[kVinegarButton]->setOpacity(255);
      pulse(kVinegarButton);
      narrationSelector = 5;
      scheduleOnce(&Copper::sound_Playing, 0.01f);
      break;
    case 12:  // the sponge
      audio->stopEffect(narrationEffectId);
      speak(kTakeSponge);
      stepCounter = 13;
      sprites[kSpongeButton]->setOpacity(255);
      pulse(kSpongeButton);
      break;
    case 20: {  // the sponge again, after the water
      audio->stopEffect(narrationEffectId);
      speak(kRubAgain);
      sprites[kSpoonSalt1]->setScale(0);
      sprites[kSpoonSalt2]->setScale(0);
      stepCounter = 21;
      Sprite* sponge = sprites[kSpongeButton];
      // The first sponge drag left this button hidden and at scale 0, so it has to be placed and
      // shown again before it is offered.
      sponge->setPosition(points[P4]);
      sponge->setOpacity(255);
      sponge->setVisible(true);
      offerTool(kSpongeButton, P4, Vec2(kAnchors[P4].slideFrom, 0), kAnchors[P4].slot);
      pulse(kSpongeButton);
      break;
    }
    case 29: {  // a fresh napkin for the second wipe
      stepCounter = 30;
      dirt->setOpacity(0);
      Sprite* box = sprites[kPaperBoxButton];
      box->setPosition(points[P5]);
      box->setOpacity(255);
      box->setVisible(true);
      narrationSelector = 4;
      sound_Playing();
      offerTool(kPaperBoxButton, P5, Vec2(kAnchors[P5].slideFrom, 0), kAnchors[P5].slot);
      pulse(kPaperBoxButton);
      break;
    }
    default:
      break;
  }
}

// ------------------------------------------------------------------ touches

void Phase6_HowtoCleanaCopperPan::ccTouchesBegan(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  auto holds = [this](Part p) { return sprites[p]->getBoundingBox().containsPoint(touchPoint); };
  AudioEngine* audio = AudioEngine::getInstance();
  Sprite* bowl = sprites[kSaltBowl];

  if (holds(kDishButton)) {
    // The dish has no step test; placeDish moves the button to the parked spot, and that ends its
    // use.
    audio->playEffect(kTap, false);
    sprites[kDishButton]->stopAllActions();
    pickUp(kDish, {532, 301}, 0.1f);
  } else if (holds(kSaltBowl) && bowl->getOpacity() > 150 && stepCounter == 1) {
    // Step 1 also covers the time before the dish is down. The opacity test closes that gap: the
    // bowl starts at 150, which fails, and placeDish raises it to 255.
    audio->playEffect(kTap, false);
    bowl->stopAllActions();
    bowl->setScale(0);
    sprites[kSpoon]->setScale(LAYOUT_SCALE);
    sprites[kSpoonSalt1]->setScale(LAYOUT_SCALE);
    // Leaving step 1 at once blocks a second take while the spoon is held; a miss puts the step
    // back.
    stepCounter = 2;
    pickUp(kFirstSpoonful, {735, 400}, 0.05f);
    // The salt's drawer closes on pick-up, not on placing as for the dish, vinegar and water, so a
    // miss has to offer the bowl anew.
    playArea->closeTool(kAnchors[P1].slot);
  } else if (holds(kSaltBowl) && bowl->getOpacity() > 150 && stepCounter == 5) {
    audio->playEffect(kScoop, false);
    bowl->stopAllActions();
    bowl->setScale(0);
    sprites[kSpoon]->setScale(LAYOUT_SCALE);
    sprites[kSpoonSalt2]->setScale(LAYOUT_SCALE);
    stepCounter = 6;
    pickUp(kSecondSpoonful, {460, 400}, 0.05f);
    playArea->closeTool(kAnchors[P1].slot);
  } else if (holds(kVinegarButton) && stepCounter == 11) {
    audio->playEffect(kTap, false);
    pickUp(kVinegar, {681, 378}, 0.05f);
  } else if (holds(kVinegarBottle) && sprites[kVinegarBottle]->getTag() == 1) {
    pourVinegar();
  } else if (holds(kSpongeButton) && (stepCounter == 13 || stepCounter == 21)) {
    audio->playEffect(kTap, false);
    rubSoundReady = true;
    pickUp(stepCounter == 13 ? kFirstSponge : kSecondSponge, {520, 298}, 0.05f);
  } else if (holds(kWaterButton) && stepCounter == 15) {
    audio->playEffect(kTap, false);
    sprites[kWaterButton]->stopAllActions();
    pickUp(kWater, {681, 378}, 0.05f);
  } else if (holds(kPaperBoxButton) && (stepCounter == 25 || stepCounter == 30)) {
    audio->playEffect(kTap, false);
    sprites[kPaperBoxButton]->stopAllActions();
    sprites[kPaper]->setVisible(true);
    sprites[kPaperBoxButton]->setVisible(false);
    playArea->closeTool(kAnchors[P5].slot);
    rubSoundReady = true;
    pickUp(kNapkin, {552, 282}, 0.01f);
  }
}

// The finger takes the tool of `mode`; the ring shows where it goes.
void Phase6_HowtoCleanaCopperPan::pickUp(DragMode mode, Vec2 ring, float ringDelay) {
  dragMode = mode;
  // A tool still sliding back from a missed drop must not be pulled away
  // from the finger, or shrunk out of sight, by that slide.
  const Drag& d = kDrags[mode];
  sprites[d.carried]->stopAllActions();
  if (d.alsoCarried != kNoPart) sprites[d.alsoCarried]->stopAllActions();
  // For tools with Drop::kRing this ring is the target as well as the hint, so moving it moves
  // where they land. Sponge and napkin are tested against fixed rectangles instead.
  playArea->hintAnimation->RoundHint(kit::onScreen(ring), ringDelay);
}

void Phase6_HowtoCleanaCopperPan::ccTouchesMoved(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  if (dragMode == kNone) return;
  const Drag& d = kDrags[dragMode];
  Sprite* carried = sprites[d.carried];
  carried->setVisible(true);
  carried->setZOrder(d.carriedZ);
  if (dragMode == kSecondSponge) carried->setScale(LAYOUT_SCALE);
  if (d.alsoCarried != kNoPart) sprites[d.alsoCarried]->setZOrder(d.alsoZ);
  if (dragMode == kNapkin) playArea->hintAnimation->setZOrder(150);
  if (d.button != kNoPart) {
    Sprite* b = sprites[d.button];
    if (d.away != Away::kHide) {
      b->stopAllActions();
      b->setScale(0);
    }
    if (d.away == Away::kHide || d.away == Away::kShrinkAndHide) b->setVisible(false);
  }

  const Vec2 held = touchPoint + kit::onScreen(d.offset);
  // The limit applies to the tool or to the finger, by table row. The dish floats 70 above the
  // finger with its limit at 110: a finger at canvas y 50 puts it at 120 and it follows, while at
  // 30 it would be at 100 and stays where it was.
  const float y = d.toolLowest ? held.y : touchPoint.y;
  if (y >= d.lowest * POSY) {
    playArea->settingPanal->hideSettingPanal();
    carried->setPosition(held);
    if (d.alsoCarried != kNoPart) sprites[d.alsoCarried]->setPosition(held);
    if (d.drop == Drop::kDishMiddle) sprites[kFingerMarker]->setPosition(touchPoint);
  }
  // Runs on every move, so a tool lands as soon as it meets its target, without the finger
  // lifting. One-time placings clear dragMode, which makes later moves return early; rub and wipe
  // keep it until their work is complete, so each hit counts.
  if (dropTestHolds()) placeCarriedTool();
}

bool Phase6_HowtoCleanaCopperPan::dropTestHolds() const {
  const Drag& d = kDrags[dragMode];
  switch (d.drop) {
    case Drop::kRing:
      return sprites[d.carried]->getBoundingBox().intersectsRect(
          playArea->hintAnimation->getRoundHint()->getBoundingBox());
    case Drop::kDishMiddle:
      return sprites[d.carried]->getBoundingBox().intersectsRect(kit::onScreen(kDishMiddle));
    case Drop::kNapkinSpot: {
      // The patch starts at the finger's x and 100 above it, and is not the paper's own box. In
      // canvas units, a finger at (500, 200) gives x 500 to 550 and y 300 to 350, which covers the
      // spot at 520 to 530 by 320 to 330; a finger at (400, 200) ends at x 450 and misses.
      const Rect patch(touchPoint.x, touchPoint.y + d.offset.y * POSY, kNapkinPatch.width * POSX,
                       kNapkinPatch.height * POSY);
      return patch.intersectsRect(kit::onScreen(kNapkinSpot));
    }
  }
  return false;
}

void Phase6_HowtoCleanaCopperPan::placeCarriedTool() {
  switch (dragMode) {
    case kDish:
      placeDish();
      break;
    case kFirstSpoonful:
    case kSecondSpoonful:
      placeSpoonful(dragMode == kFirstSpoonful);
      break;
    case kVinegar:
      placeVinegar();
      break;
    case kFirstSponge:
    case kSecondSponge:
      rub();
      break;
    case kWater:
      placeWater();
      break;
    case kNapkin:
      wipe();
      break;
    default:
      break;
  }
}

void Phase6_HowtoCleanaCopperPan::ccTouchesEnded(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  playArea->settingPanal->showSettingPanal();
  if (dragMode != kNone) returnCarriedTool();
}

void Phase6_HowtoCleanaCopperPan::returnCarriedTool() {
  AudioEngine* audio = AudioEngine::getInstance();
  audio->playEffect(kPut, false);
  playArea->hintAnimation->HideRoundHint();
  const int mode = dragMode;
  dragMode = kNone;
  const Return& r = kReturns[mode];

  if (mode == kFirstSpoonful || mode == kSecondSpoonful) {
    // The salt goes back into the bowl; the bowl must be taken again.
    const Anchor& a = kAnchors[P1];
    offerTool(kSaltBowl, P1, Vec2(a.slideFrom, 0), a.slot);
    sprites[kSaltBowl]->setZOrder(1200);
    pulse(kSaltBowl);
    // Back to the step that accepts the bowl for this same spoonful: 2 returns to 1, 6 returns to
    // 5.
    stepCounter = mode == kFirstSpoonful ? 1 : 5;
    for (Part p : {kSpoon, mode == kFirstSpoonful ? kSpoonSalt1 : kSpoonSalt2})
      sprites[p]->runAction(Spawn::create(
          {MoveTo::create(kReturnTime, kit::onScreen(kSpoonRest)), scaleTo(kReturnTime, 0)}));
    return;
  }

  // Rubbing progress is not undone here: the mix layer keeps its tag and opacity, and the paper
  // its tag, so the next try carries on from there.
  if (r.stopsRubSound) audio->stopEffect(rubSoundId);
  sprites[kDrags[mode].carried]->runAction(
      Sequence::create({MoveTo::create(kReturnTime, points[r.to]), Hide::create()}));
  showAndPulseLater(r.button, r.offerAgain);
}

void Phase6_HowtoCleanaCopperPan::phaseDone() {
  // Input ends here, seven seconds after the closing narration began.
  setTouchEnabled(false);
  playArea->settingPanal->hideSettingPanal();
  playArea->particleSetup->ResetParticle(true, Vec2(0, 0), 0.1f);
}
