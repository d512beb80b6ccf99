#include "experiments/Phase4_TeaPot.h"

#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "shell/PlayArea.h"

using namespace engine;

Scene* Phase4_TeaPot::scene() {
  Scene* s = Scene::create();
  s->addChild(Phase4_TeaPot::create());
  return s;
}

bool Phase4_TeaPot::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  GoogleAnalytics::sendScreen("Fizzbench_Phase4_TeaPot");
  playArea = PlayArea::create();
  addChild(playArea);
  return true;
}
