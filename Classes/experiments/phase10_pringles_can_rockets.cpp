#include "experiments/phase10_pringles_can_rockets.h"

#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "shell/PlayArea.h"

using namespace engine;

Scene* phase10_pringles_can_rockets::scene() {
  Scene* s = Scene::create();
  s->addChild(phase10_pringles_can_rockets::create());
  return s;
}

bool phase10_pringles_can_rockets::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  GoogleAnalytics::sendScreen("Fizzbench_phase10_pringles_can_rockets");
  playArea = PlayArea::create();
  addChild(playArea);
  return true;
}
