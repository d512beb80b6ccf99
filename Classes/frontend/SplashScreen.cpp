#include "frontend/SplashScreen.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/sprite.h"
#include "frame/GameGlobals.h"
#include "frame/demoClass.h"
#include "frontend/HelloWorld.h"

using namespace engine;

Scene* SplashScreen::scene() {
  Scene* scene = Scene::create();
  scene->addChild(SplashScreen::create());
  return scene;
}

// The wide screens show more across than the 480-unit picture: centre it
// like every other screen and fill the sides with the same picture, scaled
// up behind it, so the sunburst runs on to the window's edges.
void SplashScreen::coverWideScreen(Sprite* splash) {
  splash->setPositionX(512 * POSX + static_cast<float>(I5_Width));
  const Rect visible = Director::getInstance()->getVisibleArea();
  const Size picture = splash->getContentSize();
  if (picture.width <= 0 || picture.height <= 0) return;
  Sprite* backdrop = Sprite::create("Splash_ipad_landscape@Normal.png");
  backdrop->setPosition(Vec2(visible.getMidX(), visible.getMidY()));
  backdrop->setScale(
      std::max(visible.size.width / picture.width, visible.size.height / picture.height));
  addChild(backdrop);
}

bool SplashScreen::init() {
  if (!Layer::init()) return false;
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  demoClass::VexPromotion_HideMoreButton();
  setTouchEnabled(true);

  Sprite* splash = Sprite::create("Splash_ipad_landscape@Normal.png");
  splash->setPosition(Vec2(512 * POSX, 384 * POSY));
  splash->setScaleX(POSX);
  splash->setScaleY(POSY);
  if (isIphone5) coverWideScreen(splash);
  addChild(splash);

  scheduleOnce(&SplashScreen::RunMyScene, 2.0f);
  return true;
}

void SplashScreen::RunMyScene() {
  Director::getInstance()->replaceScene(HelloWorld::scene());
}
