#include "experiments/Phase7_Nonpoppingballoonexperiment.h"

#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "shell/PlayArea.h"

using namespace engine;

Scene* Phase7_Nonpoppingballoonexperiment::scene() {
  Scene* s = Scene::create();
  s->addChild(Phase7_Nonpoppingballoonexperiment::create());
  return s;
}

bool Phase7_Nonpoppingballoonexperiment::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  GoogleAnalytics::sendScreen("Fizzbench_Phase7_Nonpoppingballoonexperiment");
  playArea = PlayArea::create();
  addChild(playArea);
  return true;
}
