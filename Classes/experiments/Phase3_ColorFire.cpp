/*
 * Runs an experiment as one numbered sequence: five bowls are dragged onto the table, a bottle is
 * poured over each, then a lighter sets them alight one after another. stepCounter decides which
 * item answers a touch, and currentIndex names the spot or bowl that the item is meant for. A
 * touch begins a drag, a move completes it as soon as the item meets its target, and a release
 * that still finds a drag flag set is a miss. Completed steps switch touches off and schedule
 * zoomInOut, which switches them on again and pulses the next item.
 */
#include "experiments/Phase3_ColorFire.h"

#include <array>
#include <cstdio>
#include <string>

#include "engine/actions.h"
#include "engine/audio.h"
#include "experiments/Phase3_ColorFire_Tables.h"
#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "shell/ExperimentKit.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

using namespace engine;
using namespace color_fire;

namespace {

// ------------------------------------------------------------------ steps
// 0-4 bowls, 5 first bottle drop, 6-14 pours (even) and bottle moves (odd),
// 15 first lighter drop, 16 the ignite tap, 17-20 lighting bowls 2-5.
constexpr int kLastBowlStep = 4, kFirstBottleStep = 5, kLastPourStep = 14;
// kAllLit is reached just for a moment: the fourth drop after the ignite tap raises the step from
// 20 to 21, and dropLighter then calls finish(), which replaces it with kFinished.
constexpr int kFirstLighterStep = 15, kIgniteStep = 16, kLastLighterStep = 20, kAllLit = 21;

// Pours fall on 6, 8, 10, 12 and 14, one for each bowl, so step 10 is the pour over the third
// bowl.
bool isPourStep(int s) {
  return s >= 6 && s <= kLastPourStep && s % 2 == 0;
}
// Moves fall on 7, 9, 11 and 13, four in all, because the drag at step 5 already brings the bottle
// to the first bowl.
bool isBottleMoveStep(int s) {
  return s >= 7 && s <= 13 && s % 2 == 1;
}

// Held items float off the finger; the drop tests use rectangles whose
// lower-left corner is at the touch.
const Vec2 kBowlHeld(0, 150), kBottleHeld(-30, 120), kLighterHeld(-100, -100),
    kProbeHeld(-240, -240);
// These sizes are in design units; fingerAt scales them. They are set against the held offsets
// above: the bowl hangs 150 above the finger, so its box reaches upward from the touch.
const Size kBowlFinger(50, 60), kBottleFinger(30, 110);

Rect fingerAt(Vec2 touch, Size size) {
  return Rect(touch, Size(size.width * POSX, size.height * POSY));
}
// The bottle's standing pose. Rotation 0 is the pouring pose, so pour() turns it to 0 and then
// back to this angle.
constexpr float kBottleAngle = 76;

const char* kTap = "tap button.mp3";
const char* kPut = "put.mp3";
const char* kLighterClick = "lighter.mp3";

constexpr float kRingDelay = 0.1f, kBurstDelay = 0.1f;
// The swap back into the drawer comes at 0.4 s, shortly before the 0.5 s slide home has run out.
constexpr float kReturnTime = 0.5f, kSwapBackDelay = 0.4f;
constexpr float kFlameFrame = 0.05f;
// At 0.05 s a frame, the 38 frames make a loop of 1.9 s.
constexpr int kFlameFrames = 38;

// Picture of flame frame n of bowl k (1-based), k = 6 for the second colour.
std::string flameFrame(int k, int n) {
  // The longest name used, with bowl 6 and frame 38, takes 24 characters and the closing zero,
  // well inside the buffer.
  char name[64];
  std::snprintf(name, sizeof name, "Phase3_tool%d_Flame%d.png", k, n);
  return name;
}
std::string bowlPicture(const char* pattern, int k) {
  return kit::numbered(pattern)(k);
}

// A flame that flickers for ever and shows itself softly.
void kindle(Sprite* flame, int k, float fadeIn) {
  // The flicker never ends, so the fade cannot follow it in one sequence; both run side by side on
  // the sprite. The flame must start at opacity 0, as createBowls leaves it, for the 0.7 s wait to
  // be dark.
  flame->runAction(RepeatForever::create(
      kit::frameAnimation(1, kFlameFrames, kFlameFrame, [k](int n) { return flameFrame(k, n); })));
  flame->runAction(Sequence::create({DelayTime::create(0.7f), FadeIn::create(fadeIn)}));
}

// The short squeeze a picked item gives under the finger.
FiniteTimeAction* squeeze() {
  // Ends at exactly POSX, POSY, so an item whose pulse was cut short at an odd scale is back at
  // its normal size after 0.4 s.
  return Sequence::create(
      {ScaleTo::create(0.2f, 0.95f * POSX, 0.95f * POSY), ScaleTo::create(0.2f, POSX, POSY)});
}

Vec2 spot(int i) {
  return kit::onScreen(kSpots[i]);
}
Vec2 offset(Vec2 p, float dx, float dy) {
  return p + kit::onScreen(dx, dy);
}

}  // namespace

Scene* Phase3_ColorFire::scene() {
  Scene* s = Scene::create();
  s->addChild(Phase3_ColorFire::create());
  return s;
}

bool Phase3_ColorFire::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  // Touches stay off until the first zoomInOut, three seconds in, so nothing can be taken while
  // the opening cue plays.
  setTouchEnabled(false);
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  grabZOrder = 1000;
  GoogleAnalytics::sendScreen("Fizzbench_Phase3_ColorFire");

  // Comes before the create functions, which hang their sprites on the play area, and before
  // handIn, which passes tools to it.
  playArea = PlayArea::create();
  addChild(playArea);

  createTools();
  for (int i = 0; i <= 3; ++i) handIn(i);  // bowls 1-4: four drawers, one drawer sound
  createBowls();
  createApparatus();

  // setAudio and setSFX read their selectors when the timer fires, not when it is set. A selector
  // changed in between therefore changes what is heard.
  narrationSelector = 1;
  scheduleOnce(&Phase3_ColorFire::setAudio, 0.5f);
  effectSelector = 3;  // the copper sulphate is announced with the first cue
  scheduleOnce(&Phase3_ColorFire::setSFX, 3.0f);
  scheduleOnce(&Phase3_ColorFire::zoomInOut, 3.0f);
  return true;
}

void Phase3_ColorFire::createTools() {
  for (int i = 0; i < kToolCount; ++i) {
    Sprite* t = Sprite::create(kit::numbered("Phase3_PanelImage%d.png")(i + 1));
    t->setScale(POSX, POSY);
    // Tools start dimmed; zoomInOut brings one to full opacity when its turn comes.
    t->setOpacity(150);
    t->setPosition(kit::kParkedTool);
    playArea->addChild(t, 100);
    tools[i] = t;
  }
}

// The parts inside a bowl keep the bowl picture's own scale: the bowl's
// scale already carries them onto the screen.
void Phase3_ColorFire::createBowls() {
  for (int i = 0; i < kBowlCount; ++i) {
    const int k = i + 1;
    const Bowl& b = kBowls[i];
    Sprite* back = Sprite::create(bowlPicture("Phase3_tool%d_bowlBack.png", k));
    back->setScale(POSX, POSY);
    back->setPosition(kit::kParkedTool);
    // Stays hidden until beginBowl shows it in place of the drawer picture.
    back->setVisible(false);
    playArea->addChild(back, 100);
    bowls[i] = back;

    powders[i] = Sprite::create(bowlPicture("Phase3_tool%d_bowlBefore.png", k));
    powders[i]->setPosition(kPowderX, b.powderY);
    back->addChild(powders[i]);

    // Added between the powder and the front picture, so the flame is drawn over the powder and
    // behind the bowl's front edge.
    flames[i] = Sprite::create(flameFrame(k, 1));
    flames[i]->setPosition(b.flame);
    flames[i]->setOpacity(0);
    back->addChild(flames[i]);

    Sprite* front = Sprite::create(bowlPicture("Phase3_tool%d_bowlFront.png", k));
    front->setPosition(kPowderX, b.powderY);
    back->addChild(front);
  }
  // Belongs to the first bowl and moves with it, so the loop above must already have made that
  // bowl. It waits at opacity 0 for changeFlame.
  Sprite* second = Sprite::create(flameFrame(6, 1));
  second->setPosition(kSecondFlame);
  second->setOpacity(0);
  bowls[0]->addChild(second);
  flames[kSecondFlameIndex] = second;
}

void Phase3_ColorFire::createApparatus() {
  overlay = Sprite::create("Phase3_Transperent.png");
  overlay->setScale(2 * POSX, 2 * POSY);
  overlay->setPosition(kit::onScreen(512, 384));
  overlay->setOpacity(0);
  // At 99 the overlay lies just below the tools and bowls, which start at 100. dropLighter relies
  // on this when it puts the frame at 98.
  playArea->addChild(overlay, 99);

  bottle = Sprite::create("Phase3_mithenolBottal.png");
  bottle->setScale(POSX, POSY);
  bottle->setRotation(kBottleAngle);
  bottle->setPosition(kit::kParkedTool);
  bottle->setVisible(false);
  playArea->addChild(bottle, 1000);
  stream = Sprite::create("Phase3_mithenolFlow.png");
  stream->setPosition(118, 80);
  stream->setOpacity(0);
  // Drawn behind the bottle and carried by its position, scale and rotation, so pour() only has to
  // fade it.
  bottle->addChild(stream, -1);

  lighter = Sprite::create("Phase3_Lighter_off.png");
  lighter->setScale(POSX, POSY);
  lighter->setPosition(kit::kParkedTool);
  lighter->setVisible(false);
  playArea->addChild(lighter, 1000);
  lighterFlame = Sprite::create("Phase3_Lighter_Fire_Animation_1.png");
  lighterFlame->setPosition(-20, -10);
  lighterFlame->setOpacity(0);
  lighter->addChild(lighterFlame, 0);

  // Never shown: its small box is the lighter's tip when it meets a bowl.
  probe = Sprite::create("Phase2_panelInPlayArea1.png");
  probe->setScale(0.1f * POSX, 0.1f * POSY);
  probe->setPosition(kit::kParkedTool);
  probe->setVisible(false);
  playArea->addChild(probe, 1000);
}

void Phase3_ColorFire::handIn(int i) {
  playArea->setTool(tools[i], kit::onScreen(kTools[i].from), kit::onScreen(kTools[i].to),
                    kTools[i].slot);
}

// ------------------------------------------------------------------ cues and sounds

void Phase3_ColorFire::zoomInOut() {
  // This is where touches come back after a drop, a pour or a missed bottle move, so each of those
  // has to schedule this function or the experiment would stand still.
  setTouchEnabled(true);
  // The step doubles as the tool index here: the bowls must be tools 0 to 4 and the bottle tool 5.
  if (stepCounter <= kFirstBottleStep) {
    tools[stepCounter]->setOpacity(255);
    tools[stepCounter]->runAction(kit::pulse(0.92f, 0.4f));
  } else if (stepCounter <= kLastPourStep) {
    bottle->runAction(kit::pulse(0.95f, 0.4f));
  } else if (stepCounter == kFirstLighterStep) {
    tools[kLighterTool]->setOpacity(255);
    tools[kLighterTool]->runAction(kit::pulse(1.07f, 0.4f));
  } else {
    lighter->runAction(kit::pulse(1.07f, 0.4f));
  }
}

void Phase3_ColorFire::setAudio() {
  AudioEngine* audio = AudioEngine::getInstance();
  // Stops the previous narration even when the selector turns out to be out of range, so an
  // invalid selector gives silence. Entry 0 is never played.
  audio->stopEffect(narrationEffectId);
  if (narrationSelector < 1 || narrationSelector >= static_cast<int>(kNarrations.size())) return;
  narrationEffectId = audio->playEffect(kNarrations[narrationSelector], false);
}

void Phase3_ColorFire::setSFX() {
  if (effectSelector < 1 || effectSelector >= static_cast<int>(kEffects.size())) return;
  const Effect& e = kEffects[effectSelector];
  const unsigned id = AudioEngine::getInstance()->playEffect(e.file, e.loop);
  // An effect marked as narration leaves its id here, so the next setAudio cuts it off instead of
  // talking over it.
  if (e.narration) narrationEffectId = id;
}

// ------------------------------------------------------------------ touches

void Phase3_ColorFire::ccTouchesBegan(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  // The order matters little for correctness, since each function checks the step itself and
  // returns false when the touch is not for it.
  if (beginBowl() || beginBottle()) return;
  beginLighter();
}

// Shows `item` in the hand, on top of everything picked before.
void Phase3_ColorFire::pickUp(Sprite* item) {
  AudioEngine::getInstance()->playEffect(kTap, false);
  item->setVisible(true);
  // The counter only grows, so the item taken last lies above those taken earlier, even after they
  // have been put down.
  item->setZOrder(++grabZOrder);
  // Whatever it was doing (sliding home after a miss, pulsing) must not
  // pull it away from the finger.
  item->stopAllActions();
  item->runAction(squeeze());
  // A miss may still have its swap pending. If the item is caught again within those 0.4 s, the
  // swap would hide it in the child's hand and show the drawer picture.
  unschedule(&Phase3_ColorFire::touchEnded);
}

bool Phase3_ColorFire::beginBowl() {
  for (int i = 0; i < kBowlCount; ++i) {
    // Only the bowl whose index equals the step can be taken, so the bowls go out in a fixed
    // order.
    if (stepCounter != i || !tools[i]->getBoundingBox().containsPoint(touchPoint)) continue;
    currentIndex = i;
    draggingBowl = true;
    tools[i]->setVisible(false);
    pickUp(bowls[i]);
    bowls[i]->setPosition(offset(touchPoint, kBowlHeld.x, kBowlHeld.y));
    playArea->hintAnimation->RoundHint(spot(i), kRingDelay);
    return true;
  }
  return false;
}

bool Phase3_ColorFire::beginBottle() {
  if (stepCounter == kFirstBottleStep) {
    if (!tools[kBottleTool]->getBoundingBox().containsPoint(touchPoint)) return false;
    // The bottle's spots follow on from the bowls' own. From here pour() moves currentIndex on by
    // one each time.
    currentIndex = kFirstBottleSpot;
    draggingBottle = true;
    tools[kBottleTool]->setVisible(false);
    pickUp(bottle);
    bottle->setPosition(offset(touchPoint, kBottleHeld.x, kBottleHeld.y));
    playArea->hintAnimation->RoundHint(spot(currentIndex), kRingDelay);
    return true;
  }
  // While it fades away at the end the bottle is no longer there to take.
  const bool onBottle =
      bottle->getOpacity() > 100 && bottle->getBoundingBox().containsPoint(touchPoint);
  if (!onBottle) return false;
  // A pour needs no drag: touching the bottle is enough, and pour() moves the step on at once.
  if (isPourStep(stepCounter)) {
    pour();
    return true;
  }
  if (!isBottleMoveStep(stepCounter)) return false;
  // The bottle is already visible and on top, so pickUp is not needed; only its sound, squeeze and
  // cancelled timers are repeated here.
  draggingBottle = true;
  AudioEngine::getInstance()->playEffect(kTap, false);
  bottle->stopAllActions();
  bottle->runAction(squeeze());
  bottle->setPosition(offset(touchPoint, kBottleHeld.x, kBottleHeld.y));
  playArea->hintAnimation->RoundHint(spot(currentIndex), kRingDelay);
  unschedule(&Phase3_ColorFire::touchEnded);
  // A pulse still pending from before would otherwise start on the bottle while it is being
  // dragged.
  unschedule(&Phase3_ColorFire::zoomInOut);
  return true;
}

bool Phase3_ColorFire::beginLighter() {
  const bool onLighter = lighter->getBoundingBox().containsPoint(touchPoint);
  if (stepCounter == kFirstLighterStep) {
    if (!tools[kLighterTool]->getBoundingBox().containsPoint(touchPoint)) return false;
    // The five pours have left currentIndex five past the first bottle spot, so it goes back to
    // the first bowl for the lighter's round.
    currentIndex = kFirstBottleSpot;
    tools[kLighterTool]->setVisible(false);
  } else if (stepCounter == kIgniteStep) {
    // The lighter already rests at the first bowl, so this step is a tap. A touch elsewhere
    // changes nothing.
    if (onLighter) ignite();
    return onLighter;
  } else if (stepCounter > kIgniteStep && stepCounter <= kLastLighterStep) {
    if (!onLighter) return false;
    unschedule(&Phase3_ColorFire::zoomInOut);
  } else {
    return false;
  }
  draggingLighter = true;
  pickUp(lighter);
  lighter->setPosition(offset(touchPoint, kLighterHeld.x, kLighterHeld.y));
  probe->setPosition(offset(touchPoint, kProbeHeld.x, kProbeHeld.y));
  // Bowl 5 is near the right edge: its ring comes in a little.
  const float ringX = stepCounter == kLastLighterStep ? 90 : 130;
  playArea->hintAnimation->RoundHint(offset(spot(currentIndex), ringX, 130), kRingDelay);
  return true;
}

void Phase3_ColorFire::ccTouchesMoved(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  // The range test keeps currentIndex inside the arrays it indexes below.
  if (draggingBowl && currentIndex < kBowlCount) {
    playArea->settingPanal->hideSettingPanal();
    bowls[currentIndex]->setPosition(offset(touchPoint, kBowlHeld.x, kBowlHeld.y));
    const Vec2 s = kSpots[currentIndex];
    // The drop happens on contact, without waiting for release. In design units the target runs
    // from 59 left of the spot to 121 right, and the finger box is 50 wide, so a touch counts from
    // about 109 left to 121 right.
    if (fingerAt(touchPoint, kBowlFinger)
            .intersectsRect(kit::onScreen(Rect(s.x - 59, s.y - 59, 180, 110))))
      dropBowl();
  } else if (draggingBottle && currentIndex >= kFirstBottleSpot && currentIndex < kSpotCount) {
    playArea->settingPanal->hideSettingPanal();
    bottle->setPosition(offset(touchPoint, kBottleHeld.x, kBottleHeld.y));
    const Vec2 s = kSpots[currentIndex];
    // The target reaches 120 below the spot because the bottle is held 120 above the finger, which
    // is therefore low when the bottle is in place.
    if (fingerAt(touchPoint, kBottleFinger)
            .intersectsRect(kit::onScreen(Rect(s.x - 59, s.y - 120, 120, 170))))
      dropBottle();
  } else if (draggingLighter && currentIndex >= kFirstBottleSpot && currentIndex < kSpotCount) {
    playArea->settingPanal->hideSettingPanal();
    lighter->setPosition(offset(touchPoint, kLighterHeld.x, kLighterHeld.y));
    probe->setPosition(offset(touchPoint, kProbeHeld.x, kProbeHeld.y));
    // The lighter is aimed with its tip, far from the finger, so the hidden probe is tested
    // against the bowl itself instead of a box around the touch. Subtracting kFirstBottleSpot
    // turns the spot index into a bowl index.
    Sprite* target = bowls[currentIndex - kFirstBottleSpot];
    if (probe->getBoundingBox().intersectsRect(target->getBoundingBox())) dropLighter();
  }
}

void Phase3_ColorFire::ccTouchesEnded(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  SettingPanal* settings = playArea->settingPanal;
  HintAnimation* hints = playArea->hintAnimation;
  // A successful drop has already cleared its flag, so whichever branch runs here handles a miss.
  // The step stays as it was and the same item can be tried again.
  if (draggingBowl) {
    settings->showSettingPanal();
    if (currentIndex < kBowlCount)
      bowls[currentIndex]->runAction(
          MoveTo::create(kReturnTime, kit::onScreen(kBowlHomes[currentIndex])));
    draggingBowl = false;
    hints->HideRoundHint();
    unschedule(&Phase3_ColorFire::touchEnded);
    scheduleOnce(&Phase3_ColorFire::touchEnded, kSwapBackDelay);
  } else if (draggingBottle) {
    draggingBottle = false;
    settings->showSettingPanal();
    hints->HideRoundHint();
    unschedule(&Phase3_ColorFire::touchEnded);
    scheduleOnce(&Phase3_ColorFire::touchEnded, kSwapBackDelay);
    // At the first step the bottle came from a drawer and goes home, and touchEnded swaps the
    // pictures. On later moves touchEnded only adds the sound.
    if (stepCounter == kFirstBottleStep) {
      bottle->runAction(MoveTo::create(kReturnTime, kit::onScreen(kBottleHome)));
    } else {
      // Back to the bowl it last poured on, where the child can take it again.
      bottle->runAction(
          EaseBackOut::create(MoveTo::create(kReturnTime, offset(spot(currentIndex - 1), 0, 77))));
      scheduleOnce(&Phase3_ColorFire::zoomInOut, 0.5f);
      // Off while the bottle slides back; the zoomInOut scheduled above turns touches on again
      // after 0.5 s.
      setTouchEnabled(false);
    }
  } else if (draggingLighter) {
    draggingLighter = false;
    settings->showSettingPanal();
    hints->HideRoundHint();
    if (stepCounter == kFirstLighterStep) {
      lighter->runAction(MoveTo::create(kReturnTime, kit::onScreen(kLighterHome)));
      unschedule(&Phase3_ColorFire::touchEnded);
      scheduleOnce(&Phase3_ColorFire::touchEnded, kSwapBackDelay);
    } else {
      // currentIndex already names the next bowl, so the lighter returns to the one before. At
      // step 17, for example, that is the first bowl.
      lighter->runAction(
          EaseBackOut::create(MoveTo::create(kReturnTime, offset(spot(currentIndex - 1), 90, 67))));
      scheduleOnce(&Phase3_ColorFire::zoomInOut, 0.5f);
      // Played directly, because touchEnded, which makes this sound for the other misses, is not
      // scheduled here.
      AudioEngine::getInstance()->playEffect(kPut, false);
    }
  }
}

// 0.4 s after a miss: the item taken from a drawer goes back into it.
void Phase3_ColorFire::touchEnded() {
  AudioEngine::getInstance()->playEffect(kPut, false);
  // At later steps no branch applies: the item stays on the table and only the sound is heard.
  if (stepCounter <= kLastBowlStep) {
    tools[stepCounter]->setVisible(true);
    bowls[stepCounter]->setVisible(false);
  } else if (stepCounter == kFirstBottleStep) {
    tools[kBottleTool]->setVisible(true);
    bottle->setVisible(false);
  } else if (stepCounter == kFirstLighterStep) {
    tools[kLighterTool]->setVisible(true);
    lighter->setVisible(false);
  }
}

// ------------------------------------------------------------------ bowls

void Phase3_ColorFire::dropBowl() {
  Sprite* b = bowls[currentIndex];
  b->stopAllActions();
  // Stopping the actions may have frozen the squeeze halfway, so the normal scale is set by hand.
  b->setScale(POSX, POSY);
  ++narrationSelector;
  scheduleOnce(&Phase3_ColorFire::setAudio, 1.7f);
  scheduleOnce(&Phase3_ColorFire::zoomInOut, 1.7f);
  setTouchEnabled(false);
  AudioEngine::getInstance()->playEffect(kPut, false);
  playArea->settingPanal->showSettingPanal();
  ++stepCounter;
  playArea->hintAnimation->HideRoundHint();
  const Vec2 s = spot(currentIndex);
  b->runAction(EaseBackOut::create(MoveTo::create(0.5f, offset(s, 0, 77))));
  playArea->particleSetup->ResetParticle(false, s, kBurstDelay);
  // The step has already been raised, so case 1 means that the first bowl has landed.
  switch (stepCounter) {
    case 1:
      playArea->closeTool(1);
      break;
    case 2:
      playArea->closeTool(3);
      break;
    case 3:
      // The long name of the third powder gets the time to be read.
      playArea->closeTool(6);
      scheduleOnce(&Phase3_ColorFire::setAudio, 3.0f);
      scheduleOnce(&Phase3_ColorFire::zoomInOut, 3.0f);
      break;
    case 4:
      playArea->closeTool(8);
      // The fifth bowl and the bottle are handed in only now, once the first four bowls are on the
      // table.
      handIn(4);
      handIn(kBottleTool);
      break;
    case 5:
      playArea->closeTool(1);
      break;
  }
  // Ends the drag, so later moves of the same finger cannot drop the bowl twice and its release is
  // not taken for a miss.
  draggingBowl = false;
}

// ------------------------------------------------------------------ ethanol

void Phase3_ColorFire::dropBottle() {
  tools[kBottleTool]->setVisible(false);
  bottle->stopAllActions();
  bottle->setScale(POSX, POSY);
  bottle->setVisible(true);
  draggingBottle = false;
  playArea->settingPanal->showSettingPanal();
  scheduleOnce(&Phase3_ColorFire::zoomInOut, 0.5f);
  setTouchEnabled(false);
  playArea->hintAnimation->HideRoundHint();
  const Vec2 s = spot(currentIndex);
  bottle->runAction(EaseBackOut::create(MoveTo::create(0.5f, offset(s, 0, 77))));
  playArea->particleSetup->ResetParticle(false, offset(s, 35, 25), kBurstDelay);
  // Turns an odd step into a pour step, 5 into 6 or 7 into 8, so the next touch on the bottle
  // pours.
  ++stepCounter;
  if (stepCounter == kFirstBottleStep + 1) playArea->closeTool(6);
}

// The bottle leans over the bowl, ethanol runs onto the powder, and the
// bottle rights itself again.
void Phase3_ColorFire::pour() {
  effectSelector = kSpray;
  // At 0.8 s the bottle has leaned over for 0.5 s and the stream has faded in for 0.3 s. The
  // powder changes at the same moment.
  scheduleOnce(&Phase3_ColorFire::setSFX, 0.8f);
  if (stepCounter == 6) {
    narrationSelector = kEthanolRepeat;
    scheduleOnce(&Phase3_ColorFire::setAudio, 2.5f);
  }
  AudioEngine::getInstance()->playEffect(kTap, false);
  const Vec2 s = spot(currentIndex);
  bottle->stopAllActions();
  // Leaning, holding and righting take 0.5, 1.5 and 0.5 s. The 2.5 s timers below count on this
  // total, so they have to change with it. The scaling undoes a pulse that was cut off.
  bottle->runAction(Sequence::create(
      {Spawn::create({MoveTo::create(0.5f, offset(s, 15, -25)), ScaleTo::create(0.5f, POSX, POSY),
                      RotateTo::create(0.5f, 0)}),
       DelayTime::create(1.5f),
       Spawn::create({RotateTo::create(0.5f, kBottleAngle),
                      EaseBackOut::create(MoveTo::create(0.5f, offset(s, 0, 77)))})}));
  stream->runAction(
      Sequence::create({DelayTime::create(0.5f), FadeIn::create(0.3f), FadeOut::create(0.3f)}));
  scheduleOnce(&Phase3_ColorFire::zoomInOut, 2.5f);
  setTouchEnabled(false);

  // Taken before currentIndex moves on; afterwards it would name the next bowl.
  const int b = currentIndex - kFirstBottleSpot;  // the bowl under the bottle
  playArea->particleSetup->ResetParticle(false, spot(b), 1.2f);
  // the powder darkens, soaked
  Animate* wet =
      kit::frameAnimation(b + 1, b + 1, 0.1f, kit::numbered("Phase3_tool%d_bowlAfter.png"));
  powders[b]->runAction(Sequence::create({DelayTime::create(0.8f), wet}));

  ++stepCounter;
  ++currentIndex;
  if (stepCounter == kFirstLighterStep) {
    // Runs beside the pouring sequence and waits out its 2.5 s, so the bottle fades only once it
    // is upright again.
    bottle->runAction(Sequence::create({DelayTime::create(2.5f), FadeOut::create(1.0f)}));
    handIn(kLighterTool);
    narrationSelector = kLighterNarration;
    scheduleOnce(&Phase3_ColorFire::setAudio, 2.5f);
  }
}

// ------------------------------------------------------------------ fire

// At the first bowl: a click, the lighter's own flame, and the first powder
// catches; seven seconds later its flame turns blue.
void Phase3_ColorFire::ignite() {
  narrationSelector = kLighterRepeat;
  scheduleOnce(&Phase3_ColorFire::setAudio, 1.5f);
  effectSelector = kCrackle;
  scheduleOnce(&Phase3_ColorFire::setSFX, 0.7f);
  AudioEngine::getInstance()->playEffect(kLighterClick, false);
  // The first bowl is lit here and not by dropLighter, so both counters move on: the step becomes
  // 17 and the next target is the second bowl.
  ++currentIndex;
  ++stepCounter;
  lighter->stopAllActions();
  lighter->setScale(POSX, POSY);
  lighter->setTexture("Phase3_Lighter_On.png");
  lighterFlame->setOpacity(255);
  lighterFlame->runAction(RepeatForever::create(
      kit::frameAnimation(3, 5, 0.15f, kit::numbered("Phase3_Lighter_Fire_Animation_%d.png"))));
  setTouchEnabled(false);
  scheduleOnce(&Phase3_ColorFire::zoomInOut, 1.5f);
  kindle(flames[0], 1, 0.7f);
  // The delay runs on its own timer, so the change of colour comes even while the child is already
  // lighting other bowls.
  scheduleOnce(&Phase3_ColorFire::changeFlame, 7.0f);
}

void Phase3_ColorFire::dropLighter() {
  unschedule(&Phase3_ColorFire::touchEnded);
  lighter->stopAllActions();
  lighter->setScale(POSX, POSY);
  lighter->setVisible(true);
  draggingLighter = false;
  playArea->settingPanal->showSettingPanal();
  scheduleOnce(&Phase3_ColorFire::zoomInOut, 1.5f);
  setTouchEnabled(false);
  playArea->hintAnimation->HideRoundHint();
  const Vec2 s = spot(currentIndex);
  lighter->runAction(EaseBackOut::create(MoveTo::create(0.5f, offset(s, 90, 67))));
  playArea->particleSetup->ResetParticle(false, offset(s, 145, 130), kBurstDelay);
  // At the first drop this gives 16 and the lighter only waits for its tap. Later drops, which
  // give 18 to 21, light their bowl straight away.
  ++stepCounter;
  if (stepCounter == kIgniteStep) {
    // The table goes dark so the coloured flames glow; the frame goes
    // under the dark too.
    playArea->closeTool(1);
    overlay->runAction(FadeIn::create(1.0f));
    // Only the first child at the frame's depth is moved, and the loop ends at once, so it does
    // not go on through a list whose order may just have changed.
    for (Node* c : playArea->getChildren())
      if (c->getZOrder() == PlayArea::kFrameZ) {
        c->setZOrder(98);
        break;
      }
  } else {
    // Must come before currentIndex is raised, since it lights the bowl the lighter has just
    // reached.
    lightBowl(currentIndex - kFirstBottleSpot);
    ++currentIndex;
    effectSelector = kCrackle;
    scheduleOnce(&Phase3_ColorFire::setSFX, 0.7f);
  }
  if (stepCounter == kAllLit) finish();
}

void Phase3_ColorFire::lightBowl(int b) {
  // Bowls count from 0 and their pictures from 1, so bowl 1 burns with the frames of tool 2.
  kindle(flames[b], b + 1, 0.7f);
}

// All five burn: the lighter goes away, the dark turns slowly, the child
// hears what the colours mean, and the experiment ends ten seconds later.
void Phase3_ColorFire::finish() {
  playArea->particleSetup->ResetParticle(false, kit::onScreen(930, 532), kBurstDelay);
  stepCounter = kFinished;
  // The flame is a child of the lighter but gets its own fade. The actions are made inside the
  // loop because one action can serve only one sprite.
  for (Sprite* n : {lighter, lighterFlame})
    n->runAction(Sequence::create({DelayTime::create(2.0f), FadeOut::create(1.0f)}));
  scheduleOnce(&Phase3_ColorFire::levelComplete, 10.0f);
  narrationSelector = kObserve;
  scheduleOnce(&Phase3_ColorFire::setAudio, 0.5f);
  overlay->runAction(RepeatForever::create(RotateTo::create(140.0f, 720)));
}

// The copper flame fades into the blue one.
void Phase3_ColorFire::changeFlame() {
  Sprite* blue = flames[kSecondFlameIndex];
  blue->runAction(RepeatForever::create(
      kit::frameAnimation(1, kFlameFrames, kFlameFrame, [](int n) { return flameFrame(6, n); })));
  blue->runAction(Sequence::create({DelayTime::create(0.7f), FadeIn::create(0.7f)}));
  blue->runAction(Sequence::create({DelayTime::create(0.7f), FadeIn::create(4.0f)}));
  // The first flame keeps flickering while it fades, from 7.7 to 11.7 s after the ignite tap.
  flames[0]->runAction(Sequence::create({DelayTime::create(0.7f), FadeOut::create(4.0f)}));
}

void Phase3_ColorFire::levelComplete() {
  setTouchEnabled(false);
  playArea->settingPanal->hideSettingPanal();
  playArea->particleSetup->ResetParticle(true, Vec2(0, 0), 0);
}
