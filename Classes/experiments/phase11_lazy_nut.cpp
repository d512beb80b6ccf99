#include "experiments/phase11_lazy_nut.h"

#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "shell/PlayArea.h"

using namespace engine;

Scene* phase11_lazy_nut::scene() {
  Scene* s = Scene::create();
  s->addChild(phase11_lazy_nut::create());
  return s;
}

bool phase11_lazy_nut::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  GoogleAnalytics::sendScreen("Fizzbench_phase11_lazy_nut");
  playArea = PlayArea::create();
  addChild(playArea);
  return true;
}
