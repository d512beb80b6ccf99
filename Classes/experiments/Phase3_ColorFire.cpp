#include "experiments/Phase3_ColorFire.h"

#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "shell/PlayArea.h"

using namespace engine;

Scene* Phase3_ColorFire::scene() {
  Scene* s = Scene::create();
  s->addChild(Phase3_ColorFire::create());
  return s;
}

bool Phase3_ColorFire::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  GoogleAnalytics::sendScreen("Fizzbench_Phase3_ColorFire");
  playArea = PlayArea::create();
  addChild(playArea);
  return true;
}
