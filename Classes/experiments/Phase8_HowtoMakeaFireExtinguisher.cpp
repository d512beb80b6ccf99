#include "experiments/Phase8_HowtoMakeaFireExtinguisher.h"

#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "shell/PlayArea.h"

using namespace engine;

Scene* Phase8_HowtoMakeaFireExtinguisher::scene() {
  Scene* s = Scene::create();
  s->addChild(Phase8_HowtoMakeaFireExtinguisher::create());
  return s;
}

bool Phase8_HowtoMakeaFireExtinguisher::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  GoogleAnalytics::sendScreen("Fizzbench_Phase8_HowtoMakeaFireExtinguisher");
  playArea = PlayArea::create();
  addChild(playArea);
  return true;
}
