/*
 * Builds the teapot experiment's scene and runs its timed cues and sounds. init creates the play
 * area first, because the drawer icons, table items and close-up panel are added to it.
 * stepCounter ties the parts together: zoomInOut moves it from 0 to 1, the touch handlers move it
 * on from there, and zoomInOut and touchEnded both use it to choose their item. The sound methods
 * take no arguments, so the matching selector must be set beforehand and keep its value until the
 * scheduled call runs.
 */
#include "experiments/Phase4_TeaPot.h"

#include <vector>

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "experiments/Phase4_TeaPot_Tables.h"
#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "shell/ExperimentKit.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

using namespace engine;
using namespace phase4;

Scene* Phase4_TeaPot::scene() {
  Scene* s = Scene::create();
  s->addChild(Phase4_TeaPot::create());
  return s;
}

bool Phase4_TeaPot::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  // Touches stay off until the first zoomInOut, 3 s from now, turns them on.
  setTouchEnabled(false);
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  // Starts above the table items' z of 100 to 106, so each ++grabZOrder puts the latest item on
  // top of them.
  grabZOrder = 1000;
  GoogleAnalytics::sendScreen("Fizzbench_Phase4_TeaPot");

  playArea = PlayArea::create();
  addChild(playArea);
  createTools();
  createTableItems();
  createPanel();

  narrationSelector = 1;
  scheduleOnce(&Phase4_TeaPot::setAudio, 0.5f);
  effectSelector = 4;
  scheduleOnce(&Phase4_TeaPot::setSFX, 3.0f);
  scheduleOnce(&Phase4_TeaPot::zoomInOut, 3.0f);
  return true;
}

// `at` is a layout point and is converted here. kParkedTool is set as it stands, so callers that
// park a sprite pass {} and set its position afterwards.
Sprite* Phase4_TeaPot::addSprite(Node* parent, const char* file, Vec2 at, int z) {
  Sprite* s = Sprite::create(file);
  s->setScale(POSX, POSY);
  s->setPosition(kit::onScreen(at));
  parent->addChild(s, z);
  return s;
}

void Phase4_TeaPot::createTools() {
  for (int k = 0; k < kToolCount; ++k) {
    char file[32];
    std::snprintf(file, sizeof file, "phase4OnPanel_img%d.png", k + 1);
    Sprite* icon = Sprite::create(file);
    icon->setScale(POSX, POSY);
    // Dimmed until zoomInOut raises the icon to 255 at its step.
    icon->setOpacity(150);
    icon->setPosition(kit::kParkedTool);
    playArea->addChild(icon, 100);
    tools[k] = icon;
    playArea->setTool(icon, kit::onScreen(kTools[k].from), kit::onScreen(kTools[k].to),
                      kTools[k].slot);
  }
}

// Pictures that belong to a table item sit in its own picture's coordinates
// and take its scale, so they are not scaled again.
static Sprite* addPart(Sprite* parent, const char* file, Vec2 at, int z = 0) {
  Sprite* s = Sprite::create(file);
  s->setPosition(at);
  parent->addChild(s, z);
  return s;
}

void Phase4_TeaPot::createTableItems() {
  teapot = addSprite(playArea, "phase4_imgMoveJug.png", {}, 100);
  teapot->setPosition(kit::kParkedTool);
  teapot->setVisible(false);

  for (int i = 0; i < 2; ++i) {
    Sprite* c = addSprite(playArea, "phase4_imgSetCup.png", {}, 101 + i);
    c->setPosition(kit::kParkedTool);
    c->setVisible(false);
    // Present but transparent from the start; gush fades it in once the stream reaches this cup.
    cupWaters[i] = addPart(c, "phase4_imgSetCupInWater.png", {68, 87});
    cupWaters[i]->setOpacity(0);
    addPart(c, "phase4_imgSetCupBack.png", {84, 59}, -1);
    cups[i] = c;
  }

  pump = addSprite(playArea, "phase4_imgSetAir.png", {435, 210}, 103);
  pump->setVisible(false);
  addPart(pump, "phase4_imgSetAirMitter.png", {174, 85});
  needle = addPart(pump, "phase4_imgSetAirIn1.png", {81, 91});
  // The pivot sits near the lower end, so setRotation swings the needle like a gauge hand instead
  // of spinning it about its middle.
  needle->setAnchorPoint({0.5f, 0.1f});
  needle->setRotation(-113);
  pumpButton = addPart(pump, "phase4_imgSetAirButton.png", {220, 82});

  pipe = addSprite(playArea, "phase4_imgMovePipe.png", {}, 104);
  pipe->setPosition(kit::kParkedTool);
  pipe->setVisible(false);

  // A second picture of the pump's button, added to the play area so that a drag can place it in
  // screen coordinates. It is hit-tested while still hidden, so it has to lie over pumpButton.
  slider = addSprite(playArea, "phase4_imgSetAirButton.png", {481, 210}, 105);
  slider->setVisible(false);

  streams[0] = addSprite(playArea, "phase4_imgSetCupWaterAnim1_1.png", {495, 421}, 105);
  streams[1] = addSprite(playArea, "phase4_imgSetCupWaterAnim2_1.png", {452, 466}, 106);
  for (Sprite* s : streams) s->setOpacity(0);
}

// The close-up of the teapot: opened at step 5, shut once the lid is back.
void Phase4_TeaPot::createPanel() {
  panel = Layer::create();
  panel->setContentSize(Director::getInstance()->getWinSize());
  // Scaled to nothing, the close-up stays out of sight until the tap at step 5 grows it to 1.
  panel->setScale(0);
  playArea->addChild(panel, PlayArea::kFrameZ);

  backdrop = addSprite(panel, "transprant.png", {512, 384}, 0);
  backdrop->setScale(5 * POSX, 5 * POSY);
  backdrop->setOpacity(0);
  addSprite(panel, "Phase2_panelBG.png", {512, 380}, 0);
  waterJug = addSprite(panel, "phase4OnPanel_PopUpImg2.png", {347, 324}, 0);
  waterJug->setOpacity(150);
  addSprite(panel, "phase4OnPanel_PopUpImg1.png", {634, 323}, 0);
  addSprite(panel, "phase4_jugTop.png", {684, 323}, 0);
  // These pictures share z 0, so the order of adding layers them: the water goes between the pot's
  // two pictures and the lid comes last.
  waterInPot = addSprite(panel, "phase4_jugInWater.png", {683, 356}, 0);
  addSprite(panel, "phase4_jugBottom.png", {684, 323}, 0);
  lid = addSprite(panel, "phase4_jugCap.png", {684, 395}, 0);
  pouringJug = addSprite(panel, "phase4_jugAnim1.png", {}, 0);
  pouringJug->setPosition(kit::kParkedTool);
  pouringJug->setVisible(false);
  pouringWater = addSprite(panel, "phase4_jugWaterAnim2.png", {690, 410}, 0);
  pouringWater->setOpacity(0);
}

// ------------------------------------------------------------------ cues and sounds

void Phase4_TeaPot::zoomInOut() {
  // This cue also ends the touch lock set by a placement. At step 10 no case matches, so unlocking
  // is all it does.
  setTouchEnabled(true);
  Node* next = nullptr;
  float factor = 0.9f;
  switch (stepCounter) {
    case 0:
      stepCounter = 1;
      next = tools[kTeapotTool];
      break;
    case 2:
      next = tools[kFirstCupTool];
      break;
    case 3:
      next = tools[kSecondCupTool];
      break;
    case 4:
      next = tools[kPumpTool];
      break;
    case 5:
      next = teapot;
      break;
    case 7:
      next = waterJug;
      factor = 0.93f;
      break;
    case 8:
      lid->runAction(kit::pulse(0.93f, 0.3f));
      // Returns early because the lid was not dimmed and needs no change of opacity.
      return;
    case 9:
      next = tools[kPipeTool];
      factor = 0.93f;
      break;
    default:
      return;
  }
  next->setOpacity(255);
  next->runAction(kit::pulse(factor, 0.3f));
}

void Phase4_TeaPot::touchOn() {
  setTouchEnabled(true);
}

void Phase4_TeaPot::setAudio() {
  AudioEngine* audio = AudioEngine::getInstance();
  // The old narration stops even if the selector has no file: pickFrom gives null for an empty or
  // out-of-range entry, and then nothing new starts.
  audio->stopEffect(narrationEffectId);
  if (const char* file = pickFrom(kNarrations, narrationSelector))
    narrationEffectId = audio->playEffect(file, false);
}

// Has its own selector so that it can be pending together with setAudio: the first gush schedules
// narration 12 for 2 s and follow-up 3 for 7 s. Both share narrationEffectId, so the later one
// cuts the earlier.
void Phase4_TeaPot::setNextAudio() {
  AudioEngine* audio = AudioEngine::getInstance();
  audio->stopEffect(narrationEffectId);
  if (const char* file = pickFrom(kFollowUps, followUpSelector))
    narrationEffectId = audio->playEffect(file, false);
}

void Phase4_TeaPot::setSFX() {
  if (effectSelector < 1 || effectSelector >= static_cast<int>(std::size(kEffects))) return;
  const Effect& e = kEffects[effectSelector];
  const unsigned id = AudioEngine::getInstance()->playEffect(e.file, false);
  // Lets the next instruction stop this effect: the pouring sound starts 1.5 s after the jug is
  // placed and narration 8 ends it at 3 s.
  if (e.narration) narrationEffectId = id;
}

// The item let go off target has slid home: it becomes its icon again.
void Phase4_TeaPot::touchEnded() {
  // Runs 0.3 s after the release, while the 0.5 s slide home is still under way. At step 8 the
  // sound is all that happens, since the lid has no icon to turn back into.
  AudioEngine::getInstance()->playEffect(kPut, false);
  auto swapBack = [](Sprite* item, Sprite* icon) {
    item->setVisible(false);
    icon->setVisible(true);
  };
  switch (stepCounter) {
    case 1:
      swapBack(teapot, tools[kTeapotTool]);
      break;
    case 2:
      swapBack(cups[0], tools[kFirstCupTool]);
      break;
    case 3:
      swapBack(cups[1], tools[kSecondCupTool]);
      break;
    case 4:
      swapBack(pump, tools[kPumpTool]);
      break;
    case 7:
      swapBack(pouringJug, waterJug);
      break;
    case 9:
      swapBack(pipe, tools[kPipeTool]);
      break;
    default:
      break;
  }
}

void Phase4_TeaPot::levelComplete() {
  setTouchEnabled(false);
  playArea->settingPanal->hideSettingPanal();
  playArea->particleSetup->ResetParticle(true, Vec2(0, 0), 0);
}
