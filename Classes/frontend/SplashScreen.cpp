#include "frontend/SplashScreen.h"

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

bool SplashScreen::init() {
  if (!Layer::init()) return false;
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  demoClass::VexPromotion_HideMoreButton();
  setTouchEnabled(true);

  Sprite* splash = Sprite::create("Splash_ipad_landscape@Normal.png");
  splash->setPosition(Vec2(512 * POSX, 384 * POSY));
  splash->setScaleX(POSX);
  splash->setScaleY(POSY);
  addChild(splash);

  scheduleOnce(&SplashScreen::RunMyScene, 2.0f);
  return true;
}

void SplashScreen::RunMyScene() {
  Director::getInstance()->replaceScene(HelloWorld::scene());
}
