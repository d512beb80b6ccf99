#include "shell/PlayArea.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "frame/GameGlobals.h"
#include "frame/demoClass.h"
#include "frontend/LevelScreen1.h"
#include "shell/ConclusionPopup.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/SettingPanal.h"

using namespace engine;

namespace {
constexpr const char* kDrawerSound = "STONE COME OUT IN FX.mp3";
constexpr float kSlotY[PlayArea::kSlotCount / 2] = {749, 557, 364, 170, -20};
constexpr float kDrawerTravel = 100;  // layout units towards the middle
constexpr float kDrawerTime = 0.5f;

bool isLeftSlot(unsigned slot) {
  return slot < PlayArea::kSlotCount / 2;
}
}  // namespace

Scene* PlayArea::scene() {
  Scene* s = Scene::create();
  s->addChild(PlayArea::create());
  return s;
}

bool PlayArea::init() {
  if (!Layer::init()) return false;

  var_which_class = 10;
  setTouchEnabled(true);
  setKeypadEnabled(true);
  demoClass::VexPromotion_ShowHomeScreenPopup(false);

  settingPanal = SettingPanal::create();
  addChild(settingPanal, kSettingPanalZ);
  hintAnimation = HintAnimation::create();
  addChild(hintAnimation, kOverlayZ);
  particleSetup = ParticleSetup::create();
  addChild(particleSetup, kOverlayZ);

  const Vec2 centre(512 * POSX, 384 * POSY);
  if (isIphone5) {
    // The wide-screen pictures are drawn at the wide design size already.
    tablePicture = Sprite::create("playArea_BG_Iphone_5.png");
    frame = Sprite::create("playArea_Iphone_5_Border.png");
  } else {
    tablePicture = Sprite::create("playArea_BG.png");
    frame = Sprite::create("playArea_Border.png");
    tablePicture->setScale(POSX, POSY);
    frame->setScale(POSX, POSY);
  }
  tablePicture->setPosition(centre);
  frame->setPosition(centre);
  addChild(tablePicture, 1);
  addChild(frame, kFrameZ);

  // A rotate-to 720 from an angle taken modulo 360 is one full clockwise
  // turn, so repeating it keeps both rings turning in step.
  rearRing = Sprite::create("playArea_Round_Animation_Back.png");
  frontRing = Sprite::create("playArea_Round_Animation_Front.png");
  int ringZ = 2;
  for (Sprite* ring : {rearRing, frontRing}) {
    ring->setPosition(centre);
    ring->setScale(LAYOUT_SCALE);
    addChild(ring, ringZ++);
    ring->runAction(RepeatForever::create(RotateTo::create(140, 720)));
  }

  const int fifth = I5_Width / 5;
  for (unsigned i = 0; i < kSlotCount; ++i) {
    const bool left = isLeftSlot(i);
    const float x = left ? 38 * POSX - fifth : 990 * POSX + fifth;
    closedPositions[i] = Vec2(x, kSlotY[i % (kSlotCount / 2)] * POSY);
  }

  for (unsigned i = 0; i < kSlotCount; ++i) {
    const bool left = isLeftSlot(i);
    // The right-edge drawer's picture really is spelt "center-Part".
    slotBacks[i] = Sprite::create(left ? "playArea_IPAD_Panle_Back_Part_Right.png"
                                       : "playArea_IPAD_Panle_Back_Part_Left.png");
    slotFronts[i] = Sprite::create(left ? "playArea_IPAD_Panle_Front_Part_Right.png"
                                        : "playArea_IPAD_Panle_Front_Part_Left.png");
    drawers[i] = Sprite::create(left ? "playArea_IPAD_Panle_Center_Part_Right.png"
                                     : "playArea_IPAD_Panle_center-Part_Left.png");
    for (Sprite* part : {slotBacks[i], slotFronts[i], drawers[i]}) {
      part->setPosition(closedPositions[i]);
      part->setScale(POSX, POSY);
    }
    addChild(slotBacks[i], 20 - static_cast<int>(i));
    addChild(slotFronts[i], 40 - static_cast<int>(i));
    addChild(drawers[i]);
  }

  // Each drawer sits just above the front lip of the slot below it and just
  // under its own lip, so it slides out over the lower slot. The bottom
  // right drawer has no slot below it and keeps z-order 0; no experiment
  // hands a tool through it.
  for (int j = kSlotCount - 2; j >= 0; --j) {
    drawers[j]->setZOrder(slotFronts[j + 1]->getZOrder() + 1);
    slotFronts[j]->setZOrder(drawers[j]->getZOrder() + 1);
  }
  return true;
}

Vec2 PlayArea::openPosition(unsigned slot) const {
  slot %= kSlotCount;
  const float dx = kDrawerTravel * POSX * (isLeftSlot(slot) ? 1 : -1);
  return closedPositions[slot] + Vec2(dx, 0);
}

Sprite* PlayArea::setTool(Sprite* tool, Vec2 start, Vec2 target, unsigned slot) {
  // Experiments hand out several tools at once; they share one sound.
  unschedule(&PlayArea::setSfx);
  scheduleOnce(&PlayArea::setSfx, 0.3f);

  slot %= kSlotCount;
  Sprite* d = drawers[slot];
  d->stopAllActions();
  d->runAction(MoveTo::create(kDrawerTime, openPosition(slot)));

  // Reordering after the drawer puts the tool just above it and under the
  // slot's front lip, so it seems to come out of the drawer.
  tool->setZOrder(d->getZOrder());
  tool->setPosition(start);
  tool->runAction(MoveTo::create(kDrawerTime, target));
  return tool;
}

void PlayArea::closeTool(unsigned slot) {
  AudioEngine::getInstance()->playEffect(kDrawerSound, false);
  slot %= kSlotCount;
  drawers[slot]->stopAllActions();
  drawers[slot]->runAction(MoveTo::create(kDrawerTime, closedPositions[slot]));
}

void PlayArea::setSfx() {
  AudioEngine::getInstance()->playEffect(kDrawerSound, false);
}

// The instruction popup stands on its own table; the conclusion popup is
// added onto the experiment's table.
bool PlayArea::underPopup() const {
  if (dynamic_cast<const ConclusionPopup*>(getParent())) return true;
  for (const Node* c : getChildren())
    if (dynamic_cast<const ConclusionPopup*>(c)) return true;
  return false;
}

void PlayArea::keyBackClicked() {
  // A popup over the table answers the back key alone, with its own fade
  // and music; leaving from here as well would build a second level screen.
  if (underPopup()) return;
  AudioEngine::getInstance()->stopAllEffects();
  Director::getInstance()->replaceScene(LevelScreen1::scene());
}

void PlayArea::recordTouch(TouchSet* touches) {
  // The touch as the director reports it (design units, origin bottom-left),
  // the same frame the experiment scenes test their tools in.
  if (Touch* t = touches ? touches->anyObject() : nullptr) lastTouch_ = t->getLocation();
}

void PlayArea::ccTouchesBegan(TouchSet* touches, Event*) {
  recordTouch(touches);
}
void PlayArea::ccTouchesMoved(TouchSet* touches, Event*) {
  recordTouch(touches);
}
void PlayArea::ccTouchesEnded(TouchSet* touches, Event*) {
  recordTouch(touches);
}
