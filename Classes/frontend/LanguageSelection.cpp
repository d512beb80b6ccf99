/*
 * Builds the language popup and acts on its buttons. init hides the host's promotion, chooses a
 * landscape or portrait layout, and puts every item in a menu of its own. All items report to
 * Button_TouchMethod, which tells them apart by tag: the close tag removes the popup, and 0 to 10
 * stores that language and opens a new title screen. The touch handlers only record the last
 * position.
 */
#include "frontend/LanguageSelection.h"

#include <string>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "engine/user_default.h"
#include "frame/GameGlobals.h"
#include "frame/demoClass.h"
#include "frontend/HelloWorld.h"

using namespace engine;

namespace {

// Far off screen, where a popup that is on its way out can do no harm.
const Vec2 kFarAway(564654592, 56456456);

}  // namespace

Scene* LanguageSelection::scene() {
  Scene* s = Scene::create();
  s->addChild(LanguageSelection::create());
  return s;
}

bool LanguageSelection::init() {
  if (!Layer::init()) return false;

  isMultiLanguagePopupOpen = true;
  // Every way out of the popup has to show the promotion again: both branches of
  // Button_TouchMethod and the title screen's back key do so.
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  demoClass::VexPromotion_HideMoreButton();
  setTouchEnabled(true);
  design_size = Director::getInstance()->getWinSize();
  I5_Height = isIphone5 ? 44 : 0;

  const bool landscape = design_size.width > design_size.height;
  // POSX and POSY assume a 1024 x 768 canvas, so portrait uses its own 768 x 1024 one: a 320 x 480
  // size gives about 0.417 and 0.469.
  scale_x = landscape ? POSX : design_size.width / 768;
  scale_y = landscape ? POSY : design_size.height / 1024;
  const float yShift = landscape ? 0.f : static_cast<float>(I5_Height);
  // In portrait on the wide profile (675, 850) at 320 x 480 becomes about (281, 398 + 44 = 442).
  // Landscape gets no y shift.
  auto at = [&](float x, float y) { return Vec2(x * scale_x, y * scale_y + yShift); };

  const char* bgFile = landscape ? "transprant.png" : "Complete_PopupBg.png";
  background_item =
      MenuItemImage::create(bgFile, bgFile, this, &LanguageSelection::Button_TouchMethod);
  // The background is a live item so that it catches touches that miss the buttons. Its tag must
  // differ from kCloseTag and lie outside 0 to 10, or such a touch would close the popup or pick a
  // language.
  background_item->setTag(kBackgroundTag);
  background_item->setEnabled(true);
  background_item->setScaleX(scale_x);
  background_item->setScaleY(scale_y);
  auto* box = Sprite::create("PopUp_Box.png");
  const Size bgSize = background_item->getContentSize();
  // The box is placed in the background's own unscaled units and takes over its scale as a child.
  box->setPosition(Vec2(bgSize.width / 2, bgSize.height / 2));
  if (landscape) box->setRotation(90);
  background_item->addChild(box);
  // Menus added later are asked first: the popup's buttons before its
  // full-screen background, and all of them before the screen beneath.
  auto* bgMenu = Menu::create({background_item});
  bgMenu->setPosition(Vec2(design_size.width / 2, design_size.height / 2));
  addChild(bgMenu);

  close_item = MenuItemImage::create("PopUp_Close.png", "PopUp_Close.png", this,
                                     &LanguageSelection::Button_TouchMethod);
  close_item->setTag(kCloseTag);
  close_item->setScale(LAYOUT_SCALE);
  auto* closeMenu = Menu::create({close_item});
  if (landscape)
    closeMenu->setPosition(isIphone5 ? at(860, 691) : at(880, 691));
  else
    closeMenu->setPosition(at(675, 850));
  addChild(closeMenu);

  static const Vec2 kLandscapeGrid[11] = {{269, 594}, {440, 594}, {605, 594}, {765, 594},
                                          {269, 393}, {440, 393}, {605, 393}, {765, 393},
                                          {269, 201}, {440, 201}, {605, 201}};
  static const Vec2 kPortraitGrid[11] = {{180, 740}, {380, 740}, {580, 740}, {180, 570},
                                         {380, 570}, {580, 570}, {180, 400}, {380, 400},
                                         {580, 400}, {180, 240}, {380, 240}};
  // One number serves as picture name, tag, grid cell and saved language, so the order of the
  // grids must follow the language numbers.
  for (int n = 0; n <= 10; ++n) {
    const std::string file = "Language_" + std::to_string(n) + ".png";
    auto* item = MenuItemImage::create(file, file, this, &LanguageSelection::Button_TouchMethod);
    item->setTag(n);
    if (landscape) {
      item->setScaleX(0.6f * scale_x);
      item->setScaleY(0.7f * scale_y);
    } else {
      item->setScale(LAYOUT_SCALE * 0.6f);
    }
    language_items[n] = item;
    auto* menu = Menu::create({item});
    const Vec2 cell = landscape ? kLandscapeGrid[n] : kPortraitGrid[n];
    menu->setPosition(at(cell.x, cell.y));
    addChild(menu);
  }
  return true;
}

void LanguageSelection::Button_TouchMethod(Ref* sender) {
  auto* item = dynamic_cast<MenuItem*>(sender);
  if (!item) return;
  // A press is ignored only when the open flag is false while var_multi_lang is not 0.
  if (!(isMultiLanguagePopupOpen || var_multi_lang == 0)) return;
  const int t = item->getTag();

  if (t == kCloseTag) {
    demoClass::VexPromotion_ShowMoreButton();
    isMultiLanguagePopupOpen = false;
    var_multi_lang = 0;
    AudioEngine::getInstance()->playEffect("other button.mp3");
    // The popup can also lie over the level screen, where the home screen promotion must stay
    // hidden.
    if (isMainScreen) demoClass::VexPromotion_ShowHomeScreenPopup(true);
    // Leaving the parent drops the last owner; stay alive to the end of
    // this call-back.
    retain();
    removeFromParent();
    setPosition(kFarAway);
    // Balances the retain above, but later: a plain release here could delete the object inside
    // its own method.
    autorelease();
    return;
  }

  if (t >= 0 && t <= 10) {
    isMultiLanguagePopupOpen = false;
    var_multi_lang = 0;
    AudioEngine::getInstance()->playEffect("other button.mp3");
    LanguageID = t;
    auto* store = UserDefault::getInstance();
    // The flag and the number belong together, and both must be stored before HelloWorld::scene()
    // below, because HelloWorld::init reads them back into LanguageID.
    store->setBoolForKey("IsLocalAppLanguage", true);
    store->flush();
    store->setIntegerForKey("MyMultiLanguageID", t);
    store->flush();
    // The popup is moved out of sight rather than removed; it goes away with the scene that is
    // replaced below.
    setPosition(kFarAway);
    demoClass::VexPromotion_ShowMoreButton();
    if (isMainScreen) demoClass::VexPromotion_ShowHomeScreenPopup(true);
    demoClass::My_LanguageCodeIs(LanguageID);
    Director::getInstance()->replaceScene(HelloWorld::scene());
  }
}

void LanguageSelection::ccTouchesBegan(TouchSet* touches, Event*) {
  // The position stays in screen coordinates, and an empty touch set leaves the last one in place.
  if (Touch* touch = touches->anyObject()) touch_location = touch->getLocation();
}

void LanguageSelection::ccTouchesMoved(TouchSet* touches, Event*) {
  if (Touch* touch = touches->anyObject()) touch_location = touch->getLocation();
}

void LanguageSelection::ccTouchesEnded(TouchSet* touches, Event*) {
  if (Touch* touch = touches->anyObject()) touch_location = touch->getLocation();
}
