#include "experiments/Phase6_HowtoCleanaCopperPan.h"

#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "shell/PlayArea.h"

using namespace engine;

Scene* Phase6_HowtoCleanaCopperPan::scene() {
  Scene* s = Scene::create();
  s->addChild(Phase6_HowtoCleanaCopperPan::create());
  return s;
}

bool Phase6_HowtoCleanaCopperPan::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  GoogleAnalytics::sendScreen("Fizzbench_Phase6_HowtoCleanaCopperPan");
  playArea = PlayArea::create();
  addChild(playArea);
  return true;
}
