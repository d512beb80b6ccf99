/*
 * Runs a folding row of three buttons, each in a menu of its own so that it can be placed and cut
 * off from touches separately. Setting switches panelState between folded and open, starts the
 * staggered flips and schedules the touch change that goes with the new state. The music state is
 * kept in the global Music rather than in the panel, so a panel built later can pick it up. Hiding
 * and showing move the menus without changing panelState, so the row returns folded or open as it
 * was.
 */
#include "shell/SettingPanal.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "frame/GameGlobals.h"
#include "frontend/LevelScreen1.h"

using namespace engine;

namespace {
constexpr const char* kButtonSound = "other button.mp3";
constexpr float kRowY = 700;
constexpr float kHiddenY = 10000;
// On the wide screens the row starts at the window's very edge, where the
// settings button's left side would be cut off: the row moves in a little.
constexpr float kWideInset = 4;

// `layoutX` is in layout units and is scaled to the screen here; the height is the shared kRowY,
// which showSettingPanal must reproduce to put the row back in place.
Menu* menuAt(MenuItem* item, float layoutX) {
  Menu* m = Menu::create({item});
  m->setPosition(layoutX * POSX - I5_Width + (isIphone5 ? kWideInset : 0), kRowY * POSY);
  return m;
}
}  // namespace

Scene* SettingPanal::scene() {
  Scene* s = Scene::create();
  s->addChild(SettingPanal::create());
  return s;
}

bool SettingPanal::init() {
  if (!Layer::init()) return false;
  setTouchEnabled(true);
  panelState = 1;

  settingItem = MenuItemImage::create("Setting_setting.png", "Setting_setting.png", this,
                                      &SettingPanal::Setting);
  // Only the wide-screen profile has room for the folding row.
  settingItem->setScale(isIphone5 ? 1.2f * LAYOUT_SCALE : 0);
  settingMenu = menuAt(settingItem, 50);
  addChild(settingMenu, 499);

  menuItem =
      MenuItemImage::create("Setting_menu1.png", "Setting_menu1.png", this, &SettingPanal::Menu);
  menuItem->setScale(LAYOUT_SCALE);
  menuMenu = menuAt(menuItem, 150);
  addChild(menuMenu, 502);

  soundItem = MenuItemImage::create("Setting_soundon.png", "Setting_soundon.png", this,
                                    &SettingPanal::Sound);
  soundItem->setScale(0);
  // Music may already be off when this panel is built, so the picture has to be matched to it.
  if (Music == 0) soundItem->setNormalImage(Sprite::create("Setting_soundof.png"));
  soundMenu = menuAt(soundItem, 250);
  addChild(soundMenu, 503);
  // The row starts folded with this button at scale 0, so it takes no touches until
  // fun_settingTouchOn runs.
  soundMenu->setTouchEnabled(false);
  return true;
}

float SettingPanal::shownScale() const {
  return isIphone5 ? 1.2f * LAYOUT_SCALE : LAYOUT_SCALE;
}

// The button turns while it flattens, then springs back to `endScale` with
// a little hop; `turn` is +180 opening and -180 folding.
void SettingPanal::flip(Node* item, float delay, float endScale, float turn) {
  std::vector<FiniteTimeAction*> steps;
  if (delay > 0) steps.push_back(DelayTime::create(delay));
  steps.push_back(
      Spawn::create({RotateBy::create(0.3f, turn), ScaleTo::create(0.3f, POSX, 0.05f * POSY)}));
  steps.push_back(
      Spawn::create({EaseBackInOut::create(ScaleTo::create(0.2f, endScale)),
                     JumpBy::create(0.2f, Vec2(0, 0), 10, 3), RotateBy::create(0.2f, turn)}));
  // The two turns add up to a full 360 degrees, so the button already looks upright; setting the
  // angle to 0 keeps the full turns from adding up over repeated use.
  steps.push_back(RotateTo::create(0, 0));
  item->runAction(Sequence::create(steps));
}

void SettingPanal::Setting(Ref*) {
  settingMenu->stopAllActions();
  soundMenu->stopAllActions();
  menuMenu->stopAllActions();
  AudioEngine::getInstance()->playEffect(kButtonSound, false);

  if (panelState == 1) {
    panelState = 2;
    flip(settingItem, 0, shownScale(), 180);
    flip(menuItem, 0.1f, shownScale(), 180);
    flip(soundItem, 0.2f, shownScale(), 180);
    // The buttons take touches once they have finished turning.
    unschedule(&SettingPanal::fun_settingTouchOn);
    // The last flip ends at 0.2 + 0.3 + 0.2 = 0.7 s, so one second leaves a small margin.
    scheduleOnce(&SettingPanal::fun_settingTouchOn, 1.0f);
  } else {
    panelState = 1;
    flip(settingItem, 0, shownScale(), -180);
    flip(menuItem, 0.1f, 0, -180);
    flip(soundItem, 0.2f, 0, -180);
    // Folding within a second of opening would otherwise let the pending call switch the sound
    // button's touches back on.
    unschedule(&SettingPanal::fun_settingTouchOn);
    unschedule(&SettingPanal::fun_settingTouchOff);
    scheduleOnce(&SettingPanal::fun_settingTouchOff, 0);
  }
}

void SettingPanal::Menu(Ref*) {
  isOpenConlusion = false;
  // Effects are stopped before the click is played; the other way round, the click would be cut
  // off too.
  AudioEngine::getInstance()->stopAllEffects();
  AudioEngine::getInstance()->playEffect(kButtonSound, false);
  panelState = 1;
  Director::getInstance()->replaceScene(LevelScreen1::scene());
}

void SettingPanal::Sound(Ref*) {
  AudioEngine* audio = AudioEngine::getInstance();
  if (Music == 1) {
    Music = 0;
    soundItem->setNormalImage(Sprite::create("Setting_soundof.png"));
    audio->setBackgroundMusicVolume(0);
  } else {
    Music = 1;
    soundItem->setNormalImage(Sprite::create("Setting_soundon.png"));
    audio->setEffectsVolume(1);
    audio->setBackgroundMusicVolume(0.2f);
    audio->playEffect(kButtonSound, false);
  }
}

// Moves the row far above the screen and leaves scales, touch flags and running flips alone. The
// type is written engine::Menu because inside this class plain Menu names the method.
void SettingPanal::hideSettingPanal() {
  for (engine::Menu* m : {settingMenu, menuMenu, soundMenu}) m->setPositionY(kHiddenY);
}

void SettingPanal::showSettingPanal() {
  for (engine::Menu* m : {settingMenu, menuMenu, soundMenu}) m->setPositionY(kRowY * POSY);
}

void SettingPanal::fun_settingTouchOn() {
  soundMenu->setTouchEnabled(true);
  menuMenu->setTouchEnabled(true);
}

void SettingPanal::fun_settingTouchOff() {
  soundMenu->setTouchEnabled(false);
  menuMenu->setTouchEnabled(true);
}

void SettingPanal::recordTouch(TouchSet* touches) {
  // The touch as the director reports it (design units, origin bottom-left),
  // the same frame the experiment scenes test their tools in.
  if (Touch* t = touches ? touches->anyObject() : nullptr) lastTouch_ = t->getLocation();
}

void SettingPanal::ccTouchesBegan(TouchSet* touches, Event*) {
  recordTouch(touches);
}
void SettingPanal::ccTouchesMoved(TouchSet* touches, Event*) {
  recordTouch(touches);
}
void SettingPanal::ccTouchesEnded(TouchSet* touches, Event*) {
  recordTouch(touches);
}
