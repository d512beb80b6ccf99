/*
 * Shows twelve level buttons and turns a tap on the centred one into a change to the equipment
 * scene. init hands the buttons to a ScrollLayer, whose current_page decides which button
 * Selection accepts; next_phase then copies the choice to the global RunningView, which the
 * equipment scene reads while it is built. touch_lock shuts out picks during the strip's intro and
 * after a first pick. Opening the language popup sets two global flags: keyBackClicked reads one,
 * and the strip reads the other to ignore drags.
 */
#include "frontend/LevelScreen1.h"

#include <string>

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/particle_system.h"
#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "frontend/HelloWorld.h"
#include "frontend/LanguageSelection.h"
#include "frontend/ScrollLayer.h"
#include "frontend/equipmentscreeen.h"

using namespace engine;

namespace {

void setFullScreenScale(Node* n) {
  n->setScaleX(POSX);
  n->setScaleY(POSY);
}

// A quick press: down to half size and back to the size the button had,
// so a button hidden at scale 0 stays hidden and a single point.
FiniteTimeAction* pressPulse(const Node* button) {
  // The scale is read when the action is built, so this must be called while the button is at its
  // resting size. A button at 0.8 goes to 0.4 and back to 0.8 in 0.2 seconds.
  const float sx = button->getScaleX(), sy = button->getScaleY();
  return Sequence::create(
      {ScaleTo::create(0.1f, 0.5f * sx, 0.5f * sy), ScaleTo::create(0.1f, sx, sy)});
}

}  // namespace

Scene* LevelScreen1::scene() {
  Scene* s = Scene::create();
  s->addChild(LevelScreen1::create());
  return s;
}

bool LevelScreen1::init() {
  if (!Layer::init()) return false;

  var_which_class = 2;
  isMainScreen = false;
  setTouchEnabled(true);
  setKeypadEnabled(true);
  touch_lock = 0;

  demoClass::VexPromotion_ShowMoreButton();
  demoClass::ShowFullScreenAd();
  isMultiLanguagePopupOpen = false;
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  GoogleAnalytics::sendScreen("Fizzbench_LevelScreen1");

  if (Music == 0) AudioEngine::getInstance()->setBackgroundMusicVolume(0);

  Sprite* background = nullptr;
  if (isIphone5) {
    background = Sprite::create("level_iphone-bg.png");
    background->setPosition(Vec2(512 * POSX + I5_Width, 384 * POSY));
  } else {
    background = Sprite::create("level_bg.png");
    background->setPosition(Vec2(512 * POSX, 384 * POSY));
    setFullScreenScale(background);
  }
  addChild(background);

  auto* title = Sprite::create("english_fizzo.png");
  title->setPosition(Vec2(507 * POSX + I5_Width, 730 * POSY));
  setFullScreenScale(title);
  title->setOpacity(0);
  title->runAction(FadeIn::create(1.0f));
  addChild(title);

  // The title screen's sparkles, turned upside down so they fall.
  if (auto* sparkles = ParticleSystem::create("mainscreen_full_particle.plist")) {
    sparkles->setPosition(Vec2(512 * POSX, 768 * POSY));
    sparkles->setScaleX(POSX * 1.2f);
    sparkles->setScaleY(-POSY * 1.2f);
    addChild(sparkles);
  }

  // Drawn at scale 0: only a touch on its very anchor point reaches it.
  language_button = Sprite::create("main_multi.png");
  language_button->setPosition(Vec2(10 * POSX, 250 * POSY));
  language_button->setAnchorPoint(Vec2(0, 1));
  language_button->setScale(0);
  language_button->setRotation(-90);
  addChild(language_button);

  back_button = Sprite::create("level_back.png");
  back_button->setPosition(Vec2(0, 768 * POSY));
  back_button->setAnchorPoint(Vec2(0, 1));
  back_button->setScale(LAYOUT_SCALE);
  back_button->setRotation(-90);
  back_button->runAction(EaseBounceInOut::create(RotateTo::create(0.5f, 0)));
  addChild(back_button);

  for (int n = 1; n <= 12; ++n) {
    const std::string file = "level" + std::to_string(n) + ".png";
    auto* button = MenuItemImage::create(file, file, this, &LevelScreen1::Selection);
    // The tag doubles as the page number: Selection compares it with current_page, so the buttons
    // must enter the list in tag order, button 1 first.
    button->setTag(n);
    setFullScreenScale(button);
    buttons.push_back(button);
  }
  scroll_layer = ScrollLayer::create(buttons, Rect(0, 90, 1024, 600));
  addChild(scroll_layer, 30);

  // On a return visit the strip goes straight to page RunningView. On the first visit picks stay
  // locked for 2 seconds, which outlasts the strip's 1.5 second rewind.
  if (isScrollLayerFirstTime != 0) {
    scroll_layer->moveToPage(RunningView);
  } else {
    touch_lock = 1;
    scheduleOnce(&LevelScreen1::setTouchON, 2.0f);
  }
  return true;
}

void LevelScreen1::Selection(Ref* sender) {
  auto* item = dynamic_cast<MenuItem*>(sender);
  if (!item) return;
  const int n = item->getTag();
  // Only the centred button counts: with page 3 in the middle, a tap on button 4 beside it does
  // nothing. The lock also drops a second tap in the half second before the scene changes.
  if (n > 12 || touch_lock != 0 || n != scroll_layer->current_page) return;

  // From now on a new strip skips its intro.
  isScrollLayerFirstTime = 1;
  touch_lock = 1;
  auto* audio = AudioEngine::getInstance();
  audio->playEffect("particle.mp3");
  audio->playEffect("other button.mp3");
  if (auto* burst = ParticleSystem::create("levelselect_particle.plist")) {
    burst->setPosition(Vec2(512 * POSX + I5_Width, 384 * POSY));
    setFullScreenScale(burst);
    addChild(burst, 40);
  }
  chosen_experiment = n;
  scheduleOnce(&LevelScreen1::next_phase, 0.5f);
}

void LevelScreen1::next_phase() {
  // Has to be set before equipmentscreeen::scene() runs, since init there picks the equipment by
  // RunningView.
  RunningView = chosen_experiment;
  demoClass::VexPromotion_HideMoreButton();
  Director::getInstance()->replaceScene(equipmentscreeen::scene());
}

void LevelScreen1::Call_Back() {
  touch_lock = 0;
  Director::getInstance()->replaceScene(HelloWorld::scene());
}

void LevelScreen1::setTouchON() {
  touch_lock = 0;
}

void LevelScreen1::ccTouchesBegan(TouchSet* touches, Event*) {
  Touch* touch = touches->anyObject();
  if (!touch) return;
  touch_location = getParent()->convertToNodeSpace(touch->getLocation());

  if (language_button->getBoundingBox().containsPoint(touch_location) && touch_lock == 0) {
    var_multi_lang = 1;
    AudioEngine::getInstance()->playEffect("other button.mp3");
    language_button->runAction(pressPulse(language_button));
    isMultiLanguagePopupOpen = true;
    // This tap began a drag in the strip, whose end the popup will take.
    scroll_layer->forgetDrag();
    Multi_LevelScreen = LanguageSelection::create();
    addChild(Multi_LevelScreen, 1000);
    demoClass::VexPromotion_HideMoreButton();
    return;
  }

  // The tag is a latch: 0.15 seconds pass before Call_Back, and further touches in that time must
  // not start it again. touch_lock is not asked, so the button works during the intro too.
  if (back_button->getBoundingBox().containsPoint(touch_location) && back_button->getTag() != 1) {
    back_button->setTag(1);
    back_button->runAction(pressPulse(back_button));
    AudioEngine::getInstance()->playEffect("other button.mp3");
    scheduleOnce(&LevelScreen1::Call_Back, 0.15f);
  }
}

void LevelScreen1::ccTouchesMoved(TouchSet* touches, Event*) {
  if (Touch* touch = touches->anyObject()) touch_location = touch->getLocation();
}

void LevelScreen1::ccTouchesEnded(TouchSet* touches, Event*) {
  if (Touch* touch = touches->anyObject()) touch_location = touch->getLocation();
}

void LevelScreen1::keyBackClicked() {
  // With the popup open the key closes it and stays on this screen. Both flags are cleared, so the
  // strip takes drags again, and the pointer is reset because the popup has left the scene.
  if (var_multi_lang == 1) {
    var_multi_lang = 0;
    isMultiLanguagePopupOpen = false;
    if (Multi_LevelScreen) Multi_LevelScreen->removeFromParent();
    Multi_LevelScreen = nullptr;
    demoClass::VexPromotion_ShowMoreButton();
  } else {
    Director::getInstance()->replaceScene(HelloWorld::scene());
  }
}
