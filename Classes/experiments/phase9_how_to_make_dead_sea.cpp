#include "experiments/phase9_how_to_make_dead_sea.h"

#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "shell/PlayArea.h"

using namespace engine;

Scene* phase9_how_to_make_dead_sea::scene() {
  Scene* s = Scene::create();
  s->addChild(phase9_how_to_make_dead_sea::create());
  return s;
}

bool phase9_how_to_make_dead_sea::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  GoogleAnalytics::sendScreen("Fizzbench_phase9_how_to_make_dead_sea");
  playArea = PlayArea::create();
  addChild(playArea);
  return true;
}
