#include "experiments/Phase12_MagneticBreakFast.h"

#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "shell/PlayArea.h"

using namespace engine;

Scene* Phase12_MagneticBreakFast::scene() {
  Scene* s = Scene::create();
  s->addChild(Phase12_MagneticBreakFast::create());
  return s;
}

bool Phase12_MagneticBreakFast::init() {
  if (!GestureLayer::init()) return false;
  var_which_class = 10;
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  GoogleAnalytics::sendScreen("Fizzbench_Phase12_MagneticBreakFast");
  playArea = PlayArea::create();
  addChild(playArea);
  return true;
}
