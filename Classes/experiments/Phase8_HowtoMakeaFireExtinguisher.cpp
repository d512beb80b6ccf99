/*
 * Builds the extinguisher scene and drives it step by step. init creates the sprites up front,
 * hidden or dimmed, and later steps reveal, move and animate them. stepCounter is the shared
 * state: a completed drop advances it and schedules nextTool, which reads it to brighten and pulse
 * the next tool and to start narrations. SetNextpanel, after the last candle is lit, and
 * settleFoam, once the foam has thinned, advance the counter here. The final step ends in
 * phaseDone, which turns touch off.
 */
#include "experiments/Phase8_HowtoMakeaFireExtinguisher.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "experiments/Phase8_HowtoMakeaFireExtinguisher_Tables.h"
#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "shell/ExperimentKit.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"
#include "shell/SoundAction.h"

using namespace engine;
using namespace phase8;

using Self = Phase8_HowtoMakeaFireExtinguisher;

Scene* Phase8_HowtoMakeaFireExtinguisher::scene() {
  Scene* s = Scene::create();
  s->addChild(Phase8_HowtoMakeaFireExtinguisher::create());
  return s;
}

bool Phase8_HowtoMakeaFireExtinguisher::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  candleSlot = kPanels[kCandlePanel0].slot;
  dragMode = kNoDrag;
  setTouchEnabled(false);

  playArea = PlayArea::create();
  addChild(playArea, 50);
  GoogleAnalytics::sendScreen("Fizzbench_Phase8_HowtoMakeaFireExtinguisher");
  // op is not a member, so a finished run leaves it at 195; settleFoam needs it back at 255 to
  // count down from.
  op = 255;
  for (int i = 0; i < kPanelCount; ++i) points[i] = kit::onScreen(kPanels[i].point);
  createPanels();
  // withPos adds pos to each jar position, so it must be set before createTableSprites runs.
  pos = 40;
  createTableSprites();

  // Four candles and the lighter wait in their drawers from the start.
  for (int i = kCandlePanel0; i <= kLighterPanel; ++i) {
    const PanelRow& row = kPanels[i];
    playArea->setTool(panels[i], points[i] + Vec2(row.slideFrom * POSX, 0), points[i], row.slot);
  }
  narrationSelector = 1;
  // The first candle is offered at 1.5 s and touch opens at 1.6 s, so no finger arrives before
  // step 0 is set up.
  scheduleOnce(&Self::nextTool, 1.5f);
  scheduleOnce(&Self::sounPlay, 1.6f);
  scheduleOnce(&Self::setTouche, 1.6f);
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));
  return true;
}

// Panels wait under the table picture until a drawer hands them over.
void Phase8_HowtoMakeaFireExtinguisher::createPanels() {
  for (int i = 0; i < kPanelCount; ++i) {
    Sprite* p = Sprite::create(kPanels[i].image);
    p->setScale(LAYOUT_SCALE);
    p->setOpacity(kDimmed);
    p->setPosition(points[i]);
    playArea->addChild(p, 0);
    panels[i] = p;
  }
}

Sprite* Phase8_HowtoMakeaFireExtinguisher::addSprite(const char* image, Vec2 at, int z) {
  Sprite* s = Sprite::create(image);
  s->setPosition(at);
  s->setScale(LAYOUT_SCALE);
  playArea->addChild(s, z);
  return s;
}

// In the order of the scene's table: later sprites of equal z draw on top.
void Phase8_HowtoMakeaFireExtinguisher::createTableSprites() {
  // One sprite stands in for whichever candle is being carried; nextTool moves it to the current
  // candle's panel.
  movingCandle = addSprite(kUnlitCandle, points[kCandlePanel0], 70);
  movingCandle->setScale(POSX, POSY);
  movingCandle->setVisible(false);

  for (int i = 0; i < kCandleCount; ++i) {
    tableCandles[i] = addSprite(kUnlitCandle, kit::onScreen(kCandles[i].place), 10);
    // Hidden by scale rather than visibility, because squash() pops a sprite into view from scale
    // 0.
    tableCandles[i]->setScale(0);
    // The flame stands on the wick, in the candle's own picture units.
    flames[i] = Sprite::create(kFlameStill);
    flames[i]->setPosition(kFlameOnWick);
    flames[i]->setVisible(false);
    tableCandles[i]->addChild(flames[i]);
    smokes[i] = addSprite(kSmokeStill, kit::onScreen(kCandles[i].smoke), 155);
    smokes[i]->setVisible(false);
  }

  lighter = addSprite(kLighterImage, kit::onScreen(850, 660), 150);
  lighter->setRotation(-40);
  lighter->setVisible(false);
  lighterFlame = Sprite::create(kLighterFlameStill);
  lighterFlame->setPosition(kLighterNozzle);
  lighterFlame->setVisible(false);
  lighter->addChild(lighterFlame, -1);

  jarGlow = addSprite(kJarGlow, withPos(515, 450), 150);
  jarBack = addSprite(kJarBack, withPos(515, 450), 150);
  // The loop variable is a reference so that the new sprites are stored in spoonfuls; a plain
  // pointer would leave the array null. Created between jarBack and jarFront at the same z, they
  // lie inside the glass.
  for (Sprite*& s : spoonfuls) {
    s = addSprite(kSodaInSpoon, kit::onScreen(kAtBox), 150);
    s->setVisible(false);
  }
  jarFront = addSprite(kJarFront, withPos(515, 450), 150);
  gasJug = addSprite(kJugStraight, withPos(515, 450), 150);
  spoon = addSprite(kSpoonImage, kit::onScreen(kAtBox), 150);
  spoon->setVisible(false);
  pouringBottle = addSprite(kPouringBottle, withPos(630, 560), 150);
  vinegarSurface = addSprite(kVinegarSurface, withPos(515, 400), 152);
  vinegarStream = addSprite(kVinegarStream, withPos(540, 525), 148);
  carriedJar = addSprite(kCarriedJar, points[kJarPanel], 148);
  for (Sprite* s : {jarGlow, jarBack, jarFront, gasJug, pouringBottle, vinegarSurface,
                    vinegarStream, carriedJar})
    s->setScale(0);

  // A bar that fills the jar from the bottom up; it belongs to the scene
  // layer, not to the table.
  vinegarFill = ProgressTimer::create(Sprite::create(kVinegarFillImage));
  vinegarFill->setType(ProgressTimerType::BAR);
  vinegarFill->setMidpoint(Vec2(0, 0));
  // A horizontal rate of 0 keeps the bar at full width while its height follows the percentage.
  vinegarFill->setBarChangeRate(Vec2(0, 1));
  vinegarFill->setPercentage(0);
  vinegarFill->setPosition(withPos(515, 453));
  vinegarFill->setScale(POSX, POSY);
  // This z is compared with the table's 50, not with the z values of the jar sprites inside the
  // table.
  addChild(vinegarFill, 150);

  foam = addSprite(kFoamImage, withPos(500, 420), 155);
  foam->setScale(0);
}

// ------------------------------------------------------------------ cues and sounds

void Phase8_HowtoMakeaFireExtinguisher::setTouche() {
  setTouchEnabled(true);
}

// The selector changes at once even when the sound is delayed, and sounPlay reads it only when it
// fires, so a later change before then decides what is heard.
void Phase8_HowtoMakeaFireExtinguisher::say(int selector, float delay) {
  narrationSelector = selector;
  if (delay <= 0)
    sounPlay();
  else
    scheduleOnce(&Self::sounPlay, delay);
}

// The previous narration is stopped before the range check, so a selector outside 1 to 8 just
// silences it. Index 0 holds a null name and must not be played.
void Phase8_HowtoMakeaFireExtinguisher::sounPlay() {
  AudioEngine* audio = AudioEngine::getInstance();
  audio->stopEffect(narrationEffectId);
  if (narrationSelector < 1 || narrationSelector >= static_cast<int>(kNarrations.size())) return;
  narrationEffectId = audio->playEffect(kNarrations[narrationSelector], false);
}

void Phase8_HowtoMakeaFireExtinguisher::putSoundAfter(float delay) {
  runAction(Sequence::create({DelayTime::create(delay), SoundAction::create(kPut, kPutLength)}));
}

// Sets up the step that stepCounter already names; apart from settleFoam's jump it leaves the
// counter alone. Drops call it through a timer so that their own animations can play first.
void Phase8_HowtoMakeaFireExtinguisher::nextTool() {
  const int s = stepCounter;
  if (s <= kLastCandleStep) {
    movingCandle->setPosition(points[s]);
    panels[s]->setOpacity(255);
    startPulse(panels[s]);
    if (s == 2) say(2, kSayAfter);
  } else if (s == kLighterStep) {
    panels[kLighterPanel]->setOpacity(255);
    startPulse(panels[kLighterPanel]);
    say(3, kSayAfter);
  } else if (s == kIgniteStep) {
    lightingIndex = 0;
    startPulse(lighter);
    say(4, kSayAfter);
  } else if (s > kIgniteStep && s < kJarStep) {
    // Steps 6, 7 and 8 give 1, 2 and 3, the rows of kLighterRows for candles 2, 1 and 0.
    lightingIndex = s - kIgniteStep;
    startPulse(lighter);
  } else if (s == kJarStep) {
    say(5, kSayAfter);
    panels[kJarPanel]->setOpacity(255);
    startPulse(panels[kJarPanel]);
    panels[kJarPanel]->setTag(1);
  } else if (s == kFirstSpoonStep) {
    panels[kBakingSodaPanel]->setOpacity(255);
    startPulse(panels[kBakingSodaPanel]);
  } else if (s == kSecondSpoonStep) {
    startPulse(spoon);
    spoon->setTag(1);
  } else if (s == kVinegarStep) {
    playArea->closeTool(kPanels[kBakingSodaPanel].slot);
    say(7, 0);
    panels[kVinegarPanel]->setOpacity(255);
    startPulse(panels[kVinegarPanel]);
    spoon->setTag(1);
  } else if (s == kFoamStep) {
    settleFoam();
  } else if (s == kFirstJugStep) {
    AudioEngine::getInstance()->playEffect(kTakeTheJug, false);
    gasJug->setScale(LAYOUT_SCALE);
    startPulse(gasJug);
    // settleFoam left the tag at 0, so this makes it 1; the later jug steps continue with 2, 3 and
    // 4.
    gasJug->setTag(gasJug->getTag() + 1);
  } else if (s <= kLastJugStep) {
    if (s == kFirstJugStep + 1) gasJug->setScale(LAYOUT_SCALE);
    startPulse(gasJug);
    gasJug->setTag(s - kFirstJugStep + 1);
  } else if (s == kFinalStep) {
    gasJug->setScale(0);
    // putOutCandle clears the smoke of the candle to the right of the one it puts out, so candle
    // 0's smoke is still rising and has to be ended here.
    smokes[0]->stopAllActions();
    smokes[0]->setVisible(false);
    AudioEngine::getInstance()->playEffect(kAllBlownOut, false);
    scheduleOnce(&Self::phaseDone, 5.0f);
  }
}

// The foam sinks and thins on each call; once thin enough it goes, the jar
// makes way for the jar of gas, and the next call offers it.
void Phase8_HowtoMakeaFireExtinguisher::settleFoam() {
  // From 255 the first call gives 225 and returns below; the second gives 195, which is no longer
  // above the limit, and ends the foam.
  op -= 30;
  foam->setOpacity(static_cast<uint8_t>(op));
  foam->runAction(MoveBy::create(0.1f, kit::onScreen(1, -5)));
  if (op > 195) return;
  foam->runAction(FadeOut::create(0.5f));
  // The list type is spelled out because a ProgressTimer and Sprites share no deducible element
  // type. The 0.6 s wait lets the foam's 0.5 s fade finish before the jar disappears.
  for (Node* n :
       std::initializer_list<Node*>{vinegarFill, vinegarSurface, jarBack, jarFront, jarGlow})
    n->runAction(Sequence::create({DelayTime::create(0.6f), ScaleTo::create(0, 0)}));
  // Moving the step on here makes the third timed call from pourVinegar take the jug branch of
  // nextTool.
  stepCounter = kFirstJugStep;
  gasJug->setTag(0);
}

void Phase8_HowtoMakeaFireExtinguisher::flicker(int candle) {
  flames[candle]->runAction(RepeatForever::create(animate(kCandles[candle].flicker)));
}
// The scheduler takes methods without arguments, so each candle has its own. They count from the
// right: anim1 is candle 3 and anim4 is candle 0.
void Phase8_HowtoMakeaFireExtinguisher::anim1() {
  flicker(3);
}
void Phase8_HowtoMakeaFireExtinguisher::anim2() {
  flicker(2);
}
void Phase8_HowtoMakeaFireExtinguisher::anim3() {
  flicker(1);
}
void Phase8_HowtoMakeaFireExtinguisher::anim4() {
  flicker(0);
}

// All four candles burn: the lighter goes and the jar, the baking soda and
// the vinegar come out of the left drawers.
void Phase8_HowtoMakeaFireExtinguisher::SetNextpanel() {
  // Running actions are stopped first so that none can change the lighter's scale after it is
  // hidden.
  lighter->stopAllActions();
  lighter->setScale(0);
  for (int i = kJarPanel; i <= kVinegarPanel; ++i) {
    const PanelRow& row = kPanels[i];
    playArea->setTool(panels[i], points[i] + Vec2(row.slideFrom * POSX, 0), points[i], row.slot);
  }
  // The jar and the baking soda arrive almost exactly where candles 0 and 1 waited, so the used
  // candle panels are moved out of the way.
  for (int i = 0; i < kCandleCount; ++i) panels[i]->setPosition(kit::kParkedTool);
  // Takes step 8 to 9, the jar step; lightCandleByDrag leaves this to us when it lights candle 0.
  ++stepCounter;
  scheduleOnce(&Self::nextTool, 0.5f);
}

void Phase8_HowtoMakeaFireExtinguisher::phaseDone() {
  setTouchEnabled(false);
  playArea->settingPanal->hideSettingPanal();
  playArea->particleSetup->ResetParticle(true, Vec2(0, 0), 0.01f);
}
